#pragma once

#include "codegen/code_text.h"
#include "document/design_document.h"
#include "document/program_names.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

// Visits the window and every shown component with its name and rows, in
// the order the constructor binds their rows and the class holds their
// handler methods: the window's, the containers' parents first, then each
// kind's in creation order.
void forEachHandlerEntry(const DesignDocument& document,
                         const std::function<void(std::string_view, EventFlags)>& visit);

// The program's imports, one line each; the ttk line only when a shown
// component needs it.
bool importsTtk(const DesignDocument& document);
void emitImports(const DesignDocument& document, CodeText& head);

// The block that starts the program: a Tk root, the class built on it, the
// main loop. The text ends in the block's indentation, without a line end.
void emitMainBlock(CodeText& text, std::string_view startedClass);

// The value-changed row of a kind that tells of its changes by a virtual
// event, bound after the component's other rows.
void emitValueBinding(std::string_view name, CodeText& body, EventFlags flags, std::string_view sequence);
// The handler's name "X_值被改变" for the command of a kind that calls one
// when its value changes; empty while the row is not ticked.
std::string valueHandlerName(std::string_view name, EventFlags flags);

// Tk labels and entries have no command option: a ticked left click is bound
// to the button release instead, after the component's other bindings.
void emitClickBinding(std::string_view name, CodeText& body, EventFlags flags);

// The constructor's lines of every shown component of one kind; the
// containers' of both kinds together, each before what it holds.
void emitContainers(const DesignDocument& document, CodeText& body);
void emitLabels(const DesignDocument& document, CodeText& body);
void emitEditBoxes(const DesignDocument& document, CodeText& body);
void emitButtons(const DesignDocument& document, CodeText& body);
void emitRadioButtons(const DesignDocument& document, CodeText& body);
void emitCheckBoxes(const DesignDocument& document, CodeText& body);
void emitListBoxes(const DesignDocument& document, CodeText& body);
void emitComboBoxes(const DesignDocument& document, CodeText& body);
void emitSpinBoxes(const DesignDocument& document, CodeText& body);
void emitScales(const DesignDocument& document, CodeText& body);
void emitProgressBars(const DesignDocument& document, CodeText& body);
void emitCanvases(const DesignDocument& document, CodeText& body);

// The shown containers, each after the one it lies in: the order the
// program creates them in.
std::vector<std::int32_t> containersInCreationOrder(const DesignDocument& document);

// Where a component's widget is made and placed: the attribute name of its
// master, and whether that is a container. A component outside any
// container, or in a ring of containers that no order could create parent
// first, is made in the window.
struct Master {
    std::string_view name;
    bool container = false;
};
Master masterOf(const DesignDocument& document, const ComponentRecord& record);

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

// The font option that ends a widget's options: ", font=('name', 9)".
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
// Inside a container, x and y count from its outer corner, border and
// group title included, as the design measures them.
void writePlaceLine(CodeText& body, std::string_view name, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height, bool inContainer = false);
void writePlaceLine(CodeText& body, const ComponentRecord& record, Master master);

// One option of a widget's line, ",key=value": the value's pieces are
// written one after another. An option without a key is left out, so a
// line's optional options can stand in one list.
struct WidgetOption {
    std::string_view key;
    std::array<std::string_view, 4> value{};
};

// The scroll bars of an edit box of several lines or a list box, laid over
// the bottom and right edges of the box, which gives up the bar's thickness
// on each side with a bar. writeScrollBars writes the bars before the box,
// the scroll options go on the box's line, connectScrollBars follows it.
struct ScrollBars {
    bool horizontal = false;
    bool vertical = false;
};
ScrollBars scrollBarsOf(const ComponentRecord& record);
void writeScrollBars(CodeText& body, const ComponentRecord& record, Master master, ScrollBars bars);
WidgetOption verticalScrollOption(std::string_view name, ScrollBars bars);
WidgetOption horizontalScrollOption(std::string_view name, ScrollBars bars);
void connectScrollBars(CodeText& body, std::string_view name, ScrollBars bars);
void writeScrolledPlaceLine(CodeText& body, const ComponentRecord& record, Master master, ScrollBars bars);

// "self.name = widgetClass(self.master,key=value,...)", the font option last
// when there is one: the line that makes a widget. Buttons, radio buttons and
// check boxes write theirs whole, for the space their programs have always
// had before the state option.
void writeWidgetLine(CodeText& body, std::string_view name, std::string_view widgetClass, std::string_view master,
                     std::initializer_list<WidgetOption> options, std::string_view font = {});
std::string commandOption(std::string_view name, EventFlags flags);
std::string_view disabledOption(const ComponentRecord& record);  // ", state='disabled'" or empty
