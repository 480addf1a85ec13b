#include "surface/grid_snap.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Grid arithmetic floors, so negative coordinates snap as positive ones do.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return -floorDiv(-a, b);
}

// Of two equally near lines, the smaller: a remainder of exactly half the
// spacing rounds down.
std::int64_t nearestLine(std::int64_t v, int s)
{
    return floorDiv(2 * v + s - 1, 2 * std::int64_t{s}) * s;
}

// The line nearest v among those in [lo, hi].
std::optional<std::int64_t> nearestLineWithin(std::int64_t v, int s, std::int64_t lo, std::int64_t hi)
{
    std::int64_t line = nearestLine(v, s);
    if (line > hi)
        line = floorDiv(hi, s) * s;
    if (line < lo)
        line = ceilDiv(lo, s) * s;
    if (line > hi)
        return std::nullopt;
    return line;
}

std::int64_t heldLine(std::int64_t v, int s)
{
    // Zero is a line, so the range always holds one.
    return *nearestLineWithin(v, s, -largestDesignExtent, largestDesignExtent);
}

int toInt(std::int64_t v)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The pointer travel along one axis that puts the edge following the
// pointer on a line, held so that the control's coordinate and side stay in
// range; none when no line can take the edge. An axis whose edges stay
// keeps the raw travel, which draggedBounds ignores.
std::optional<int> snappedTravel(bool move, bool lowEdge, bool highEdge, int position, int side, int travel, int s)
{
    const std::int64_t low = position;
    const std::int64_t high = low + side;
    if (move)
        return toInt(heldLine(low + travel, s) - low);
    if (lowEdge) {
        const auto line =
            nearestLineWithin(low + travel, s, std::max<std::int64_t>(-largestDesignExtent, high - largestDesignExtent),
                              largestDesignExtent);
        if (!line)
            return std::nullopt;
        return toInt(*line - low);
    }
    if (highEdge) {
        // No lower bound: an edge pulled past the floor is refused anyway.
        const auto line = nearestLineWithin(high + travel, s, std::numeric_limits<int>::min() * std::int64_t{4},
                                            low + largestDesignExtent);
        return toInt(*line - high);
    }
    return travel;
}

}  // namespace

int clampedGridSpacing(int spacing)
{
    return std::clamp(spacing, smallestGridSpacing, largestGridSpacing);
}

int snappedToGrid(int coordinate, int spacing)
{
    return static_cast<int>(heldLine(coordinate, clampedGridSpacing(spacing)));
}

Point snappedPoint(Point point, int spacing)
{
    return {snappedToGrid(point.x, spacing), snappedToGrid(point.y, spacing)};
}

Point snappedMoveOffset(Rect start, int dx, int dy, int spacing)
{
    const int s = clampedGridSpacing(spacing);
    return {toInt(heldLine(std::int64_t{start.left} + dx, s) - start.left),
            toInt(heldLine(std::int64_t{start.top} + dy, s) - start.top)};
}

Rect snappedDraggedBounds(DragEdges edges, Rect start, Rect last, int dx, int dy, int spacing)
{
    const int s = clampedGridSpacing(spacing);
    const auto tx = snappedTravel(edges.move, edges.left, edges.right, start.left, start.width, dx, s);
    const auto ty = snappedTravel(edges.move, edges.top, edges.bottom, start.top, start.height, dy, s);
    Rect next = draggedBounds(edges, start, last, tx.value_or(0), ty.value_or(0));
    // An edge no line in range can take is refused, as a side below the
    // floor is.
    if (!tx) {
        next.left = last.left;
        next.width = last.width;
    }
    if (!ty) {
        next.top = last.top;
        next.height = last.height;
    }
    return clampedBounds(next);
}

std::int64_t nextGridLine(std::int64_t coordinate, bool towardGreater, int spacing)
{
    const int s = clampedGridSpacing(spacing);
    return towardGreater ? (floorDiv(coordinate, s) + 1) * s : (ceilDiv(coordinate, s) - 1) * s;
}
