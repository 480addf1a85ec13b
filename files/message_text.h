#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Pieces of input put into a one-line error message. Whatever the input
// holds, the result is printable on one line: control characters, line
// breaks (also U+0085, U+2028, U+2029) and invisible format characters such
// as U+FEFF are escaped, bytes that are not UTF-8 come out as \xNN.

// At most maxChars characters of text between double quotes, with the
// quote and the backslash escaped; "..." follows the closing quote when the
// text was longer.
std::string quotedExcerpt(std::string_view text, std::size_t maxChars = 80);

// The same escaping without quotes, for texts of our own making that carry
// pieces of input (such as the parser's own reason for a syntax error).
std::string escapedText(std::string_view text, std::size_t maxChars);
