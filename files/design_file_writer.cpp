/*
 * Turns a design into the text of a design file: a root object holding the format number, the
 * window's object and an array of component objects, one field to a line. Each record's fields
 * come from the DesignFileFields tables in row order, and only rows with a getter are written.
 * Strings are quoted here by hand, escaping quotes, backslashes and control characters and
 * replacing bytes that do not form valid UTF-8. One overload writes only chosen components and
 * renumbers their parents to their places in the written list.
 */
#include "files/design_file_writer.h"

#include "files/design_file_format.h"
#include "document/component_tree.h"
#include "document/utf8.h"

#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace {

// Written once for each byte that decodeUtf8 does not accept, so the output stays valid UTF-8.
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

void appendQuoted(std::string& out, std::string_view text)
{
    constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++at;
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            ++at;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++at;
        } else if (const Utf8Char d = decodeUtf8(text, at); d.length > 0) {
            out.append(text.substr(at, d.length));
            at += d.length;
        } else {
            out += replacementCharacter;
            ++at;
        }
    }
    out += '"';
}

// Gathers the lambdas below into one visitor, so std::visit picks the case by the type the
// FieldView holds.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

// One object written a field a line: the comma goes before every field but
// the first, so the last needs no look-ahead.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, std::string_view indent) : out_(out), indent_(indent) { out_ += "{"; }

    void value(std::string_view key, const FieldView& value)
    {
        open(key);
        std::visit(Overloaded{
                       [this](std::string_view text) { appendQuoted(out_, text); },
                       [this](std::int64_t number) { out_ += std::to_string(number); },
                       [this](bool yes) { out_ += yes ? "true" : "false"; },
                       [this](EventFlags flags) {
                           out_ += '[';
                           // Always exactly commonEventRowCount values of 1 or 0, the count the
                           // reader demands before it stores the flags.
                           for (int row = 0; row < commonEventRowCount; ++row) {
                               out_ += row ? "," : "";
                               out_ += flags.ticked(row) ? '1' : '0';
                           }
                           out_ += ']';
                       },
                       [this](std::span<const std::string> texts) {
                           out_ += '[';
                           for (std::size_t i = 0; i < texts.size(); ++i) {
                               out_ += i ? ", " : "";
                               appendQuoted(out_, texts[i]);
                           }
                           out_ += ']';
                       },
                   },
                   value);
    }
    // The caller writes the value after this.
    void open(std::string_view key)
    {
        // The comma goes before every key but the first, so the last field ends without one.
        out_ += first_ ? "\n" : ",\n";
        first_ = false;
        out_.append(indent_).append("  ");
        appendQuoted(out_, key);
        out_ += ": ";
    }
    void close()
    {
        out_ += '\n';
        out_.append(indent_);
        out_ += '}';
    }

private:
    std::string& out_;
    std::string_view indent_;
    bool first_ = true;
};

// Every field of the record that is written, in the order of its rows.
template <typename Record>
void writeRecord(std::string& out, std::string_view indent, std::span<const FileField<Record>> fields,
                 const Record& record)
{
    ObjectWriter object(out, indent);
    for (const FileField<Record>& field : fields)
        if (field.get)
            object.value(field.key, field.get(record));
    object.close();
}

// The file of the window and of the components eachComponent hands to the
// function it is given.
template <typename EachComponent>
std::string fileText(const WindowRecord& window, const DesignFileFields& fields, EachComponent eachComponent)
{
    std::string out;
    ObjectWriter root(out, "");
    // The writer's own format is always stamped, so the reader's formatFault accepts it.
    root.value("format", std::int64_t{designFileFormat});
    root.open("window");
    writeRecord(out, "  ", fields.window, window);
    root.open("components");
    // With no components this closes at once as [] on the same line.
    out += '[';
    bool first = true;
    eachComponent([&](const ComponentRecord& record) {
        // Each component object opens on its own line, indented four spaces, inside the array.
        out += first ? "\n    " : ",\n    ";
        first = false;
        writeRecord(out, "    ", fields.component, record);
    });
    out += first ? "]" : "\n  ]";
    root.close();
    out += '\n';
    return out;
}

}  // namespace

std::string designFileText(const DesignDocument& document)
{
    return designFileText(document.window(), document.components());
}

std::string designFileText(const WindowRecord& window, const std::deque<ComponentRecord>& components,
                           const DesignFileFields& fields)
{
    return fileText(window, fields, [&](const auto& write) {
        for (const ComponentRecord& record : components)
            write(record);
    });
}

// Skips numbers with no component or a deleted one; placeOf gives each written component its
// position from 1, the numbering the reader resolves parents by.
std::string designFileText(const DesignDocument& document, std::span<const std::int32_t> numbers)
{
    // The number each written component has in the text: its place there.
    std::unordered_map<std::int32_t, std::int32_t> placeOf;
    std::vector<const ComponentRecord*> written;
    for (const std::int32_t number : numbers)
        if (const ComponentRecord* record = document.component(number); record && !record->deleted) {
            written.push_back(record);
            placeOf.emplace(number, static_cast<std::int32_t>(written.size()));
        }
    // placeOf is filled before anything is written, so a parent listed after its child is still
    // found: numbers {5, 2} where 2's parent is 5 give 5 place 1 and write 2 with parent 1.
    return fileText(document.window(), designFileFields(), [&](const auto& write) {
        for (const ComponentRecord* record : written) {
            if (record->parent == 0) {
                write(*record);
                continue;
            }
            ComponentRecord copied = *record;
            if (const auto place = placeOf.find(record->parent); place != placeOf.end()) {
                copied.parent = place->second;
            } else {
                // Its container stays behind: it lies on the window where it showed.
                copied.parent = 0;
                // With its parent left out, the component becomes top-level, and its bounds are
                // turned into window coordinates so it keeps its place.
                copied.bounds = absoluteBounds(document, *record);
            }
            write(copied);
        }
    });
}
