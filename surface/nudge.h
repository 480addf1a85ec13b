#pragma once

#include "base/geometry.h"
#include "surface/grid_snap.h"

#include <cstddef>
#include <span>
#include <vector>

// The arrow of a Ctrl+arrow or Ctrl+Shift+arrow.
enum class NudgeDirection { Left, Right, Up, Down };

// Ctrl+arrow moves the selection; Ctrl+Shift+arrow resizes it: Right widens,
// Left narrows, Down heightens, Up lowers.
enum class NudgeAction { Move, Resize };

// The selected widgets' bounds after one nudge, in the order given.
//
// Every widget moves or resizes by the same amount: one pixel without
// snapping; with snapping, the amount that takes the current widget's left
// or top (a move), or its right or bottom edge (a resize), to the next grid
// line in that direction, a full step when it is on a line already.
//
// A widget whose width or height would shrink below 20 pixels keeps it; one
// already shorter may grow. Results are held as clampedBounds holds them.
// With snapping and no current widget (an index out of range) nothing
// changes.
std::vector<Rect> nudged(std::span<const Rect> selected, std::size_t current, NudgeDirection direction,
                         NudgeAction action, Snapping snapping);
