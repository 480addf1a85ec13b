#pragma once

#include "base/geometry.h"
#include "surface/drag_geometry.h"

#include <cstdint>

// The grid that placing, dragging and nudging snap to: lines at every
// multiple of the spacing, across negative coordinates too. Where two lines
// are equally near, the one toward the top-left wins. Every result stays
// within the range a control holds (clampedBounds): a line beyond it gives
// way to the nearest line inside.

inline constexpr int smallestGridSpacing = 2;
inline constexpr int largestGridSpacing = 100;
inline constexpr int defaultGridSpacing = 8;

// Whether snapping is on, and the spacing it uses.
struct Snapping {
    bool on = false;
    int spacing = defaultGridSpacing;
    friend bool operator==(const Snapping&, const Snapping&) = default;
};

// The spacing held to 2..100. Every function here holds its spacing so.
int clampedGridSpacing(int spacing);

// The grid line nearest a coordinate.
int snappedToGrid(int coordinate, int spacing);

// Where a placed widget's top-left goes.
Point snappedPoint(Point point, int spacing);

// The offset that moves a dragged widget, which started at `start`, by about
// the pointer's travel (dx, dy) so that its top-left lands on the grid. The
// other widgets of a multiple drag move by the same offset, which keeps
// their layout.
Point snappedMoveOffset(Rect start, int dx, int dy, int spacing);

// draggedBounds with the following edges on the grid: a move puts the
// top-left on a line, a resize the edges that follow the pointer, and the
// edges that stay keep their place. The 20 pixel floor is checked after
// snapping: a side that would be shorter keeps its last accepted value, with
// its left or top, as in draggedBounds. `start` and `last` are held bounds.
Rect snappedDraggedBounds(DragEdges edges, Rect start, Rect last, int dx, int dy, int spacing);

// The nearest grid line strictly beyond a coordinate, toward greater values
// (the right, the bottom) or toward smaller ones. Not held to the control
// range: a nudge holds the bounds it gives.
std::int64_t nextGridLine(std::int64_t coordinate, bool towardGreater, int spacing);
