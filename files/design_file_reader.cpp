#include "files/design_file_reader.h"

#include "files/design_file_fields.h"
#include "files/design_file_format.h"
#include "files/json_input.h"
#include "files/message_text.h"
#include "document/names.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace {

using Json = nlohmann::json;

enum class Expect { Object, Array, Text, Kind, Integer, Boolean, Events };

// Every key the format knows, and where its value goes.
enum class Field {
    Format, Window, Components,
    Name, Caption, OuterWidth, OuterHeight, Resizable, Events,
    Kind, Deleted, Visible, Left, Top, Width, Height, FontName, FontSize,
    Alignment, InputMode, Multiline, ScrollBars, Disabled, Checked,
};

struct Key {
    std::string_view spelling;
    Field field;
    Expect expect;
};

constexpr Key rootKeys[] = {
    {"format", Field::Format, Expect::Integer},
    {"window", Field::Window, Expect::Object},
    {"components", Field::Components, Expect::Array},
};

constexpr Key windowKeys[] = {
    {"name", Field::Name, Expect::Text},
    {"caption", Field::Caption, Expect::Text},
    {"outerWidth", Field::OuterWidth, Expect::Integer},
    {"outerHeight", Field::OuterHeight, Expect::Integer},
    {"left", Field::Left, Expect::Integer},
    {"top", Field::Top, Expect::Integer},
    {"resizable", Field::Resizable, Expect::Text},
    {"events", Field::Events, Expect::Events},
};

constexpr Key componentKeys[] = {
    {"kind", Field::Kind, Expect::Kind},
    {"name", Field::Name, Expect::Text},
    {"deleted", Field::Deleted, Expect::Boolean},
    // Older files said whether a component was shown rather than deleted.
    {"visible", Field::Visible, Expect::Boolean},
    {"caption", Field::Caption, Expect::Text},
    {"left", Field::Left, Expect::Integer},
    {"top", Field::Top, Expect::Integer},
    {"width", Field::Width, Expect::Integer},
    {"height", Field::Height, Expect::Integer},
    {"fontName", Field::FontName, Expect::Text},
    {"fontSize", Field::FontSize, Expect::Integer},
    {"alignment", Field::Alignment, Expect::Text},
    {"inputMode", Field::InputMode, Expect::Text},
    {"multiline", Field::Multiline, Expect::Text},
    {"scrollBars", Field::ScrollBars, Expect::Text},
    {"disabled", Field::Disabled, Expect::Text},
    {"checked", Field::Checked, Expect::Text},
    {"events", Field::Events, Expect::Events},
};

std::string_view expectation(Expect expect)
{
    switch (expect) {
    case Expect::Object: return "expected an object";
    case Expect::Array: return "expected an array";
    case Expect::Text:
    case Expect::Kind: return "expected a string";
    case Expect::Integer: return "expected a 32-bit integer";
    case Expect::Boolean: return "expected true or false";
    case Expect::Events: break;
    }
    return "expected an array of 16 integers";
}

// The parser's own words for a syntax error, without the token it quotes,
// which may be any length: the excerpt of the input stands in for it.
std::string syntaxReason(std::string_view what)
{
    std::string_view reason = what;
    if (const std::size_t syntax = what.find("syntax error"); syntax != std::string_view::npos) {
        reason = what.substr(syntax);
        if (const std::size_t dash = reason.find(" - "); dash != std::string_view::npos)
            reason.remove_prefix(dash + 3);
        if (const std::size_t token = reason.find("; last read: '"); token != std::string_view::npos) {
            const std::size_t expected = reason.rfind("'; expected ");
            std::string shortened(reason.substr(0, token));
            if (expected != std::string_view::npos && expected >= token)
                shortened.append(reason.substr(expected + 1));
            return escapedText(shortened, 160);
        }
    } else if (what.find("number overflow") != std::string_view::npos) {
        return "number out of range";
    } else if (const std::size_t bracket = what.find("] "); bracket != std::string_view::npos) {
        reason.remove_prefix(bracket + 2);
    }
    return escapedText(reason, 160);
}

// Follows the SAX events of nlohmann's parser through the format. Every
// handler returns false to stop the parser at the first problem; the
// message is then in error().
class DesignSax {
public:
    DesignSax(DesignDocument& document, const JsonInput& input) : document_(document), input_(input) {}

    const std::string& error() const { return error_; }

    bool null() { return wrongValue(); }
    bool binary(Json::binary_t&) { return wrongValue(); }

    bool boolean(bool value)
    {
        if (!inFields() || pending_->expect != Expect::Boolean)
            return wrongValue();
        // The component's only yes/no fields, never both in one object.
        component_.deleted = pending_->field == Field::Deleted ? value : !value;
        return true;
    }

    bool number_integer(Json::number_integer_t value)
    {
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return integer({}, std::to_string(value));
        return integer(static_cast<std::int32_t>(value), {});
    }

    bool number_unsigned(Json::number_unsigned_t value)
    {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return integer({}, std::to_string(value));
        return integer(static_cast<std::int32_t>(value), {});
    }

    // Fractions, exponents and integers too large for 64 bits.
    bool number_float(Json::number_float_t, const Json::string_t& text) { return integer({}, text); }

    bool string(Json::string_t& value)
    {
        if (!inFields())
            return wrongValue();
        switch (pending_->expect) {
        case Expect::Text:
            // A line break in a name would end its line of the program and
            // make the rest of the name statements.
            if (pending_->field == Field::Name && hasControlCharacter(value))
                return fail(fieldPath(), "holds a control character or line break");
            textField() = std::move(value);
            return true;
        case Expect::Kind:
            if (const std::optional<ComponentKind> kind = kindFromWord(value)) {
                component_.kind = *kind;
                kindSeen_ = true;
                return true;
            }
            return fail(fieldPath(), "unknown kind " + quotedExcerpt(value));
        default:
            return wrongValue();
        }
    }

    bool start_object(std::size_t)
    {
        if (place_ == Place::BeforeRoot) {
            enterObject(Place::Root);
            return true;
        }
        if (place_ == Place::Root && pending_->field == Field::Window) {
            window_ = {};
            enterObject(Place::Window);
            return true;
        }
        if (place_ == Place::ComponentList) {
            component_ = {};
            kindSeen_ = false;
            enterObject(Place::Component);
            return true;
        }
        return wrongValue();
    }

    bool key(Json::string_t& key)
    {
        const std::span<const Key> keys = place_ == Place::Root     ? std::span<const Key>(rootKeys)
                                          : place_ == Place::Window ? std::span<const Key>(windowKeys)
                                                                    : std::span<const Key>(componentKeys);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].spelling != key)
                continue;
            if (seen_ & (1u << i))
                return fail(objectPath(), "duplicate field " + quotedExcerpt(key));
            seen_ |= 1u << i;
            if (const std::optional<std::string_view> other = exclusivePartner(keys[i].field, keys))
                return fail(objectPath() + "." + std::string(keys[i].spelling),
                            "not allowed together with " + quotedExcerpt(*other));
            pending_ = &keys[i];
            return true;
        }
        return fail(objectPath(), "unknown field " + quotedExcerpt(key));
    }

    bool end_object()
    {
        switch (place_) {
        case Place::Window:
            applyWindowFields(std::move(window_), document_);
            place_ = Place::Root;
            seen_ = rootSeen_;
            return true;
        case Place::Component:
            if (!kindSeen_)
                return fail(objectPath() + ".kind", "missing");
            addComponentFields(std::move(component_), document_);
            ++componentIndex_;
            place_ = Place::ComponentList;
            return true;
        default:
            place_ = Place::AfterRoot;
            return true;
        }
    }

    bool start_array(std::size_t)
    {
        if (place_ == Place::Root && pending_->field == Field::Components) {
            place_ = Place::ComponentList;
            rootSeen_ = seen_;
            return true;
        }
        if (inFields() && pending_->expect == Expect::Events) {
            flagsOwner_ = place_;
            flagCount_ = 0;
            flags_ = {};
            place_ = Place::Events;
            return true;
        }
        return wrongValue();
    }

    bool end_array()
    {
        if (place_ == Place::ComponentList) {
            place_ = Place::Root;
            seen_ = rootSeen_;
            return true;
        }
        // Only the two kinds of arrays above are ever entered.
        place_ = flagsOwner_;
        if (flagCount_ != eventRowCount)
            return fail(fieldPath(), expectation(Expect::Events));
        (place_ == Place::Window ? window_.events : component_.events) = flags_;
        return true;
    }

    bool parse_error(std::size_t consumed, const std::string&, const nlohmann::detail::exception& problem)
    {
        const JsonInput::Place where = input_.locate(consumed);
        return fail("input at line " + std::to_string(where.line) + ", column " + std::to_string(where.column),
                    "not valid JSON (" + syntaxReason(problem.what()) + ") near " + where.excerpt);
    }

private:
    enum class Place { BeforeRoot, Root, Window, ComponentList, Component, Events, AfterRoot };

    bool inFields() const { return place_ == Place::Window || place_ == Place::Component; }

    void enterObject(Place place)
    {
        if (place_ == Place::Root)
            rootSeen_ = seen_;
        place_ = place;
        seen_ = 0;
    }

    bool fail(std::string_view field, std::string_view problem)
    {
        error_.assign(field).append(": ").append(problem);
        return false;
    }

    std::string objectPath() const
    {
        switch (place_ == Place::Events ? flagsOwner_ : place_) {
        case Place::Window: return "window";
        case Place::Component:
        case Place::ComponentList: return "components[" + std::to_string(componentIndex_) + "]";
        default: return "input";
        }
    }

    std::string fieldPath() const
    {
        if (place_ == Place::Root)
            return std::string(pending_->spelling);
        return objectPath() + "." + std::string(pending_->spelling);
    }

    // A value of the wrong type, or anywhere the format has no value.
    bool wrongValue()
    {
        switch (place_) {
        case Place::BeforeRoot: return fail("input", "expected a JSON object");
        case Place::ComponentList: return fail(objectPath(), "expected an object");
        case Place::Events:
            if (flagCount_ == eventRowCount)
                return fail(fieldPath(), expectation(Expect::Events));
            return fail(fieldPath() + "[" + std::to_string(flagCount_) + "]", expectation(Expect::Integer));
        default: return fail(fieldPath(), expectation(pending_->expect));
        }
    }

    // A number: its value when it is a 32-bit integer, else its text.
    bool integer(std::optional<std::int32_t> value, std::string_view text)
    {
        if (place_ == Place::Events) {
            if (flagCount_ == eventRowCount)
                return fail(fieldPath(), expectation(Expect::Events));
            if (!value)
                return fail(fieldPath() + "[" + std::to_string(flagCount_) + "]",
                            std::string(expectation(Expect::Integer)) + ", got " + quotedExcerpt(text));
            flags_.set(flagCount_++, *value == 1);
            return true;
        }
        if (place_ == Place::Root && pending_->field == Field::Format)
            return format(value, text);
        if (!inFields() || pending_->expect != Expect::Integer)
            return wrongValue();
        if (!value)
            return fail(fieldPath(), std::string(expectation(Expect::Integer)) + ", got " + quotedExcerpt(text));
        integerField() = *value;
        return true;
    }

    // A format the reader knows: 1 up to its own.
    bool format(std::optional<std::int32_t> value, std::string_view text)
    {
        if (!value)
            return fail("format", std::string(expectation(Expect::Integer)) + ", got " + quotedExcerpt(text));
        const std::string number = std::to_string(*value);
        if (*value > designFileFormat)
            return fail("format", number + " is newer than this tool reads (" + std::to_string(designFileFormat) + ")");
        if (*value < 1)
            return fail("format", number + " is not a format number (1 and up)");
        return true;
    }

    // The key met before in the open object that the given one may not
    // stand beside: an older file's "visible" and "deleted" say one thing.
    std::optional<std::string_view> exclusivePartner(Field field, std::span<const Key> keys) const
    {
        const Field partner = field == Field::Deleted ? Field::Visible : Field::Deleted;
        if (field != Field::Deleted && field != Field::Visible)
            return std::nullopt;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i].field == partner && (seen_ & (1u << i)))
                return keys[i].spelling;
        return std::nullopt;
    }

    std::optional<std::string>& textField()
    {
        switch (pending_->field) {
        case Field::Name: return place_ == Place::Window ? window_.name : component_.name;
        case Field::Caption: return place_ == Place::Window ? window_.caption : component_.caption;
        case Field::Resizable: return window_.resizable;
        case Field::FontName: return component_.fontName;
        case Field::Alignment: return component_.alignment;
        case Field::InputMode: return component_.inputMode;
        case Field::Multiline: return component_.multiline;
        case Field::ScrollBars: return component_.scrollBars;
        case Field::Disabled: return component_.disabled;
        default: return component_.checked;
        }
    }

    std::optional<std::int32_t>& integerField()
    {
        switch (pending_->field) {
        case Field::OuterWidth: return window_.outerWidth;
        case Field::OuterHeight: return window_.outerHeight;
        case Field::Left: return place_ == Place::Window ? window_.left : component_.left;
        case Field::Top: return place_ == Place::Window ? window_.top : component_.top;
        case Field::Width: return component_.width;
        case Field::Height: return component_.height;
        default: return component_.fontSize;
        }
    }

    DesignDocument& document_;
    const JsonInput& input_;
    std::string error_;

    Place place_ = Place::BeforeRoot;
    const Key* pending_ = &rootKeys[0];  // the key whose value comes next
    std::uint32_t seen_ = 0;             // keys met in the open object, by index
    std::uint32_t rootSeen_ = 0;         // the root's, while a nested value is open
    WindowFields window_;
    ComponentFields component_;
    bool kindSeen_ = false;
    int componentIndex_ = 0;
    EventFlags flags_{};
    int flagCount_ = 0;
    Place flagsOwner_ = Place::Window;
};

std::string read(JsonInput& input, DesignDocument& document)
{
    document.clear();
    DesignSax sax(document, input);
    const bool parsed = Json::sax_parse(input.begin(), input.end(), &sax, Json::input_format_t::json, true, false);
    if (input.readFailed())
        return "input: could not be read";
    if (!parsed && sax.error().empty())
        return "input: not valid JSON";
    return parsed ? std::string() : sax.error();
}

}  // namespace

std::string readDesignFile(std::string_view text, DesignDocument& document)
{
    JsonInput input(text);
    return read(input, document);
}

std::string readDesignFile(std::FILE* file, DesignDocument& document)
{
    JsonInput input(file);
    return read(input, document);
}
