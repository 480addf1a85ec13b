#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A colour as Tk reads it from a program: one of its colour names, in any
// case, or #RRGGBB. Its red, green and blue as 0xRRGGBB; none for any other
// text, which Tk would refuse.
std::optional<std::uint32_t> tkColour(std::string_view text);
