/*
 * Turns a pointer's spot on a design control into the border bands it lies in, then into the
 * pointer shape to show there and the edges a press would drag, and works out a dragged control's
 * bounds from the pointer's travel since the press. bandsAt feeds both pointerShapeFor and
 * dragEdgesFor. draggedBounds takes the DragEdges result together with the bounds at the press and
 * the last accepted bounds, so its caller must keep each result to pass back as last on the next
 * move.
 */
#include "surface/drag_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Sums of pointer travel and widget geometry stay in int even at the edges
// of the range a control can hold.
int sum(std::int64_t a, std::int64_t b)
{
    // Both arguments are int64, so the addition itself cannot overflow; only the clamp brings the
    // result back into int.
    return static_cast<int>(
        std::clamp<std::int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

Bands bandsAt(Size size, Point offset)
{
    // The right band begins past width - 6: on a control 50 wide, x from 45 to 49 (five columns),
    // while the left band is x from 0 to 2.
    return {offset.x < 3, offset.y < 3, offset.x > size.width - 6, offset.y > size.height - 6};
}

PointerShape pointerShapeFor(Bands b)
{
    // On a control too small for its bands to stay apart, more than one
    // corner holds; the first in this order decides.
    if (b.left && b.top)
        return PointerShape::SizeNWSE;
    if (b.left && b.bottom)
        return PointerShape::SizeNESW;
    if (b.right && b.top)
        return PointerShape::SizeNESW;
    if (b.right && b.bottom)
        return PointerShape::SizeNWSE;
    if (b.left || b.right)
        return PointerShape::SizeWE;
    if (b.top || b.bottom)
        return PointerShape::SizeNS;
    return PointerShape::Arrow;
}

// On a tiny control where left, top and bottom all hold, this gives left and top, while the shape
// above also picks NWSE; with left, right and bottom, this gives right and bottom where the shape
// gives NESW.
DragEdges dragEdgesFor(Bands b)
{
    if (b.left && b.top)
        return {.left = true, .top = true};
    if (b.right && b.top)
        return {.top = true, .right = true};
    if (b.right && b.bottom)
        return {.right = true, .bottom = true};
    if (b.left && b.bottom)
        return {.left = true, .bottom = true};
    if (b.left)
        return {.left = true};
    if (b.top)
        return {.top = true};
    if (b.right)
        return {.right = true};
    if (b.bottom)
        return {.bottom = true};
    return {.move = true};
}

Rect draggedBounds(DragEdges edges, Rect start, Rect last, int dx, int dy)
{
    if (edges.move)
        return {sum(start.left, dx), sum(start.top, dy), start.width, start.height};

    Rect next = start;
    // Left and right are exclusive here, so left wins if both were set. The left edge moves and
    // the width shrinks by the same amount: left 10, width 100, dx 30 gives left 40, width 70, so
    // the right edge stays put.
    if (edges.left) {
        next.left = sum(start.left, dx);
        next.width = sum(start.width, -std::int64_t{dx});
    } else if (edges.right) {
        next.width = sum(start.width, dx);
    }
    if (edges.top) {
        next.top = sum(start.top, dy);
        next.height = sum(start.height, -std::int64_t{dy});
    } else if (edges.bottom) {
        next.height = sum(start.height, dy);
    }
    // Width and left fall back together, so a left-edge drag that would go below 20 leaves the
    // right edge where the last move put it.
    if (next.width < minimumDraggedSide) {
        next.width = last.width;
        next.left = last.left;
    }
    if (next.height < minimumDraggedSide) {
        next.height = last.height;
        next.top = last.top;
    }
    return next;
}
