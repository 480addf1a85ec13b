// The geometry of a multiple selection: aligning and sizing against the
// current widget, distributing, the grid that placing, dragging and nudging
// snap to, and the nudges themselves.

#include "surface/arrange.h"
#include "surface/grid_snap.h"
#include "surface/nudge.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The int extremes push coordinates, travel and spacings far past the range the expectations hold
// results to.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// Each row is a command, the selection size and the optional current index; align and size need at
// least two and a current index below the count, so 3 of 3 fails, while distribute needs three and
// ignores the index, so 7 of 3 passes.
TEST(CanArrange, AlignAndSizeNeedTwoAndACurrentDistributeNeedsThree)
{
    using C = ArrangeCommand;
    const struct {
        ArrangeCommand command;
        std::size_t count;
        std::optional<std::size_t> current;
        bool can;
    } cases[] = {
        {C::AlignLefts, 2, 1, true},
        {C::AlignLefts, 1, 0, false},
        {C::AlignLefts, 0, std::nullopt, false},
        {C::AlignLefts, 3, std::nullopt, false},
        {C::AlignLefts, 3, 3, false},
        {C::AlignVerticalCentres, 2, 0, true},
        {C::SameWidth, 2, 0, true},
        {C::SameHeight, 2, std::nullopt, false},
        {C::DistributeHorizontally, 2, 0, false},
        {C::DistributeHorizontally, 3, std::nullopt, true},
        {C::DistributeVertically, 3, 7, true},
        {C::DistributeVertically, 0, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canArrange(c.command, c.count, c.current), c.can)
            << static_cast<int>(c.command) << " on " << c.count;
}

// In every accepted row the current rectangle is unchanged and the others keep every coordinate
// the command does not set.
TEST(Arranged, EveryCommandAgainstTheCurrentWidget)
{
    using C = ArrangeCommand;
    // Aligning rights against index 1 puts every right at -30+20 = -10, so width 50 gets left -60
    // and width 72 gets -82; same width against index 2 makes every width 72 and keeps each left.
    const std::vector<Rect> three{{10, 10, 50, 20}, {-30, -45, 20, 30}, {100, -5, 72, 40}};
    // after is the whole expected vector, the current rectangle included, compared in the order
    // given.
    const struct {
        const char* title;
        ArrangeCommand command;
        std::vector<Rect> rects;
        std::size_t current;
        std::vector<Rect> after;
    } cases[] = {
        {"lefts", C::AlignLefts, three, 1, {{-30, 10, 50, 20}, {-30, -45, 20, 30}, {-30, -5, 72, 40}}},
        {"rights", C::AlignRights, three, 1, {{-60, 10, 50, 20}, {-30, -45, 20, 30}, {-82, -5, 72, 40}}},
        {"tops", C::AlignTops, three, 2, {{10, -5, 50, 20}, {-30, -5, 20, 30}, {100, -5, 72, 40}}},
        {"bottoms", C::AlignBottoms, three, 1, {{10, -35, 50, 20}, {-30, -45, 20, 30}, {100, -55, 72, 40}}},
        // Widths 50 against 20 and 72: differences 30 and -22 divide evenly.
        {"horizontal centres", C::AlignHorizontalCentres, three, 0,
         {{10, 10, 50, 20}, {25, -45, 20, 30}, {-1, -5, 72, 40}}},
        // Odd differences (+3 and -3) put the widget toward the top-left.
        {"odd horizontal centres", C::AlignHorizontalCentres, {{-21, 0, 11, 20}, {5, 5, 8, 20}, {5, 5, 14, 20}}, 0,
         {{-21, 0, 11, 20}, {-20, 5, 8, 20}, {-23, 5, 14, 20}}},
        {"odd vertical centres", C::AlignVerticalCentres, {{0, 7, 20, 25}, {0, 0, 20, 20}, {0, 0, 20, 30}}, 0,
         {{0, 7, 20, 25}, {0, 9, 20, 20}, {0, 4, 20, 30}}},
        {"same width", C::SameWidth, three, 2, {{10, 10, 72, 20}, {-30, -45, 72, 30}, {100, -5, 72, 40}}},
        {"same height", C::SameHeight, three, 1, {{10, 10, 50, 30}, {-30, -45, 20, 30}, {100, -5, 72, 30}}},
        // The limits: positions are held, so an edge may stop short.
        {"rights at the high limit", C::AlignRights, {{32700, 0, 67, 20}, {0, 0, 20, 20}}, 0,
         {{32700, 0, 67, 20}, {32747, 0, 20, 20}}},
        {"rights past the low limit", C::AlignRights, {{-32767, 0, 20, 20}, {0, 0, 100, 20}}, 0,
         {{-32767, 0, 20, 20}, {-32767, 0, 100, 20}}},
        {"centres past the high limit", C::AlignHorizontalCentres, {{32767, 0, 32767, 20}, {0, 0, 20, 20}}, 0,
         {{32767, 0, 32767, 20}, {32767, 0, 20, 20}}},
        {"bottoms past the low limit", C::AlignBottoms, {{0, -32767, 20, 20}, {0, 0, 20, 32767}}, 0,
         {{0, -32767, 20, 20}, {0, -32767, 20, 32767}}},
        // Refused: nothing changes.
        {"one widget", C::AlignLefts, {{5, 5, 20, 20}}, 0, {{5, 5, 20, 20}}},
        {"current out of range", C::SameWidth, three, 3, three},
    };
    // For centres the other left is the current left plus the floor of half the width difference:
    // -21 + floor(3/2) = -20 and -21 + floor(-3/2) = -23. At the limits, a current right of -32747
    // would put a width-100 widget at -32847, so its left is held at -32767 and its right stops
    // short.
    for (const auto& c : cases)
        EXPECT_EQ(arranged(c.command, c.rects, c.current), c.after) << c.title;
}

// Sorting is by start with ties kept in the given order, so of equal starts the first given stays
// the outer one and of equal ends the last given does.
TEST(Arranged, DistributeKeepsTheOuterTwoAndEqualsTheGaps)
{
    using C = ArrangeCommand;
    // Across the whole range the span -32767..32777 is 65544; less widths 32787 that leaves 32757,
    // split 16379 then 16378, so the middle left is -32767 + 10 + 16379 = -16378.
    const struct {
        const char* title;
        ArrangeCommand command;
        std::vector<Rect> rects;
        std::vector<Rect> after;
    } cases[] = {
        // Free space 70 over three gaps: 24, 23, 23; the order follows
        // position, not the order given, and the current one plays no part.
        {"unsorted, remainder to the first gap", C::DistributeHorizontally,
         {{100, 1, 10, 5}, {0, 2, 10, 5}, {40, 3, 10, 5}, {70, 4, 10, 5}},
         {{100, 1, 10, 5}, {0, 2, 10, 5}, {34, 3, 10, 5}, {67, 4, 10, 5}}},
        {"ties at the start: the first given is the outer one", C::DistributeHorizontally,
         {{0, 0, 10, 5}, {0, 9, 10, 5}, {50, 0, 10, 5}}, {{0, 0, 10, 5}, {25, 9, 10, 5}, {50, 0, 10, 5}}},
        {"ties at the end: the last given is the outer one", C::DistributeHorizontally,
         {{0, 0, 10, 5}, {60, 9, 10, 5}, {60, 0, 10, 5}}, {{0, 0, 10, 5}, {30, 9, 10, 5}, {60, 0, 10, 5}}},
        {"all at one place", C::DistributeHorizontally, {{7, 0, 10, 5}, {7, 1, 10, 5}, {7, 2, 10, 5}},
         {{7, 0, 10, 5}, {7, 1, 10, 5}, {7, 2, 10, 5}}},
        // Free space -61 over two gaps: -30 then -31.
        {"negative gaps", C::DistributeHorizontally, {{0, 0, 50, 5}, {5, 0, 51, 5}, {40, 0, 50, 5}},
         {{0, 0, 50, 5}, {20, 0, 51, 5}, {40, 0, 50, 5}}},
        // Free space 40 over three gaps: 14, 13, 13.
        {"vertical, negative coordinates", C::DistributeVertically,
         {{0, -100, 5, 20}, {0, -10, 5, 30}, {0, -60, 5, 10}, {0, -40, 5, 20}},
         {{0, -100, 5, 20}, {0, -10, 5, 30}, {0, -66, 5, 10}, {0, -43, 5, 20}}},
        {"the middle held at the limit", C::DistributeHorizontally,
         {{32767, 0, 32767, 5}, {32767, 0, 10, 5}, {32767, 0, 10, 5}},
         {{32767, 0, 32767, 5}, {32767, 0, 10, 5}, {32767, 0, 10, 5}}},
        {"across the whole range", C::DistributeHorizontally,
         {{-32767, 0, 10, 5}, {0, 0, 32767, 5}, {32767, 0, 10, 5}},
         {{-32767, 0, 10, 5}, {-16378, 0, 32767, 5}, {32767, 0, 10, 5}}},
        {"fewer than three", C::DistributeHorizontally, {{0, 0, 10, 5}, {90, 0, 10, 5}},
         {{0, 0, 10, 5}, {90, 0, 10, 5}}},
    };
    // First case: lefts sort as 0, 40, 70, 100; the span 0..110 less widths 40 leaves 70, split
    // 24, 23, 23, giving lefts 34 and 67. With -61 the floor of -61/2 is -31 and the remainder 1
    // goes to the first gap, giving -30 and -31 and a middle left of 20.
    for (const auto& c : cases)
        EXPECT_EQ(arranged(c.command, c.rects, 0), c.after) << c.title;
}

// Anything below 2, zero and negatives included, becomes 2, and anything above 100 becomes 100,
// down to the int extremes.
TEST(GridSpacing, HeldToTwoToAHundred)
{
    const struct {
        int spacing;
        int held;
    } cases[] = {{intMin, 2}, {-5, 2}, {0, 2}, {1, 2}, {2, 2}, {8, 8}, {100, 100}, {101, 100}, {intMax, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(clampedGridSpacing(c.spacing), c.held) << c.spacing;
}

// Halves go toward the top-left (the smaller line); a line beyond the range
// gives way to the nearest inside it.
TEST(SnappedToGrid, NearestLineWithHalvesDown)
{
    // A spacing outside 2..100 is held before snapping: 5 on 0 snaps on 2 to 4, 7 on 1000 snaps on
    // 100 to 0, and -7 on -5 goes to -8 as a half.
    const struct {
        int coordinate;
        int spacing;
        int snapped;
    } cases[] = {
        {0, 8, 0}, {3, 8, 0}, {4, 8, 0}, {5, 8, 8}, {12, 8, 8}, {13, 8, 16},
        {-3, 8, 0}, {-4, 8, -8}, {-5, 8, -8}, {-11, 8, -8}, {-12, 8, -16},
        {1, 2, 0}, {3, 2, 2}, {-1, 2, -2}, {-3, 2, -4},
        {50, 100, 0}, {51, 100, 100}, {-50, 100, -100}, {-49, 100, 0},
        {32767, 8, 32760}, {-32767, 8, -32760}, {32767, 7, 32767}, {32767, 100, 32700}, {-32767, 100, -32700},
        {intMax, 8, 32760}, {intMin, 8, -32760},
        // The spacing is held to 2..100.
        {5, 0, 4}, {7, 1000, 0}, {-7, -5, -8},
    };
    // A half goes down on both sides of zero: 4 on 8 gives 0 and -4 gives -8. At the edge 32767 on
    // 8 would round up to 32768, past the range, so 32760 is expected; on 7 it is already a line
    // and stays; the int extremes give 32760 and -32760.
    for (const auto& c : cases)
        EXPECT_EQ(snappedToGrid(c.coordinate, c.spacing), c.snapped) << c.coordinate << " on " << c.spacing;
}

// Each coordinate snaps on its own: 13 goes up to 16 while -13 goes down to -16, and 149 and 151
// on 100 split to 100 and 200.
TEST(SnappedPoint, APlacedTopLeftLandsOnTheGrid)
{
    const struct {
        Point point;
        int spacing;
        Point snapped;
    } cases[] = {
        {{13, -13}, 8, {16, -16}},
        {{4, -4}, 8, {0, -8}},
        {{149, 151}, 100, {100, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snappedPoint(c.point, c.spacing), c.snapped) << c.point;
}

// The offset is the snapped dragged top-left minus the start: 13+10 = 23 snaps to 24, giving 11,
// and -21+10 = -11 snaps to -8, giving 13.
TEST(SnappedMoveOffset, TheDraggedTopLeftLandsOnTheGrid)
{
    const Rect start{13, -21, 72, 20};
    // dx and dy are the raw pointer travel; the offset, added to start, puts its top-left on a
    // line.
    const struct {
        Rect start;
        int dx;
        int dy;
        int spacing;
        Point offset;
    } cases[] = {
        {start, 0, 0, 8, {3, -3}},
        {start, 10, 10, 8, {11, 13}},
        {start, -26, 17, 8, {-29, 13}},
        {start, 0, 0, 2, {-1, -1}},
        {start, 40, 40, 100, {87, 21}},
        {{32760, -32760, 20, 20}, 100, -100, 8, {0, 0}},
        {start, intMax, intMin, 8, {32760 - 13, -32760 + 21}},
    };
    // A top-left at 32760 moved by 100 would snap past the range, so the offset is 0; with the int
    // extremes it reaches 32760 and -32760 exactly.
    for (const auto& c : cases)
        EXPECT_EQ(snappedMoveOffset(c.start, c.dx, c.dy, c.spacing), c.offset)
            << c.start << " by " << c.dx << ',' << c.dy << " on " << c.spacing;
}

// Each row names the dragged edges, the press-time bounds, the last accepted bounds and the
// travel; a side whose snapped length drops below the floor takes its value from last,
// independently of the other side.
TEST(SnappedDraggedBounds, FollowingEdgesOnTheGridAndTheFloorAfterSnapping)
{
    const Rect start{10, 10, 72, 20};  // right 82, bottom 30
    const struct {
        const char* title;
        DragEdges edges;
        Rect start;
        Rect last;
        // dx reaches only the left or right edge and dy only the top or bottom, which is why the
        // right-edge row's 99 changes nothing.
        int dx;
        int dy;
        int spacing;
        Rect bounds;
    } cases[] = {
        {"move", {.move = true}, start, start, 0, 0, 8, {8, 8, 72, 20}},
        {"move to negatives, a half up", {.move = true}, start, start, -30, -29, 8, {-24, -16, 72, 20}},
        {"right edge", {.right = true}, start, start, 3, 99, 8, {10, 10, 78, 20}},
        // Raw, the right edge at 36 gives 23 pixels; snapped to 32 it gives 19.
        {"right edge refused after snapping", {.right = true}, {13, 10, 72, 20}, {13, 10, 40, 20}, -49, 0, 8,
         {13, 10, 40, 20}},
        {"left edge", {.left = true}, start, start, -7, 50, 8, {0, 10, 82, 20}},
        // Raw, the left edge at 61 gives 21 pixels; snapped to 64 it gives 18.
        {"left edge refused after snapping", {.left = true}, start, {40, 10, 42, 20}, 51, 0, 8, {40, 10, 42, 20}},
        {"top edge refused after snapping", {.top = true}, {10, 10, 72, 40}, {10, 20, 72, 30}, 0, 19, 8,
         {10, 20, 72, 30}},
        {"top-left corner", {.left = true, .top = true}, start, start, -13, -13, 8, {0, 0, 82, 30}},
        {"bottom-right in negatives, a half up", {.right = true, .bottom = true}, {-37, -37, 50, 50},
         {-37, -37, 50, 50}, 4, -1, 8, {-37, -37, 53, 45}},
        {"one refused side, the other follows", {.right = true, .bottom = true}, start, start, -60, 25, 8,
         {10, 10, 72, 46}},
        {"spacing 100", {.right = true}, {0, 0, 72, 20}, {0, 0, 72, 20}, 0, 0, 100, {0, 0, 100, 20}},
        {"spacing 2: twenty would snap to nineteen", {.bottom = true}, {0, 1, 72, 20}, {0, 1, 72, 20}, 0, 0, 2,
         {0, 1, 72, 20}},
        {"spacing held to 2", {.move = true}, {11, 13, 20, 20}, {11, 13, 20, 20}, 0, 0, 0, {10, 12, 20, 20}},
        {"move held at the high limit", {.move = true}, {32760, 0, 20, 20}, {32760, 0, 20, 20}, 100, 0, 8,
         {32760, 0, 20, 20}},
        {"left edge held at the low limit", {.left = true}, {-32700, 0, 100, 20}, {-32700, 0, 100, 20}, -1000, 0, 8,
         {-32760, 0, 160, 20}},
        {"right edge held at the largest side", {.right = true}, {0, 0, 72, 20}, {0, 0, 72, 20}, intMax, 0, 8,
         {0, 0, 32760, 20}},
        {"left edge held at the largest side", {.left = true}, {32001, 0, 32767, 20}, {32001, 0, 32767, 20}, intMin, 0,
         8, {32008, 0, 32760, 20}},
        {"no line within reach", {.left = true}, {32767, 0, 32767, 20}, {32767, 0, 32767, 20}, -5, 0, 8,
         {32767, 0, 32767, 20}},
    };
    // Bottom-right in negatives: right 13+4 = 17 snaps to 16 for width 53, and bottom 13-1 = 12, a
    // half, goes down to 8 for height 45. With the right at 64768, a left of 32000 would make the
    // width 32768, past 32767, and the expected left is the next line, 32008, for width 32760.
    for (const auto& c : cases)
        EXPECT_EQ(snappedDraggedBounds(c.edges, c.start, c.last, c.dx, c.dy, c.spacing), c.bounds) << c.title;
}

// Every travel of every edge a press can drag: the edges that follow land on
// the grid and the others stay, or the side is refused and keeps the last
// accepted value; no side is ever shorter than the floor.
TEST(SnappedDraggedBounds, EveryTravelLandsOnTheGridOrIsRefused)
{
    // Starts that lie off the grid, one in negative coordinates, crossed with spacings 2, 8 and
    // 30.
    const Rect starts[] = {{13, -27, 72, 41}, {-3, 5, 20, 20}};
    const int spacings[] = {2, 8, 30};
    // A C++ remainder is 0 for any multiple, negative ones included, and nonzero otherwise, so the
    // check works below zero.
    const auto onGrid = [](std::int64_t v, int s) { return v % s == 0; };
    // b runs through all 16 combinations of the four flags handed to dragEdgesFor, none set
    // included.
    for (int b = 0; b < 16; ++b) {
        const DragEdges edges = dragEdgesFor({(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0});
        for (const Rect& start : starts)
            for (const int s : spacings)
                for (int dx = -90; dx <= 90; dx += 3)
                    for (int dy = -90; dy <= 90; dy += 5) {
                        const Rect r = snappedDraggedBounds(edges, start, start, dx, dy, s);
                        // The sums are taken in 64 bits so a left near the int maximum plus its
                        // width cannot overflow.
                        const std::int64_t right = std::int64_t{r.left} + r.width;
                        const std::int64_t bottom = std::int64_t{r.top} + r.height;
                        // start is also passed as the last accepted bounds, so a refused or
                        // unfollowed side must equal start exactly.
                        const bool acrossKept = r.left == start.left && r.width == start.width;
                        const bool downKept = r.top == start.top && r.height == start.height;
                        SCOPED_TRACE(testing::Message() << b << ' ' << start << ' ' << s << ' ' << dx << ',' << dy);
                        // A move keeps both sizes and lands the top-left on a line; the continue
                        // skips the edge and floor checks.
                        if (edges.move) {
                            EXPECT_TRUE(onGrid(r.left, s) && onGrid(r.top, s));
                            EXPECT_EQ(r.width, start.width);
                            EXPECT_EQ(r.height, start.height);
                            continue;
                        }
                        // With both left and right set only the left rule is checked; a following
                        // left edge must leave the right where it started.
                        if (edges.left)
                            EXPECT_TRUE(acrossKept || (onGrid(r.left, s) && right == start.left + start.width));
                        else if (edges.right)
                            EXPECT_TRUE(acrossKept || (onGrid(right, s) && r.left == start.left));
                        else
                            EXPECT_TRUE(acrossKept);
                        if (edges.top)
                            EXPECT_TRUE(downKept || (onGrid(r.top, s) && bottom == start.top + start.height));
                        else if (edges.bottom)
                            EXPECT_TRUE(downKept || (onGrid(bottom, s) && r.top == start.top));
                        else
                            EXPECT_TRUE(downKept);
                        // Accepted or refused, neither side may end below minimumDraggedSide.
                        EXPECT_GE(r.width, minimumDraggedSide);
                        EXPECT_GE(r.height, minimumDraggedSide);
                    }
    }
}

// Without snapping, a nudge moves or resizes every rectangle by one pixel; with it, the current
// rectangle's leading edge goes to the next line in the direction and that same delta goes to all
// the others, each held on its own.
TEST(Nudged, MovesAndResizesWithAndWithoutSnapping)
{
    using D = NudgeDirection;
    constexpr auto move = NudgeAction::Move;
    constexpr auto resize = NudgeAction::Resize;
    constexpr Snapping off{};
    constexpr Snapping grid{.on = true, .spacing = 8};
    const std::vector<Rect> two{{13, -13, 72, 40}, {-30, 40, 30, 20}};  // current right 85, bottom 27
    const struct {
        const char* title;
        std::vector<Rect> rects;
        // current picks the rectangle whose edge sets the snapped delta; past the end, snapping
        // changes nothing, while without snapping it is not needed.
        std::size_t current;
        NudgeDirection direction;
        NudgeAction action;
        Snapping snapping;
        std::vector<Rect> after;
    } cases[] = {
        {"one pixel right", two, 0, D::Right, move, off, {{14, -13, 72, 40}, {-29, 40, 30, 20}}},
        {"one pixel up", two, 1, D::Up, move, off, {{13, -14, 72, 40}, {-30, 39, 30, 20}}},
        {"to the next line right", two, 0, D::Right, move, grid, {{16, -13, 72, 40}, {-27, 40, 30, 20}}},
        {"to the next line left", two, 0, D::Left, move, grid, {{8, -13, 72, 40}, {-35, 40, 30, 20}}},
        {"down from a negative top", two, 0, D::Down, move, grid, {{13, -8, 72, 40}, {-30, 45, 30, 20}}},
        {"up from a negative top", two, 0, D::Up, move, grid, {{13, -16, 72, 40}, {-30, 37, 30, 20}}},
        {"the other one is the reference", two, 1, D::Up, move, grid, {{13, -21, 72, 40}, {-30, 32, 30, 20}}},
        {"on a line: a full step", {{16, 0, 20, 20}, {3, 0, 20, 20}}, 0, D::Left, move, grid,
         {{8, 0, 20, 20}, {-5, 0, 20, 20}}},
        {"spacing 2", two, 0, D::Right, move, {.on = true, .spacing = 2}, {{14, -13, 72, 40}, {-29, 40, 30, 20}}},
        {"held at the limit", {{32767, 0, 20, 20}, {0, 0, 20, 20}}, 0, D::Right, move, off,
         {{32767, 0, 20, 20}, {1, 0, 20, 20}}},
        {"one pixel wider", two, 0, D::Right, resize, off, {{13, -13, 73, 40}, {-30, 40, 31, 20}}},
        {"one pixel lower, twenty stays", two, 0, D::Up, resize, off, {{13, -13, 72, 39}, {-30, 40, 30, 20}}},
        {"wider to the next line", two, 0, D::Right, resize, grid, {{13, -13, 75, 40}, {-30, 40, 33, 20}}},
        {"narrower to the next line", two, 0, D::Left, resize, grid, {{13, -13, 67, 40}, {-30, 40, 25, 20}}},
        {"higher to the next line", two, 0, D::Down, resize, grid, {{13, -13, 72, 45}, {-30, 40, 30, 25}}},
        {"lower to the next line, the floor holds", two, 0, D::Up, resize, grid,
         {{13, -13, 72, 37}, {-30, 40, 30, 20}}},
        {"the current one keeps its side, the others follow", {{0, 0, 22, 20}, {0, 0, 40, 20}}, 0, D::Left, resize,
         grid, {{0, 0, 22, 20}, {0, 0, 34, 20}}},
        {"a full step of 100", {{0, 0, 100, 100}}, 0, D::Down, resize, {.on = true, .spacing = 100},
         {{0, 0, 100, 200}}},
        {"a short side grows", {{0, 0, 10, 10}}, 0, D::Right, resize, off, {{0, 0, 11, 10}}},
        {"a short side never shrinks", {{0, 0, 10, 10}}, 0, D::Left, resize, off, {{0, 0, 10, 10}}},
        {"the largest side", {{0, 0, 32767, 20}}, 0, D::Right, resize, off, {{0, 0, 32767, 20}}},
        {"snapping without a current one", two, 2, D::Right, move, grid, two},
        {"no current one needed without snapping", two, 2, D::Left, move, off,
         {{12, -13, 72, 40}, {-31, 40, 30, 20}}},
    };
    // Moving right on 8, left 13 goes to 16, a delta of 3 that takes -30 to -27; resizing up,
    // bottom 27 goes to 24, a delta of -3 giving heights 37 and 17, and 17 is held at 20. Resizing
    // left from width 22, the current right would go to 16, so the current keeps 22 while the
    // other goes from 40 to 34.
    for (const auto& c : cases)
        EXPECT_EQ(nudged(c.rects, c.current, c.direction, c.action, c.snapping), c.after) << c.title;
}

}  // namespace
