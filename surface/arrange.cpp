/*
 * Computes the new rectangles for the align, same-size and distribute commands. actionOf turns a
 * command into an axis and an operation, and arranged applies that operation to a copy of the
 * selection. Distribute leaves the outermost rectangles in place and spaces the ones between them.
 * Sums are taken in 64 bits and passed through clampedCoordinate, so adding two ints cannot
 * overflow.
 */
#include "surface/arrange.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// The centre and the gaps round toward the top-left for negative
// differences too.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Example: floorDiv(-3, 2) gives q = -1 and a remainder of -1, so the result is -2. Plain
    // division would give -1. It expects b > 0.
    const std::int64_t q = a / b;
    return a % b != 0 && a < 0 ? q - 1 : q;
}

// One axis of a rectangle: across (left, width) or down (top, height).
struct Axis {
    // Member pointers let one code path serve both axes.
    int Rect::*position;
    int Rect::*side;
};

constexpr Axis across{&Rect::left, &Rect::width};
constexpr Axis down{&Rect::top, &Rect::height};

enum class Operation { AlignLow, AlignHigh, AlignCentre, SameSide, Distribute };

struct Action {
    Axis axis;
    Operation operation;
};

Action actionOf(ArrangeCommand command)
{
    switch (command) {
    case ArrangeCommand::AlignLefts:
        return {across, Operation::AlignLow};
    case ArrangeCommand::AlignRights:
        return {across, Operation::AlignHigh};
    case ArrangeCommand::AlignTops:
        return {down, Operation::AlignLow};
    case ArrangeCommand::AlignBottoms:
        return {down, Operation::AlignHigh};
    case ArrangeCommand::AlignHorizontalCentres:
        return {across, Operation::AlignCentre};
    case ArrangeCommand::AlignVerticalCentres:
        return {down, Operation::AlignCentre};
    case ArrangeCommand::SameWidth:
        return {across, Operation::SameSide};
    case ArrangeCommand::SameHeight:
        return {down, Operation::SameSide};
    case ArrangeCommand::DistributeHorizontally:
        return {across, Operation::Distribute};
    case ArrangeCommand::DistributeVertically:
        return {down, Operation::Distribute};
    }
    // Reached only for a value outside the enumeration.
    return {across, Operation::SameSide};
}

// Needs at least three rectangles, as canArrange makes sure. The stable sort keeps the selection
// order for equal positions. Example: the first at 0 with width 10, the last at 50, and a middle
// one of width 10 give start 10, space 30 and gap 15, so the middle one moves to 25.
void distribute(std::vector<Rect>& rects, Axis axis)
{
    const auto position = axis.position;
    const auto side = axis.side;
    std::vector<std::size_t> order(rects.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rects[a].*position < rects[b].*position; });

    const Rect& first = rects[order.front()];
    const Rect& last = rects[order.back()];
    const std::int64_t start = std::int64_t{first.*position} + first.*side;
    std::int64_t space = last.*position - start;
    for (std::size_t k = 1; k + 1 < order.size(); ++k)
        space -= rects[order[k]].*side;
    const auto gaps = static_cast<std::int64_t>(order.size() - 1);
    const std::int64_t gap = floorDiv(space, gaps);
    // Because floorDiv rounds down, the remainder stays between 0 and gaps - 1, even when the
    // space is negative and the rectangles overlap.
    const std::int64_t remainder = space - gap * gaps;

    // The running position stays unheld, so a widget held at the range's
    // end does not shift the ones after it.
    std::int64_t at = start;
    for (std::size_t k = 1; k + 1 < order.size(); ++k) {
        // The first remainder gaps are one pixel wider. For example, space 31 over 2 gaps gives
        // 16, then 15.
        at += gap + (static_cast<std::int64_t>(k) <= remainder ? 1 : 0);
        Rect& r = rects[order[k]];
        r.*position = clampedCoordinate(at);
        at += r.*side;
    }
}

}  // namespace

// Distribute needs two fixed ends and at least one rectangle between them. Every other command
// needs a current rectangle inside the selection to take its values from.
bool canArrange(ArrangeCommand command, std::size_t count, std::optional<std::size_t> current)
{
    if (actionOf(command).operation == Operation::Distribute)
        return count >= 3;
    return count >= 2 && current && *current < count;
}

std::vector<Rect> arranged(ArrangeCommand command, std::span<const Rect> selected, std::size_t current)
{
    std::vector<Rect> result(selected.begin(), selected.end());
    if (!canArrange(command, selected.size(), current))
        return result;
    const auto [axis, operation] = actionOf(command);
    const auto [position, side] = axis;
    if (operation == Operation::Distribute) {
        distribute(result, axis);
        return result;
    }
    // The current rectangle is also rewritten in the loop, but from its own values, so it comes
    // out unchanged.
    const Rect reference = selected[current];
    const std::int64_t low = reference.*position;
    for (Rect& r : result) {
        switch (operation) {
        case Operation::AlignLow:
            r.*position = reference.*position;
            break;
        case Operation::AlignHigh:
            r.*position = clampedCoordinate(low + reference.*side - r.*side);
            break;
        case Operation::AlignCentre:
            // Example: a reference at 10 with width 20 and a rectangle of width 7 give 10 +
            // floorDiv(13, 2) = 16.
            r.*position = clampedCoordinate(low + floorDiv(std::int64_t{reference.*side} - r.*side, 2));
            break;
        case Operation::SameSide:
            r.*side = reference.*side;
            break;
        case Operation::Distribute:
            break;
        }
    }
    return result;
}
