#pragma once

#include "base/geometry.h"

#include <string_view>

// The design window: what its frame and title bar add to its client area on
// every side together, where the client area sits inside it, how wide the
// bands along its right and bottom edges are that resize it, and the caption
// and client size every design starts with.
inline constexpr Size designFrame{7, 30};
inline constexpr Point designClientOffset{3, 26};
inline constexpr int designFrameEdgeBand = 5;
inline constexpr std::string_view initialDesignCaption = "Quillform_DesignWindow";
inline constexpr Size initialDesignClientSize{340, 220};
