#include "files/design_file_writer.h"

#include "document/component_kind.h"
#include "files/design_file_format.h"
#include "files/utf8.h"
#include "base/design_frame.h"

#include <string_view>

namespace {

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

// One object written a field a line: the comma goes before every field but
// the first, so the last needs no look-ahead.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, std::string_view indent) : out_(out), indent_(indent) { out_ += "{"; }

    void text(std::string_view key, std::string_view value)
    {
        open(key);
        appendQuoted(out_, value);
    }
    void integer(std::string_view key, std::int64_t value)
    {
        open(key);
        out_ += std::to_string(value);
    }
    void boolean(std::string_view key, bool value)
    {
        open(key);
        out_ += value ? "true" : "false";
    }
    void events(EventFlags flags)
    {
        open("events");
        out_ += '[';
        for (int row = 0; row < eventRowCount; ++row) {
            out_ += row ? ",": "";
            out_ += flags.ticked(row) ? '1' : '0';
        }
        out_ += ']';
    }
    // The caller writes the value after this.
    void open(std::string_view key)
    {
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

void writeWindow(std::string& out, const WindowRecord& window)
{
    ObjectWriter object(out, "  ");
    object.text("name", window.name);
    object.text("caption", window.caption);
    object.integer("outerWidth", std::int64_t{window.clientSize.width} + designFrame.width);
    object.integer("outerHeight", std::int64_t{window.clientSize.height} + designFrame.height);
    object.integer("left", window.left);
    object.integer("top", window.top);
    object.text("resizable", window.resizable);
    object.events(window.events);
    object.close();
}

void writeComponent(std::string& out, const ComponentRecord& record)
{
    ObjectWriter object(out, "    ");
    object.text("kind", kindWord(record.kind));
    object.text("name", record.name);
    object.boolean("deleted", record.deleted);
    object.text("caption", record.caption);
    object.integer("left", record.bounds.left);
    object.integer("top", record.bounds.top);
    object.integer("width", record.bounds.width);
    object.integer("height", record.bounds.height);
    object.text("fontName", record.fontName);
    object.integer("fontSize", record.fontSize);
    object.text("alignment", record.alignment);
    object.text("inputMode", record.inputMode);
    object.text("multiline", record.multiline);
    object.text("scrollBars", record.scrollBars);
    object.text("disabled", record.disabled);
    object.text("checked", record.checked);
    object.events(record.events);
    object.close();
}

}  // namespace

std::string designFileText(const DesignDocument& document)
{
    return designFileText(document.window(), document.components());
}

std::string designFileText(const WindowRecord& window, const std::deque<ComponentRecord>& components)
{
    std::string out;
    ObjectWriter root(out, "");
    root.integer("format", designFileFormat);
    root.open("window");
    writeWindow(out, window);
    root.open("components");
    out += '[';
    bool first = true;
    for (const ComponentRecord& record : components) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        writeComponent(out, record);
    }
    out += first ? "]" : "\n  ]";
    root.close();
    out += '\n';
    return out;
}
