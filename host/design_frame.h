#pragma once

#include "host/host_types.h"

#include <string_view>

// The design window: what its frame and title bar add to its client area
// on every side together, and the caption and client size every design
// starts with.
inline constexpr Size designFrame{7, 30};
inline constexpr std::string_view initialDesignCaption = "Quillform_DesignWindow";
inline constexpr Size initialDesignClientSize{340, 220};
