#include "files/message_text.h"

#include "document/utf8.h"

#include <cstdint>

namespace {

bool isInvisibleOrBreak(char32_t c)
{
    // Covers the C0 and C1 controls with DEL (so U+0085 too), the soft hyphen, zero-width and
    // direction marks, U+2028 to U+202E, U+2060 to U+206F, and U+FEFF.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

void appendHex(std::string& out, std::uint32_t value, int digits)
{
    // Writes the lowest `digits` hex digits, the most significant first, so 0x9 with 2 digits
    // gives "09".
    constexpr char hex[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

void appendEscapedCharacter(std::string& out, std::string_view text, std::size_t at, Utf8Char d, bool inQuotes)
{
    // A length of 0 means the byte did not start a well-formed character, so only that one raw
    // byte is shown.
    if (d.length == 0) {
        out += "\\x";
        appendHex(out, static_cast<unsigned char>(text[at]), 2);
        return;
    }
    switch (d.code) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\\':
    case '"':
        // Outside quotes the quote and the backslash are copied plain.
        if (inQuotes)
            out += '\\';
        out += static_cast<char>(d.code);
        return;
    default: break;
    }
    if (!isInvisibleOrBreak(d.code)) {
        out.append(text.substr(at, d.length));
    } else if (d.code < 0x80) {
        out += "\\x";
        appendHex(out, d.code, 2);
    } else {
        // Every code point escaped here is at most U+FEFF, so four digits always suffice.
        out += "\\u";
        appendHex(out, d.code, 4);
    }
}

// Escapes up to maxChars characters; tells whether text went on beyond them.
bool appendEscaped(std::string& out, std::string_view text, std::size_t maxChars, bool inQuotes)
{
    // Counts characters rather than bytes. A byte that does not decode counts as one character and
    // moves on by one byte, so the loop always advances.
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < maxChars; ++count) {
        const Utf8Char d = decodeUtf8(text, at);
        appendEscapedCharacter(out, text, at, d, inQuotes);
        at += d.length == 0 ? 1 : d.length;
    }
    return at < text.size();
}

}  // namespace

std::string quotedExcerpt(std::string_view text, std::size_t maxChars)
{
    std::string out = "\"";
    const bool cut = appendEscaped(out, text, maxChars, true);
    out += '"';
    if (cut)
        out += "...";
    return out;
}

std::string escapedText(std::string_view text, std::size_t maxChars)
{
    std::string out;
    if (appendEscaped(out, text, maxChars, false))
        out += "...";
    return out;
}
