#pragma once

#include <cstddef>
#include <string_view>

// One character of a UTF-8 text: its code point and how many bytes it
// takes, or a length of 0 where the bytes are not well-formed UTF-8
// (a stray continuation, a cut sequence, an overlong form, a surrogate, or
// a code point past U+10FFFF).
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 0;
};

Utf8Char decodeUtf8(std::string_view text, std::size_t at);
