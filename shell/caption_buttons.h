#pragma once

#include <QRect>

#include <vector>

// The title bar of a design window of this outer width. Its buttons, close
// rightmost, then maximise, then minimise, stand side by side against the
// right border; on a window too narrow for all three the ones that would
// reach past the left border are left out, leftmost first, so that no button
// covers another or leaves the frame.
std::vector<QRect> captionButtonRects(int windowWidth);  // [0] close, [1] maximise, [2] minimise: those shown

// Where the caption text goes: from the left border to the first button
// shown; empty when there is no room.
QRect captionTextRect(int windowWidth);
