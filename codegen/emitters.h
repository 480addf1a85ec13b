#pragma once

#include "codegen/code_text.h"
#include "document/design_document.h"
#include "document/program_names.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A method of the generated class: "def name(parameters):" at the text's
// level and the body one level deeper. closeMethod ends the body with a
// whitespace-only line at the body's level, as every method of the program
// ends, and returns to the def line's level.
void openMethod(CodeText& text, std::string_view name, std::string_view parameters);
void closeMethod(CodeText& text);

// The constructor's binding lines of an entry's ticked rows. The handler
// methods come after the whole constructor, so they are written by a second
// walk over the design (emitHandlers) instead of being held until then.
void emitBindings(std::string_view name, CodeText& body, EventFlags flags);
void emitHandlers(std::string_view name, CodeText& methods, EventFlags flags);

// Tk labels and entries have no command option: a ticked left click is bound
// to the button release instead, after the component's other bindings.
void emitClickBinding(std::string_view name, CodeText& body, EventFlags flags);

// The constructor's lines of every shown component of one kind.
void emitLabels(const DesignDocument& document, CodeText& body);
void emitEditBoxes(const DesignDocument& document, CodeText& body);
void emitButtons(const DesignDocument& document, CodeText& body);
void emitRadioButtons(const DesignDocument& document, CodeText& body);
void emitCheckBoxes(const DesignDocument& document, CodeText& body);

// Calls visit with the record of every component of the kind that is not
// deleted, in creation order.
template <typename Visit>
void forEachShown(const DesignDocument& document, ComponentKind kind, Visit&& visit)
{
    for (const std::int32_t number : document.numbersOf(kind)) {
        const ComponentRecord* record = document.component(number);
        if (record && !record->deleted)
            visit(*record);
    }
}

// A whole number as decimal text, without allocating.
class DecimalText {
public:
    explicit DecimalText(std::int64_t value)
    {
        size_ = static_cast<std::size_t>(std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr -
                                         digits_.data());
    }
    std::string_view view() const { return {digits_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: a piece of a line

private:
    std::array<char, 24> digits_{};
    std::size_t size_ = 0;
};

// The font option that ends a widget's line: ", font=('name', 9))".
class FontOption {
public:
    explicit FontOption(const ComponentRecord& record);
    std::string_view view() const { return text_; }
    operator std::string_view() const { return text_; }  // NOLINT: a piece of a line

private:
    std::string text_;
};

// Fragments shared by the widget emitters.
std::string concat(std::initializer_list<std::string_view> pieces);  // one string of the pieces in order
// The caption's Tk variable: "{name}_标题 = tk.StringVar()" and its set line.
void writeCaptionVariable(CodeText& body, std::string_view name, std::string_view caption);
void writePlaceLine(CodeText& body, std::string_view name, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height);
std::string commandOption(std::string_view name, EventFlags flags);
std::string_view disabledOption(const ComponentRecord& record);  // ", state='disabled'" or empty
