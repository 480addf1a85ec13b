// Where a press lands on a control, what it drags, and the bounds a drag
// gives.

#include "surface/drag_geometry.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

std::ostream& operator<<(std::ostream& out, const Bands& b)
{
    // Prints one letter per set side and a dash for each unset one, e.g. "L-R-" for left and
    // right.
    return out << (b.left ? "L" : "-") << (b.top ? "T" : "-") << (b.right ? "R" : "-") << (b.bottom ? "B" : "-");
}

namespace {

TEST(Bands, FirstThreeAndLastFivePixels)
{
    const struct {
        Size size;
        Point offset;
        Bands bands;
    } cases[] = {
        {{72, 20}, {0, 10}, {.left = true}},
        {{72, 20}, {2, 10}, {.left = true}},
        {{72, 20}, {3, 10}, {}},
        {{72, 20}, {66, 10}, {}},
        {{72, 20}, {67, 10}, {.right = true}},
        {{72, 20}, {71, 10}, {.right = true}},
        {{72, 20}, {30, 0}, {.top = true}},
        {{72, 20}, {30, 2}, {.top = true}},
        {{72, 20}, {30, 3}, {}},
        {{72, 20}, {30, 14}, {}},
        {{72, 20}, {30, 15}, {.bottom = true}},
        {{72, 20}, {0, 0}, {.left = true, .top = true}},
        {{72, 20}, {71, 19}, {.right = true, .bottom = true}},
        {{72, 20}, {1, 18}, {.left = true, .bottom = true}},
        {{72, 20}, {70, 1}, {.top = true, .right = true}},
        // Narrow and low controls: the bands overlap.
        {{6, 6}, {1, 1}, {.left = true, .top = true, .right = true, .bottom = true}},
        {{4, 20}, {2, 10}, {.left = true, .right = true}},
        {{72, 5}, {70, 4}, {.top = false, .right = true, .bottom = true}},
        {{72, 5}, {70, 1}, {.top = true, .right = true, .bottom = true}},
    };
    // For 6x6 at (1,1): 1<3 and 1>=6-5 on both axes, so all four bands are set. For 4 wide at x 2:
    // 2<3 and 2>=4-5, so both left and right are set.
    for (const auto& c : cases)
        EXPECT_EQ(bandsAt(c.size, c.offset), c.bands)
            << c.size.width << 'x' << c.size.height << " at " << c.offset.x << ',' << c.offset.y;
}

// Every combination of bands: the pointer shape and the edges a press drags.
// Where bands overlap the two follow different orders.
TEST(BandCombinations, PointerShapeAndDraggedEdges)
{
    using S = PointerShape;
    // Where bands overlap, shape and edges part ways. Left+right shows SizeWE and drags left.
    // Left+right+bottom shows SizeNESW but drags right and bottom. All four show SizeNWSE and drag
    // left and top.
    const struct {
        Bands bands;
        PointerShape shape;
        DragEdges edges;
    } cases[] = {
        {{}, S::Arrow, {.move = true}},
        {{.left = true}, S::SizeWE, {.left = true}},
        {{.top = true}, S::SizeNS, {.top = true}},
        {{.right = true}, S::SizeWE, {.right = true}},
        {{.bottom = true}, S::SizeNS, {.bottom = true}},
        {{.left = true, .top = true}, S::SizeNWSE, {.left = true, .top = true}},
        {{.left = true, .right = true}, S::SizeWE, {.left = true}},
        {{.left = true, .bottom = true}, S::SizeNESW, {.left = true, .bottom = true}},
        {{.top = true, .right = true}, S::SizeNESW, {.top = true, .right = true}},
        {{.top = true, .bottom = true}, S::SizeNS, {.top = true}},
        {{.right = true, .bottom = true}, S::SizeNWSE, {.right = true, .bottom = true}},
        {{.left = true, .top = true, .right = true}, S::SizeNWSE, {.left = true, .top = true}},
        {{.left = true, .top = true, .bottom = true}, S::SizeNWSE, {.left = true, .top = true}},
        {{.left = true, .right = true, .bottom = true}, S::SizeNESW, {.right = true, .bottom = true}},
        {{.top = true, .right = true, .bottom = true}, S::SizeNESW, {.top = true, .right = true}},
        {{.left = true, .top = true, .right = true, .bottom = true}, S::SizeNWSE, {.left = true, .top = true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pointerShapeFor(c.bands), c.shape) << c.bands;
        EXPECT_EQ(dragEdgesFor(c.bands), c.edges) << c.bands;
    }
}

TEST(DraggedBounds, PerEdgeWithTheTwentyPixelFloor)
{
    // The floor is 20. Moving the left edge in by 52 gives width 72-52=20, which is accepted; by
    // 53 it gives 19, which is refused and keeps the last bounds.
    const Rect start{10, 10, 72, 20};
    const struct {
        const char* title;
        DragEdges edges;
        Rect last;
        int dx;
        int dy;
        Rect bounds;
    } cases[] = {
        {"move", {.move = true}, start, -50, -60, {-40, -50, 72, 20}},
        {"move without limit", {.move = true}, start, 100000, 5, {100010, 15, 72, 20}},
        {"left out", {.left = true}, start, -30, 99, {-20, 10, 102, 20}},
        {"left in to the floor", {.left = true}, start, 52, 0, {62, 10, 20, 20}},
        {"left in past the floor", {.left = true}, start, 53, 0, start},
        {"right out", {.right = true}, start, 10, -99, {10, 10, 82, 20}},
        {"right in past the floor", {.right = true}, start, -53, 0, start},
        {"top up", {.top = true}, start, 7, -10, {10, 0, 72, 30}},
        {"top down past the floor", {.top = true}, start, 0, 5, start},
        {"bottom down", {.bottom = true}, start, 0, 30, {10, 10, 72, 50}},
        {"bottom up past the floor", {.bottom = true}, start, 0, -1, start},
        {"top-left up", {.left = true, .top = true}, start, 0, -10, {10, 0, 72, 30}},
        {"top-left down: width follows, height stays", {.left = true, .top = true}, start, -4, 6, {6, 10, 76, 20}},
        {"top-right", {.top = true, .right = true}, start, 8, -8, {10, 2, 80, 28}},
        {"bottom-right", {.right = true, .bottom = true}, start, -52, 40, {10, 10, 20, 60}},
        {"bottom-left", {.left = true, .bottom = true}, start, 60, 5, {10, 10, 72, 25}},
        // A refused side keeps the last accepted value, with its left or top.
        {"refused left keeps the last pass", {.left = true}, {0, 10, 82, 20}, 60, 0, {0, 10, 82, 20}},
        {"refused top keeps the last pass", {.left = true, .top = true}, {4, 7, 78, 23}, -5, 9, {5, 7, 77, 23}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draggedBounds(c.edges, start, c.last, c.dx, c.dy), c.bounds) << c.title;
}

// A side already shorter than the floor neither shrinks nor collapses; it
// grows once it reaches the floor.
TEST(DraggedBounds, ShortSidesNeverCollapse)
{
    // Width and height start at 10, below the floor. The right edge by -8 or +5 gives 2 or 15,
    // both refused. By +15 it gives 25, which is accepted. The bottom edge by +10 reaches exactly
    // 20.
    const Rect start{10, 10, 10, 10};
    const struct {
        DragEdges edges;
        int dx;
        int dy;
        Rect bounds;
    } cases[] = {
        {{.right = true}, -8, 0, start},
        {{.right = true}, 5, 0, start},
        {{.right = true}, 15, 0, {10, 10, 25, 10}},
        {{.left = true, .top = true}, 3, 3, start},
        {{.bottom = true}, 0, 10, {10, 10, 10, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draggedBounds(c.edges, start, start, c.dx, c.dy), c.bounds) << c.dx << ',' << c.dy;
}

TEST(DraggedBounds, ExtremeTravelStaysInRange)
{
    const Rect start{0, 0, 72, 20};
    // A move by the largest int from left 0 lands exactly on it without overflow.
    const Rect moved = draggedBounds({.move = true}, start, start, std::numeric_limits<int>::max(), -5);
    EXPECT_EQ(moved.left, std::numeric_limits<int>::max());
    // Moving the left edge by the smallest int puts left there. 72 minus that value exceeds int,
    // so the width is expected to stop at the largest int.
    const Rect widened = draggedBounds({.left = true}, start, start, std::numeric_limits<int>::min(), 0);
    EXPECT_EQ(widened.left, std::numeric_limits<int>::min());
    EXPECT_EQ(widened.width, std::numeric_limits<int>::max());
}

}  // namespace
