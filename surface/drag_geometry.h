#pragma once

#include "base/geometry.h"
#include "host/host_types.h"

// The border bands of a design control that drag its edges: the first 3
// pixel columns and rows, and the last 5.
struct Bands {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    friend bool operator==(const Bands&, const Bands&) = default;
};

// Which bands hold a pointer at this offset from the top-left corner of a
// control of this size.
Bands bandsAt(Size size, Point offset);

// The pointer shape that shows what a press there would drag.
PointerShape pointerShapeFor(Bands bands);

// What a press drags: the whole widget, or the edges that follow the pointer.
struct DragEdges {
    bool move = false;
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    friend bool operator==(const DragEdges&, const DragEdges&) = default;
};

// Where bands overlap (controls narrower or lower than 8 pixels) this order
// differs from the pointer shape's.
DragEdges dragEdgesFor(Bands bands);

inline constexpr int minimumDraggedSide = 20;

// The bounds after the pointer moved by (dx, dy) since the press. A resize
// never makes a side shorter than 20 pixels: such a side, with its left or
// top, keeps its last accepted value. A move has no limit.
Rect draggedBounds(DragEdges edges, Rect start, Rect last, int dx, int dy);
