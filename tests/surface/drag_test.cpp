// Dragging design controls with the mouse: pressed, moved, held and released
// at screen points on the in-memory host, through its hit test.

#include "tests/design_invariants.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"
#include "tests/support/value_printers.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

struct Dragging : testing::Test {
    // Presses at an offset from the component's top-left corner.
    void pressOn(std::int32_t number, Point offset)
    {
        pointer = bench.screenOf(number, offset);
        bench.host.pressAt(pointer);
    }
    void moveBy(int dx, int dy)
    {
        pointer = {pointer.x + dx, pointer.y + dy};
        bench.host.moveTo(pointer);
    }
    void release() { bench.host.releaseAt(pointer); }
    Rect bounds(std::int32_t number) const { return bench.host.bounds(bench.control(number)); }

    MemoryWorkbench bench;
    Point pointer;
};

TEST_F(Dragging, LeftEdgeOfAButton)
{
    const std::int32_t button = bench.place(K::Button, 50, 60);
    pressOn(button, {1, 16});
    moveBy(-30, 0);
    EXPECT_EQ(bounds(button), (Rect{20, 60, 118, 32}));
    // Each pass refreshes the sheet.
    EXPECT_EQ(bench.value("左边"), "20");
    EXPECT_EQ(bench.value("宽度"), "118");
}

TEST_F(Dragging, TopLeftCornerOfALabelUp)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    pressOn(label, {0, 0});
    moveBy(0, -10);
    EXPECT_EQ(bounds(label), (Rect{50, 50, 72, 30}));
}

TEST_F(Dragging, TopLeftCornerOfALabelDown)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    pressOn(label, {0, 0});
    // Down past the floor: the height stays, the width follows.
    moveBy(-4, 6);
    EXPECT_EQ(bounds(label), (Rect{46, 60, 76, 20}));
    moveBy(-6, 30);
    EXPECT_EQ(bounds(label), (Rect{40, 60, 82, 20}));
    // Back up: the height follows again.
    moveBy(0, -46);
    EXPECT_EQ(bounds(label), (Rect{40, 50, 82, 30}));
}

// Every kind moves by its middle; the drag is no selection for the kinds
// that wait for a click, until the release lands on them.
TEST_F(Dragging, EveryKindMovesByItsMiddle)
{
    for (ComponentKind kind : allComponentKinds) {
        const std::int32_t number = bench.place(kind, 100, 100);
        bench.pickWindow();
        pressOn(number, {10, 10});
        moveBy(15, -20);
        EXPECT_EQ(bounds(number).left, 115) << kindTitle(kind);
        EXPECT_EQ(bounds(number).top, 80) << kindTitle(kind);
        release();
        EXPECT_EQ(bench.surface.entry(), number) << kindTitle(kind);
        EXPECT_EQ(bench.record(number).bounds, bounds(number)) << kindTitle(kind);
        bench.host.pressKey(kind == K::Label ? MemoryHost::Key::Delete : MemoryHost::Key::Other);  // out of the next one's way
    }
}

// A move has no limit: a widget may leave the client area, where presses no
// longer reach it.
TEST_F(Dragging, MovingPastTheWindowsEdges)
{
    const std::int32_t box = bench.place(K::EditBox, 50, 60);
    pressOn(box, {60, 10});
    moveBy(-100, 25);
    moveBy(-100, 25);
    EXPECT_EQ(bounds(box), (Rect{-150, 110, 120, 20}));
    moveBy(600, 0);
    EXPECT_EQ(bounds(box), (Rect{450, 110, 120, 20}));
    release();
    EXPECT_EQ(bench.surface.drag().what, DragState::What::Nothing);

    // Where it lies now is the frame and the grey box beyond.
    pointer = bench.screenOf(box, {10, 10});
    bench.host.pressAt(pointer);
    moveBy(-300, 0);
    release();
    EXPECT_EQ(bounds(box), (Rect{450, 110, 120, 20}));
}

// Held reports repeat the pass at the last reported pointer.
TEST_F(Dragging, HeldReportsKeepTheLastPointer)
{
    const std::int32_t check = bench.place(K::CheckBox, 50, 60);
    pressOn(check, {30, 10});
    moveBy(7, 0);
    bench.host.hold();
    bench.host.hold();
    EXPECT_EQ(bounds(check).left, 57);
    EXPECT_EQ(bench.value("左边"), "57");
}

TEST_F(Dragging, ReleaseEndsItAtOnce)
{
    const std::int32_t radio = bench.place(K::RadioButton, 50, 60);
    pressOn(radio, {30, 10});
    moveBy(5, 5);
    release();
    moveBy(40, 40);
    bench.host.hold();
    EXPECT_EQ(bounds(radio), (Rect{55, 65, 64, 20}));
}

// A press elsewhere moves nothing: on a free spot it draws a rubber band.
TEST_F(Dragging, StartsOnlyOnAPressOverALiveControl)
{
    const std::int32_t button = bench.place(K::Button, 50, 60);
    const std::int32_t gone = bench.place(K::Label, 50, 150);
    bench.host.pressKey(MemoryHost::Key::Delete);
    ASSERT_TRUE(bench.record(gone).deleted);
    const Rect goneBounds = bench.record(gone).bounds;

    enum class Input { Hold, Release, Press };
    const struct {
        const char* title;
        Input input;
        Point at;
    } cases[] = {
        {"held without a press", Input::Hold, bench.screenOf(button, {40, 10})},
        {"released without a press", Input::Release, bench.screenOf(button, {40, 10})},
        {"free spot", Input::Press, bench.screen({250, 20})},
        {"deleted", Input::Press, bench.screenOf(gone, {40, 10})},
    };
    for (const auto& c : cases) {
        pointer = c.at;
        if (c.input == Input::Hold)
            bench.host.hold();
        else if (c.input == Input::Release)
            bench.host.releaseAt(pointer);
        else
            bench.host.pressAt(pointer);
        EXPECT_NE(bench.surface.drag().what, DragState::What::Components) << c.title;
        moveBy(20, 20);
        bench.host.hold();
        release();
        EXPECT_EQ(bounds(button), (Rect{50, 60, 88, 32})) << c.title;
        EXPECT_EQ(bench.record(gone).bounds, goneBounds) << c.title;
    }
}

// A drag is one undo step from the press to the release, however many
// passes it ran; a press that moved nothing is none.
TEST_F(Dragging, OneUndoStepPerDragAndNoneForAClick)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    const std::int32_t button = bench.place(K::Button, 200, 60);
    const std::size_t steps = bench.surface.history().undoCount();
    pressOn(button, {40, 10});
    moveBy(30, 0);
    moveBy(-30, 0);  // back where it was
    release();
    EXPECT_EQ(bench.surface.history().undoCount(), steps);

    bench.clickOn(label);
    pressOn(button, {86, 30});  // the bottom-right corner
    for (int i = 0; i < 10; ++i) {
        moveBy(3, 1);
        bench.host.hold();
    }
    release();
    EXPECT_EQ(bounds(button), (Rect{200, 60, 118, 42}));
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bounds(button), (Rect{200, 60, 88, 32}));
    // The view before the press: the label, bordered.
    EXPECT_EQ(bench.surface.entry(), label);
    EXPECT_EQ(bench.surface.borderedLabel(), label);
    ASSERT_TRUE(bench.surface.redo());
    EXPECT_EQ(bounds(button), (Rect{200, 60, 118, 42}));
    EXPECT_EQ(bench.surface.entry(), button);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

// Nothing is undone or redone while the button is held: the drag would go on
// from a design that is no longer there.
TEST_F(Dragging, NoUndoWhileDragging)
{
    const std::int32_t button = bench.place(K::Button, 50, 60);
    pressOn(button, {40, 10});
    moveBy(10, 0);
    EXPECT_FALSE(bench.surface.undo());
    EXPECT_FALSE(bench.surface.redo());
    moveBy(10, 0);
    release();
    EXPECT_EQ(bounds(button).left, 70);
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bounds(button).left, 50);
}

// A new design while the button is held ends the drag with the old design:
// the next moves reach no component of the new one, and its changes go on
// being undoable steps.
TEST_F(Dragging, ANewDesignEndsTheDrag)
{
    const std::int32_t button = bench.place(K::Button, 50, 60);
    pressOn(button, {10, 10});
    moveBy(5, 5);
    bench.surface.replaceDesign([](DesignDocument& document) { document.addComponent(K::Label); });
    ASSERT_EQ(bench.record(1).kind, K::Label);
    moveBy(100, 50);
    bench.host.hold();
    release();
    EXPECT_EQ(bench.record(1).bounds, (Rect{0, 0, 72, 20}));
    EXPECT_FALSE(bench.surface.history().canUndo());

    const std::int32_t placed = bench.place(K::EditBox, 200, 100);
    EXPECT_FALSE(bench.surface.history().inStep());
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_TRUE(bench.record(placed).deleted);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

// Hovering over a live control shows what a press there would drag; off
// the controls the arrow.
TEST_F(Dragging, HoverShapeAcrossALabel)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    const struct {
        int x;
        int y;
        PointerShape shape;
    } cases[] = {
        {0, 10, PointerShape::SizeWE},   {2, 10, PointerShape::SizeWE},    {3, 10, PointerShape::Arrow},
        {66, 10, PointerShape::Arrow},   {67, 10, PointerShape::SizeWE},   {71, 10, PointerShape::SizeWE},
        {30, 0, PointerShape::SizeNS},   {30, 19, PointerShape::SizeNS},   {30, 10, PointerShape::Arrow},
        {0, 0, PointerShape::SizeNWSE},  {71, 19, PointerShape::SizeNWSE}, {0, 19, PointerShape::SizeNESW},
        {71, 0, PointerShape::SizeNESW}, {-1, 10, PointerShape::Arrow},    {30, 20, PointerShape::Arrow},
    };
    for (const auto& c : cases) {
        bench.host.moveTo(bench.screenOf(label, {c.x, c.y}));
        EXPECT_EQ(bench.host.pointerShape(), c.shape) << c.x << ',' << c.y;
    }
}

TEST_F(Dragging, HoverOverADeletedControlShowsTheArrow)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    bench.host.moveTo(bench.screenOf(label, {0, 10}));
    ASSERT_EQ(bench.host.pointerShape(), PointerShape::SizeWE);
    bench.host.pressKey(MemoryHost::Key::Delete);
    bench.host.moveTo(bench.screenOf(label, {1, 10}));
    EXPECT_EQ(bench.host.pointerShape(), PointerShape::Arrow);
}

// While a drag runs the shape stays as it was at the press.
TEST_F(Dragging, NoHoverWhileDragging)
{
    const std::int32_t label = bench.place(K::Label, 50, 60);
    bench.host.moveTo(bench.screenOf(label, {0, 10}));
    pressOn(label, {0, 10});
    moveBy(-30, -5);
    moveBy(0, 40);
    EXPECT_EQ(bench.host.pointerShape(), PointerShape::SizeWE);
    EXPECT_EQ(bounds(label), (Rect{20, 60, 102, 20}));
}

// With a placing tool armed, a press on a control drags it as the pointer
// tool would, and the tool stays armed.
TEST_F(Dragging, APlacingToolDragsControlsToo)
{
    const std::int32_t button = bench.place(K::Button, 50, 60);
    bench.chooseTool(toolIndex(K::CheckBox));
    pressOn(button, {40, 10});
    moveBy(0, 50);
    release();
    EXPECT_EQ(bounds(button), (Rect{50, 110, 88, 32}));
    EXPECT_EQ(bench.document.createdCount(), 1);
    EXPECT_EQ(bench.surface.tool(), toolIndex(K::CheckBox));
}

}  // namespace
