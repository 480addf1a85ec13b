// Resizing the design window by dragging its frame: the right edge, the
// bottom edge or the corner between them, pressed and dragged on the
// in-memory host. The client area follows the pointer within 0 and 32767;
// each press-to-release that changed it is one undo step.

#include "tests/design_invariants.h"
#include "tests/support/memory_workbench.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Names the three grips a frame drag can start from; framePoint turns each one into a screen point
// that the workbench reports for the current frame.
enum class Edge { Right, Bottom, Corner };

Point framePoint(const MemoryWorkbench& bench, Edge edge)
{
    // Corner breaks out of the switch and reaches the return after it, so every enumerator yields
    // a point and control never runs off the end of a value-returning function.
    switch (edge) {
    case Edge::Right:
        return bench.frameRight();
    case Edge::Bottom:
        return bench.frameBottom();
    case Edge::Corner:
        break;
    }
    return bench.frameCorner();
}

// Presses the edge, moves along the offsets from the press, releases.
void dragFrame(MemoryWorkbench& bench, Edge edge, const std::vector<Point>& path)
{
    // Each offset in path counts from this press point, not from the previous move, so {{0, -500},
    // {0, -200}} ends 200 pixels above the press, not 700.
    const Point pressed = framePoint(bench, edge);
    bench.host.pressAt(pressed);
    // Starting at the press means an empty path releases where it pressed, which is the press that
    // moves nothing.
    Point at = pressed;
    for (const Point offset : path) {
        at = {pressed.x + offset.x, pressed.y + offset.y};
        bench.host.moveTo(at);
        bench.host.hold();
    }
    // The release comes at the last point moved to, so the final offset sets the size that is
    // kept.
    bench.host.releaseAt(at);
}

TEST(WindowFrame, EdgesFollowThePointerWithinTheLimits)
{
    // Every case starts from a fresh 340 by 220 client. Along the right edge only x counts, so
    // {60, 25} gives width 400. Along the bottom only y counts, so {13, -20} gives height 200. A
    // corner takes both offsets. A size is clamped to 0..32767 from the pointer's position at each
    // move, not added up pass by pass: 220 - 500 clamps to 0, then 220 - 200 gives 20.
    const struct {
        const char* title;
        Edge edge;
        std::vector<Point> path;
        Size client;
    } cases[] = {
        {"right edge out", Edge::Right, {{10, 0}, {60, 25}}, {400, 220}},
        {"bottom edge in", Edge::Bottom, {{13, -20}}, {340, 200}},
        {"corner", Edge::Corner, {{-40, 30}}, {300, 250}},
        {"right edge past the left one", Edge::Right, {{-400, 0}}, {0, 220}},
        {"corner past the largest window", Edge::Corner, {{40000, 99999}}, {32767, 32767}},
        {"back from the floor", Edge::Bottom, {{0, -500}, {0, -200}}, {340, 20}},
        {"back from the ceiling", Edge::Right, {{40000, 0}, {100, 0}}, {440, 220}},
    };
    // A new bench per case keeps each case from starting at the size the one before it left.
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        dragFrame(bench, c.edge, c.path);
        EXPECT_EQ(bench.document.window().clientSize, c.client) << c.title;
        EXPECT_EQ(bench.host.designWindowClientSize(), c.client) << c.title;
        EXPECT_EQ(bench.value("宽度"), std::to_string(c.client.width)) << c.title;
        EXPECT_EQ(bench.value("高度"), std::to_string(c.client.height)) << c.title;
        // However many moves a drag has, the whole press-to-release is recorded as a single undo
        // step.
        EXPECT_EQ(bench.surface.history().undoCount(), 1u) << c.title;
        EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "") << c.title;
    }
}

// The sheet follows each pass when it shows the window; another entry stays
// shown, and the resize does not select the window.
TEST(WindowFrame, TheSheetFollowsWhenItShowsTheWindow)
{
    // The sheet is read while the button is still down: 340 + 5 and 220 + 7 already show before
    // any release.
    MemoryWorkbench bench;
    const Point pressed = bench.frameCorner();
    bench.host.pressAt(pressed);
    bench.host.moveTo({pressed.x + 5, pressed.y + 7});
    EXPECT_EQ(bench.value("宽度"), "345");
    EXPECT_EQ(bench.value("高度"), "227");
    bench.host.releaseAt({pressed.x + 5, pressed.y + 7});

    // Placing the button makes it the current entry, so the next drag resizes the window while the
    // sheet keeps showing the button's rows.
    const std::int32_t button = bench.place(ComponentKind::Button);
    dragFrame(bench, Edge::Right, {{20, 0}});
    EXPECT_EQ(bench.document.window().clientSize, (Size{365, 227}));
    EXPECT_EQ(bench.surface.entry(), button);
    EXPECT_EQ(bench.value("类名"), "按钮1");
}

// An empty path, a path that comes back to its press point and a click on the title bar all leave
// the size as it was, so none of them adds a step.
TEST(WindowFrame, EachResizeIsOneStepAndAPressThatMovedNothingNone)
{
    MemoryWorkbench bench;
    dragFrame(bench, Edge::Right, {});
    dragFrame(bench, Edge::Corner, {{30, 30}, {0, 0}});
    bench.click(bench.screen({100, -10}));  // the title bar
    EXPECT_FALSE(bench.surface.history().canUndo());

    // The right drag ends 30 pixels out (340 to 370) and the bottom drag 40 down (220 to 260).
    // Undo reverses them in turn: first 370 by 220, then 340 by 220.
    dragFrame(bench, Edge::Right, {{1, 0}, {2, 0}, {30, 0}});
    dragFrame(bench, Edge::Bottom, {{0, 5}, {0, 40}});
    EXPECT_EQ(bench.surface.history().undoCount(), 2u);
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.document.window().clientSize, (Size{370, 220}));
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.host.designWindowClientSize(), (Size{340, 220}));
    EXPECT_EQ(bench.value("宽度"), "340");
    ASSERT_TRUE(bench.surface.redo());
    ASSERT_TRUE(bench.surface.redo());
    EXPECT_EQ(bench.host.designWindowClientSize(), (Size{370, 260}));
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

// Moves after the release, even held ones, no longer resize: the width stays at 340 + 10.
TEST(WindowFrame, TheReleaseEndsTheResize)
{
    MemoryWorkbench bench;
    const Point pressed = bench.frameRight();
    bench.host.pressAt(pressed);
    bench.host.moveTo({pressed.x + 10, pressed.y});
    bench.host.releaseAt({pressed.x + 10, pressed.y});
    bench.host.moveTo({pressed.x + 50, pressed.y});
    bench.host.hold();
    EXPECT_EQ(bench.document.window().clientSize, (Size{350, 220}));
}

}  // namespace
