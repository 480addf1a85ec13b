#include "document/names.h"

#include <array>

namespace {

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Code points outside ASCII that Python does not take in a name: blanks,
// punctuation and symbols of the blocks a Chinese user meets. Letters and
// ideographs are taken.
bool isNonAsciiNameCharacter(char32_t c)
{
    if (c < 0xA0)
        return false;
    if (c <= 0xBF)
        return c == 0xAA || c == 0xB5 || c == 0xB7 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7)
        return false;
    if (c >= 0x2000 && c <= 0x206F)  // general punctuation and blanks
        return c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0x2071 || c == 0x207F;
    if (c >= 0x2190 && c <= 0x2BFF)  // arrows, maths, technical, boxes, shapes
        return false;
    if (c >= 0x3000 && c <= 0x303F)  // CJK symbols and punctuation
        return (c >= 0x3005 && c <= 0x3007) || (c >= 0x3021 && c <= 0x302F) || (c >= 0x3031 && c <= 0x3035) ||
               (c >= 0x3038 && c <= 0x303C);
    if (c >= 0xFE10 && c <= 0xFE6F)  // vertical and small forms
        return c == 0xFE33 || c == 0xFE34 || (c >= 0xFE4D && c <= 0xFE4F);
    if (c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFF))
        return false;
    if (c >= 0xFF00 && c <= 0xFF65)  // full-width forms: letters and digits only
        return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || c == 0xFF3F ||
               (c >= 0xFF41 && c <= 0xFF5A);
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c >= 0xE000 && c <= 0xF8FF)  // private use
        return false;
    return true;
}

// Decodes one UTF-8 sequence; false on a malformed one.
bool nextCodePoint(std::string_view text, std::size_t& at, char32_t& c)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size())
        return false;
    c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return true;
}

}  // namespace

bool isUsableName(std::string_view name)
{
    static constexpr std::array<std::string_view, 35> keywords = {
        "False",  "None",   "True",    "and",      "as",       "assert", "async",  "await",    "break",
        "class",  "continue", "def",   "del",      "elif",     "else",   "except", "finally",  "for",
        "from",   "global", "if",      "import",   "in",       "is",     "lambda", "nonlocal", "not",
        "or",     "pass",   "raise",   "return",   "try",      "while",  "with",   "yield"};
    if (name.empty())
        return false;
    for (std::string_view keyword : keywords)
        if (name == keyword)
            return false;
    std::size_t at = 0;
    bool first = true;
    while (at < name.size()) {
        char32_t c = 0;
        if (!nextCodePoint(name, at, c))
            return false;
        const bool ok = c == '_' || isAsciiLetter(c) || (!first && c >= '0' && c <= '9') ||
                        isNonAsciiNameCharacter(c);
        if (!ok)
            return false;
        first = false;
    }
    return true;
}

bool hasControlCharacter(std::string_view name)
{
    std::size_t at = 0;
    while (at < name.size()) {
        char32_t c = 0;
        if (!nextCodePoint(name, at, c)) {
            ++at;  // not UTF-8: no control character is hidden in it
            continue;
        }
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            return true;
    }
    return false;
}

std::optional<std::string> firstUnusableName(const DesignDocument& document)
{
    const std::string& window = document.window().name;
    if (!isUsableName(window) || window == "self")
        return window;
    for (const ComponentRecord& record : document.components())
        if (!record.deleted && !isUsableName(record.name))
            return record.name;
    return std::nullopt;
}
