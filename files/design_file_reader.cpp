#include "files/design_file_reader.h"

#include "files/design_file_format.h"
#include "files/json_input.h"
#include "files/message_text.h"
#include "document/component_kind.h"
#include "document/names.h"
#include "document/tk_colours.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Json = nlohmann::json;

// The keys of the file's top object: the file's frame, not fields of a record.
enum class RootKey { Format, Window, Components };

struct RootRow {
    std::string_view key;
    RootKey which;
    Expected expected;
};

constexpr RootRow rootRows[] = {
    {"format", RootKey::Format, Expected::Integer},
    {"window", RootKey::Window, Expected::Object},
    {"components", RootKey::Components, Expected::Array},
};

Expected expectedOf(FieldType type)
{
    switch (type) {
    case FieldType::Name:
    case FieldType::Text:
    case FieldType::Choice:
    case FieldType::Kind: return Expected::Text;
    case FieldType::Integer: return Expected::Integer;
    case FieldType::Flag: return Expected::Flag;
    case FieldType::Boolean: return Expected::Boolean;
    case FieldType::Events: return Expected::EventFlags;
    case FieldType::Texts: return Expected::Texts;
    }
    return Expected::Text;
}

// The one place that says which formats the reader takes: 1 up to its own.
std::optional<FileFault> formatFault(std::int32_t format)
{
    if (format > designFileFormat)
        return FileFault{.kind = FaultKind::NewerFormat, .path = "format", .number = format};
    if (format < 1)
        return FileFault{.kind = FaultKind::NotAFormat, .path = "format", .number = format};
    return std::nullopt;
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

// An object of the file being read into a record: the keys met so far, and
// the values read, kept until the object ends.
template <typename Record>
struct OpenObject {
    explicit OpenObject(std::span<const FileField<Record>> table) : fields(table)
    {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!fields[i].olderSpellingOf.empty())
                olderSpellings |= std::uint64_t{1} << i;
    }

    std::span<const FileField<Record>> fields;
    std::uint64_t olderSpellings = 0;  // the rows of keys older files used
    std::uint64_t seen = 0;            // the rows met, by bit
    std::vector<std::pair<const FileField<Record>*, FieldValue>> values;

    void start()
    {
        seen = 0;
        values.clear();
    }
    void putInto(Record& record)
    {
        for (auto& [field, value] : values)
            field->put(record, std::move(value));
    }
};

std::string parentPath(std::size_t index)
{
    return "components[" + std::to_string(index) + "].parent";
}

// The first parent of the design that is no container of it, or a deleted
// one of a live component, or part of a ring. Numbers are array positions
// from 1, as the document gives them.
std::optional<FileFault> parentFault(const DesignDocument& document)
{
    const std::deque<ComponentRecord>& components = document.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentRecord& record = components[i];
        if (record.parent == 0)
            continue;
        const ComponentRecord* parent = document.component(record.parent);
        FileFault fault{.path = parentPath(i), .number = record.parent};
        if (!parent)
            fault.kind = FaultKind::NoSuchParent;
        else if (parent == &record)
            fault.kind = FaultKind::OwnParent;
        else if (!isContainerKind(parent->kind))
            fault.kind = FaultKind::ParentNotContainer;
        else if (parent->deleted && !record.deleted)
            fault.kind = FaultKind::DeletedParent;
        else
            continue;
        return fault;
    }
    // Every parent is now another container. Each chain of parents is
    // followed once: a chain that comes back to itself is a ring, named by
    // its first component in the file.
    enum class Mark : std::uint8_t { Unseen, OnChain, Done };
    std::vector<Mark> marks(components.size(), Mark::Unseen);
    std::vector<std::size_t> chain;
    for (std::size_t start = 0; start < components.size(); ++start) {
        chain.clear();
        std::size_t at = start;
        while (marks[at] == Mark::Unseen) {
            marks[at] = Mark::OnChain;
            chain.push_back(at);
            const std::int32_t parent = components[at].parent;
            if (parent == 0)
                break;
            at = static_cast<std::size_t>(parent - 1);
        }
        if (marks[at] == Mark::OnChain && components[at].parent != 0) {
            // The ring is the chain from where it came back.
            std::size_t first = at;
            for (std::size_t k = chain.size(); k-- > 0 && chain[k] != at;)
                first = std::min(first, chain[k]);
            return FileFault{.kind = FaultKind::ParentRing, .path = parentPath(first)};
        }
        for (const std::size_t done : chain)
            marks[done] = Mark::Done;
    }
    return std::nullopt;
}

// Follows the SAX events of nlohmann's parser through the format. Every
// handler returns false to stop the parser at the first fault, which is
// then in fault().
class DesignSax {
public:
    DesignSax(DesignDocument& document, const JsonInput& input, const DesignFileFields& fields)
        : document_(document), input_(input), window_(fields.window), component_(fields.component)
    {
        for (const ComponentField& field : component_.fields)
            if (field.type == FieldType::Kind)
                kindField_ = &field;
    }

    const std::optional<FileFault>& fault() const { return fault_; }

    bool null() { return wrongValue(); }
    bool binary(Json::binary_t&) { return wrongValue(); }

    bool boolean(bool value)
    {
        if (!inFields() || pendingType_ != FieldType::Boolean)
            return wrongValue();
        return store(value);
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
        if (place_ == Place::Texts) {
            // Each text is a line of its own, an item of a list.
            if (hasControlCharacter(value))
                return fail(FaultKind::ControlCharacter, elementPath(static_cast<int>(texts_.size())));
            texts_.push_back(std::move(value));
            return true;
        }
        if (!inFields())
            return wrongValue();
        switch (pendingType_) {
        case FieldType::Name:
            // A line break in a name would end its line of the program and
            // make the rest of the name statements.
            if (hasControlCharacter(value))
                return fail(FaultKind::ControlCharacter, fieldPath());
            return store(std::move(value));
        case FieldType::Text:
        case FieldType::Choice: return store(std::move(value));
        case FieldType::Kind: {
            const auto unknown = [&] {
                return FileFault{.kind = FaultKind::UnknownKind, .path = fieldPath(), .quoted = quotedExcerpt(value)};
            };
            const std::optional<ComponentKind> kind = kindFromWord(value);
            if (!kind) {
                fault_ = unknown();
                fault_->number = format_.value_or(0);
                return false;
            }
            if (!inFormat(firstFormatOf(*kind), unknown))
                return false;
            return store(*kind);
        }
        case FieldType::Integer:
        case FieldType::Flag:
        case FieldType::Boolean:
        case FieldType::Events:
        case FieldType::Texts: break;
        }
        return wrongValue();
    }

    bool start_object(std::size_t)
    {
        if (place_ == Place::BeforeRoot) {
            place_ = Place::Root;
            return true;
        }
        if (place_ == Place::Root && pendingRoot_ == RootKey::Window) {
            window_.start();
            place_ = Place::Window;
            return true;
        }
        if (place_ == Place::ComponentList) {
            component_.start();
            place_ = Place::Component;
            return true;
        }
        return wrongValue();
    }

    bool key(Json::string_t& key)
    {
        switch (place_) {
        case Place::Window: return fieldKey(window_, key);
        case Place::Component: return fieldKey(component_, key);
        default: return rootKey(key);
        }
    }

    bool end_object()
    {
        switch (place_) {
        case Place::Window: {
            WindowRecord window = document_.window();
            window_.putInto(window);
            document_.setWindow(std::move(window));
            place_ = Place::Root;
            return true;
        }
        case Place::Component: return addComponent();
        default: place_ = Place::AfterRoot; return wholeFileFits();
        }
    }

    bool start_array(std::size_t)
    {
        if (place_ == Place::Root && pendingRoot_ == RootKey::Components) {
            place_ = Place::ComponentList;
            return true;
        }
        if (inFields() && pendingType_ == FieldType::Events) {
            arrayOwner_ = place_;
            flagCount_ = 0;
            flags_ = {};
            place_ = Place::Events;
            return true;
        }
        if (inFields() && pendingType_ == FieldType::Texts) {
            arrayOwner_ = place_;
            texts_.clear();
            place_ = Place::Texts;
            return true;
        }
        return wrongValue();
    }

    bool end_array()
    {
        switch (place_) {
        case Place::ComponentList: place_ = Place::Root; return true;
        case Place::Events:
            place_ = arrayOwner_;
            if (flagCount_ != commonEventRowCount)
                return wrongType(fieldPath(), Expected::EventFlags);
            return store(flags_);
        default:
            // Only the three kinds of arrays above are ever entered.
            place_ = arrayOwner_;
            return store(std::move(texts_));
        }
    }

    bool parse_error(std::size_t consumed, const std::string&, const nlohmann::detail::exception& problem)
    {
        JsonInput::Place where = input_.locate(consumed);
        fault_ = FileFault{.kind = FaultKind::Syntax,
                           .line = where.line,
                           .column = where.column,
                           .quoted = std::move(where.excerpt),
                           .detail = syntaxReason(problem.what())};
        return false;
    }

private:
    enum class Place { BeforeRoot, Root, Window, ComponentList, Component, Events, Texts, AfterRoot };

    bool inFields() const { return place_ == Place::Window || place_ == Place::Component; }

    bool fail(FaultKind kind, std::string path, std::string quoted = {})
    {
        fault_ = FileFault{.kind = kind, .path = std::move(path), .quoted = std::move(quoted)};
        return false;
    }

    bool wrongType(std::string path, Expected expected)
    {
        fault_ = FileFault{.kind = FaultKind::WrongType, .path = std::move(path), .expected = expected};
        return false;
    }

    std::string objectPath() const
    {
        const Place object = place_ == Place::Events || place_ == Place::Texts ? arrayOwner_ : place_;
        switch (object) {
        case Place::Window: return "window";
        case Place::Component:
        case Place::ComponentList: return "components[" + std::to_string(componentIndex_) + "]";
        default: return {};
        }
    }

    std::string fieldPath() const
    {
        if (place_ == Place::Root)
            return std::string(pendingKey_);
        return objectPath() + "." + std::string(pendingKey_);
    }

    std::string elementPath(int index) const { return fieldPath() + "[" + std::to_string(index) + "]"; }

    // A value of the wrong type, or anywhere the format has no value.
    bool wrongValue()
    {
        switch (place_) {
        case Place::BeforeRoot: return wrongType({}, Expected::Document);
        case Place::ComponentList: return wrongType(objectPath(), Expected::Object);
        case Place::Events:
            if (flagCount_ == commonEventRowCount)
                return wrongType(fieldPath(), Expected::EventFlags);
            return wrongType(elementPath(flagCount_), Expected::Integer);
        case Place::Texts: return wrongType(elementPath(static_cast<int>(texts_.size())), Expected::Text);
        case Place::Root: return wrongType(fieldPath(), pendingRootExpected_);
        case Place::Window:
        case Place::Component: return wrongType(fieldPath(), expectedOf(pendingType_));
        case Place::AfterRoot: break;
        }
        return wrongType({}, Expected::Document);
    }

    // A number: its value when it is a 32-bit integer, else its text.
    bool integer(std::optional<std::int32_t> value, std::string_view text)
    {
        if (place_ == Place::Events) {
            if (flagCount_ == commonEventRowCount)
                return wrongType(fieldPath(), Expected::EventFlags);
            if (!value)
                return fail(FaultKind::NotAnInteger, elementPath(flagCount_), quotedExcerpt(text));
            flags_.set(flagCount_++, *value == 1);
            return true;
        }
        if (place_ == Place::Root && pendingRoot_ == RootKey::Format) {
            if (!value)
                return fail(FaultKind::NotAnInteger, "format", quotedExcerpt(text));
            fault_ = formatFault(*value);
            format_ = *value;
            return !fault_;
        }
        if (inFields() && pendingType_ == FieldType::Flag) {
            if (value == 0 || value == 1)
                return store(*value);
            return fail(FaultKind::NotAFlag, fieldPath(), quotedExcerpt(value ? std::to_string(*value) : text));
        }
        if (!inFields() || pendingType_ != FieldType::Integer)
            return wrongValue();
        if (!value)
            return fail(FaultKind::NotAnInteger, fieldPath(), quotedExcerpt(text));
        return store(*value);
    }

    bool rootKey(const std::string& key)
    {
        for (std::size_t i = 0; i < std::size(rootRows); ++i) {
            if (rootRows[i].key != key)
                continue;
            if (rootSeen_ & (1u << i))
                return fail(FaultKind::DuplicateField, {}, quotedExcerpt(key));
            rootSeen_ |= 1u << i;
            pendingKey_ = rootRows[i].key;
            pendingRoot_ = rootRows[i].which;
            pendingRootExpected_ = rootRows[i].expected;
            return true;
        }
        return fail(FaultKind::UnknownField, {}, quotedExcerpt(key));
    }

    template <typename Record>
    bool fieldKey(OpenObject<Record>& object, const std::string& key)
    {
        const std::span<const FileField<Record>> fields = object.fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].key != key)
                continue;
            if (object.seen & (std::uint64_t{1} << i))
                return fail(FaultKind::DuplicateField, objectPath(), quotedExcerpt(key));
            // An older file's spelling and the key it stands for say one
            // thing: a file may hold either.
            if (!fields[i].olderSpellingOf.empty() || (object.seen & object.olderSpellings))
                for (std::size_t j = 0; j < fields.size(); ++j) {
                    const bool partner = fields[j].key == fields[i].olderSpellingOf || fields[j].olderSpellingOf == key;
                    if (partner && (object.seen & (std::uint64_t{1} << j)))
                        return fail(FaultKind::NotTogether, objectPath() + "." + key, quotedExcerpt(fields[j].key));
                }
            if (!inFormat(fields[i].since, [&] {
                    return FileFault{.kind = FaultKind::UnknownField, .path = objectPath(), .quoted = quotedExcerpt(key)};
                }))
                return false;
            object.seen |= std::uint64_t{1} << i;
            pendingKey_ = fields[i].key;
            pendingType_ = fields[i].type;
            pendingField_ = i;
            return true;
        }
        return fail(FaultKind::UnknownField, objectPath(), quotedExcerpt(key));
    }

    // The value of the pending field, kept until its object ends.
    bool store(FieldValue value)
    {
        if (place_ == Place::Window)
            window_.values.emplace_back(&window_.fields[pendingField_], std::move(value));
        else
            component_.values.emplace_back(&component_.fields[pendingField_], std::move(value));
        return true;
    }

    // A fresh component of the kind read, given the other fields read, and
    // added: the next number and the kind's next default name, as placing
    // one would give.
    bool addComponent()
    {
        const ComponentKind* kind = nullptr;
        for (auto& [field, value] : component_.values)
            if (field == kindField_)
                kind = std::get_if<ComponentKind>(&value);
        if (!kind)
            return fail(FaultKind::MissingField,
                        objectPath() + "." + std::string(kindField_ ? kindField_->key : "kind"));
        ComponentRecord record = document_.freshComponent(*kind);
        component_.putInto(record);
        if (!kindFits(record))
            return false;
        document_.addComponent(std::move(record));
        ++componentIndex_;
        place_ = Place::ComponentList;
        return true;
    }

    // Whether a key or kind first in the format `since` may stand in this
    // file. Its fault, made only when it may be told, is told at once when
    // the file's format is known already, else kept for the end of the file,
    // where a file without one is format 1.
    template <typename MakeFault>
    bool inFormat(std::int32_t since, const MakeFault& makeFault)
    {
        if (since <= 1 || (format_ && *format_ >= since))
            return true;
        if (format_) {
            fault_ = makeFault();
            fault_->number = *format_;
            return false;
        }
        // A later one that needs no newer format than an earlier one is
        // refused only with it.
        if (laterThanFormat_.empty() || laterThanFormat_.back().first < since)
            laterThanFormat_.emplace_back(since, makeFault());
        return true;
    }

    // What only some kinds must hold, checked once all their fields are read.
    bool kindFits(const ComponentRecord& record)
    {
        // Tk refuses a spin box whose range runs backwards; a scale's may.
        if (record.kind == ComponentKind::SpinBox && record.minimum > record.maximum) {
            fault_ = FileFault{.kind = FaultKind::MinimumAboveMaximum, .path = objectPath() + ".minimum",
                               .number = record.maximum};
            return false;
        }
        // The program hands a canvas's colour to Tk; other kinds have none.
        if (record.kind == ComponentKind::Canvas && !tkColour(record.background))
            return fail(FaultKind::NotAColour, objectPath() + ".background", quotedExcerpt(record.background));
        return true;
    }

    // What holds only of the whole file: its format, and the tree the parents
    // make, whatever order the containers came in.
    bool wholeFileFits()
    {
        const std::int32_t format = format_.value_or(1);
        for (auto& [since, fault] : laterThanFormat_)
            if (format < since) {
                fault_ = std::move(fault);
                fault_->number = format;
                return false;
            }
        fault_ = parentFault(document_);
        return !fault_;
    }

    DesignDocument& document_;
    const JsonInput& input_;
    std::optional<FileFault> fault_;
    // The file's format once read; before it, each key or kind met that
    // needs a later format than any met before it, with that format.
    std::optional<std::int32_t> format_;
    std::vector<std::pair<std::int32_t, FileFault>> laterThanFormat_;

    Place place_ = Place::BeforeRoot;
    // The key whose value comes next: at the root, or in an object.
    std::string_view pendingKey_;
    RootKey pendingRoot_ = RootKey::Format;
    Expected pendingRootExpected_ = Expected::Integer;
    FieldType pendingType_ = FieldType::Text;
    std::size_t pendingField_ = 0;
    std::uint32_t rootSeen_ = 0;
    OpenObject<WindowRecord> window_;
    OpenObject<ComponentRecord> component_;
    const ComponentField* kindField_ = nullptr;  // a component must have it
    int componentIndex_ = 0;
    // An array of a field, and the object it belongs to.
    Place arrayOwner_ = Place::Window;
    EventFlags flags_{};
    int flagCount_ = 0;
    std::vector<std::string> texts_;
};

std::optional<FileFault> read(JsonInput& input, DesignDocument& document, const DesignFileFields& fields)
{
    document.clear();
    DesignSax sax(document, input, fields);
    const bool parsed = Json::sax_parse(input.begin(), input.end(), &sax, Json::input_format_t::json, true, false);
    if (input.readFailed())
        return FileFault{.kind = FaultKind::ReadError};
    if (parsed)
        return std::nullopt;
    if (sax.fault())
        return sax.fault();
    return FileFault{.kind = FaultKind::NotJson};
}

}  // namespace

std::optional<FileFault> readDesignFile(std::string_view text, DesignDocument& document,
                                        const DesignFileFields& fields)
{
    JsonInput input(text);
    return read(input, document, fields);
}

std::optional<FileFault> readDesignFile(std::FILE* file, DesignDocument& document)
{
    JsonInput input(file);
    return read(input, document, designFileFields());
}
