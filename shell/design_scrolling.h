#pragma once

#include "base/design_frame.h"

// The design window sits pinned in a grey frame larger than the screen; the
// design page's scroll bars and the wheel move the frame, not the window.

// Vertical position change per wheel notch.
inline constexpr int wheelStep = 25;

// The frame's position for a scroll bar position.
inline constexpr int shapeBoxTopFor(int verticalPosition) { return -verticalPosition; }
inline constexpr int shapeBoxLeftFor(int horizontalPosition) { return 188 - horizontalPosition; }

// The frame's size for the design window's frame allowance and the screen,
// and the scroll maximum that lets every part of it be reached.
inline constexpr Size shapeBoxSizeFor(Size allowance, Size screen)
{
    return {allowance.width + screen.width + 30, allowance.height + screen.height + 30};
}
inline constexpr int scrollMaximumFor(int shapeBoxExtent) { return shapeBoxExtent - 400; }
