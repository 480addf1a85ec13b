/*
 * Computes one keyboard nudge for the selected bounds. A single signed amount is found first: one
 * pixel, or the distance from the current widget's edge to the next grid line. It is then applied
 * to each widget's position or side.
 */
#include "surface/nudge.h"

#include "surface/drag_geometry.h"

#include <cstdint>

std::vector<Rect> nudged(std::span<const Rect> selected, std::size_t current, NudgeDirection direction,
                         NudgeAction action, Snapping snapping)
{
    std::vector<Rect> result(selected.begin(), selected.end());
    const bool across = direction == NudgeDirection::Left || direction == NudgeDirection::Right;
    const bool greater = direction == NudgeDirection::Right || direction == NudgeDirection::Down;
    const auto position = across ? &Rect::left : &Rect::top;
    const auto side = across ? &Rect::width : &Rect::height;

    std::int64_t amount = greater ? 1 : -1;
    if (snapping.on) {
        if (current >= selected.size())
            return result;
        const Rect& reference = selected[current];
        const std::int64_t edge = std::int64_t{reference.*position} +
                                  (action == NudgeAction::Resize ? std::int64_t{reference.*side} : 0);
        amount = nextGridLine(edge, greater, snapping.spacing) - edge;
    }

    for (Rect& r : result) {
        if (action == NudgeAction::Move) {
            r.*position = clampedCoordinate(r.*position + amount);
        } else {
            const std::int64_t length = r.*side + amount;
            // A shrink below the floor leaves that side as it was, while growth is always taken,
            // even from below the floor.
            if (amount > 0 || length >= minimumDraggedSide)
                r.*side = clampedSide(length);
        }
    }
    return result;
}
