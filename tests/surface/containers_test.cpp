// Containers on the design page: placing into one, dragging in and out,
// moving, deleting, copying and pasting one with what it holds, and what the
// marks, the band and the edit commands make of components inside.

#include "document/component_tree.h"
#include "tests/design_invariants.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;
using Numbers = std::vector<std::int32_t>;

// A window large enough for a group box holding a frame, and room beside.
struct Containers : testing::Test {
    MemoryWorkbench bench;
    std::int32_t group = 0;
    std::int32_t frame = 0;

    void SetUp() override
    {
        bench.pickWindow();
        bench.type("宽度", "600");
        bench.type("高度", "400");
        group = bench.place(K::GroupBox, 20, 20);
        bench.pick(group);
        bench.type("宽度", "300");
        bench.type("高度", "200");
        frame = placeIn(K::Frame, group, {100, 40});
    }

    // Places a widget of the kind at a point of a container.
    std::int32_t placeIn(ComponentKind kind, std::int32_t container, Point at)
    {
        bench.chooseTool(toolIndex(kind));
        bench.click(bench.screenOf(container, at));
        return bench.document.createdCount();
    }
    // Pastes from the context menu opened at a point of the client area.
    void pasteAt(Point client)
    {
        bench.host.rightPressAt(bench.screen(client));
        bench.surface.run(EditCommand::Paste, true);
    }
    Rect shown(std::int32_t number) const { return absoluteBounds(bench.document, bench.record(number)); }
    void expectSound() { EXPECT_EQ(designInvariantFault(bench.surface, bench.host), ""); }
};

TEST_F(Containers, APlacedWidgetGoesIntoTheInnermostContainerUnderThePress)
{
    const std::int32_t button = placeIn(K::Button, frame, {10, 12});
    EXPECT_EQ(bench.record(frame).parent, group);
    EXPECT_EQ(bench.record(button).parent, frame);
    EXPECT_EQ(bench.record(button).bounds, (Rect{10, 12, 88, 32}));
    // Where the design window shows it: the origins of both containers added.
    EXPECT_EQ(shown(button), (Rect{20 + 100 + 10, 20 + 40 + 12, 88, 32}));
    EXPECT_EQ(bench.host.containerOf(bench.control(button)), bench.control(frame));
    EXPECT_EQ(bench.host.selectionMarks(), (std::vector<SelectionMark>{{shown(button), true}}));
    // A press on it is its own, not its container's.
    bench.clickOn(frame, {});
    bench.clickOn(button);
    EXPECT_EQ(bench.surface.entry(), button);
    expectSound();
}

TEST_F(Containers, DraggingInAndOutKeepsWhereItShowsAsOneStep)
{
    const std::int32_t label = bench.place(K::Label, 400, 300);
    const Rect before = shown(label);
    const std::size_t steps = bench.surface.history().undoCount();
    // Into the frame: the release over it decides, the pressed point moving
    // with the pointer.
    const Point grip = bench.screenOf(label, {8, 8});
    const Point overFrame = bench.screenOf(frame, {30, 30});
    bench.drag(grip, overFrame);
    const Point moved{overFrame.x - grip.x, overFrame.y - grip.y};
    EXPECT_EQ(bench.record(label).parent, frame);
    EXPECT_EQ(shown(label), (Rect{before.left + moved.x, before.top + moved.y, before.width, before.height}));
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    expectSound();
    // Out onto the bare window again.
    const Point back = bench.screen({450, 350});
    const Rect inside = shown(label);
    const Point from = bench.screenOf(label, {8, 8});
    bench.drag(from, back);
    EXPECT_EQ(bench.record(label).parent, 0);
    EXPECT_EQ(shown(label), (Rect{inside.left + back.x - from.x, inside.top + back.y - from.y, 72, 20}));
    expectSound();
    // Undone twice, it is back where it was, on the window.
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.record(label).parent, frame);
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.record(label).parent, 0);
    EXPECT_EQ(shown(label), before);
    expectSound();
}

TEST_F(Containers, AContainerNeverGoesIntoItselfOrWhatItHolds)
{
    // The group box dragged by a few pixels, released over its own frame,
    // stays on the window; the frame dragged within the group stays there.
    bench.drag(bench.screenOf(group, {5, 5}), bench.screenOf(frame, {20, 20}));
    EXPECT_EQ(bench.record(group).parent, 0);
    bench.drag(bench.screenOf(frame, {50, 50}), bench.screenOf(frame, {55, 52}));
    EXPECT_EQ(bench.record(frame).parent, group);
    expectSound();
}

TEST_F(Containers, MovingAContainerMovesWhatItHolds)
{
    const std::int32_t button = placeIn(K::Button, frame, {10, 12});
    const Rect inFrame = bench.record(button).bounds;
    const Rect was = shown(button);
    bench.drag(bench.screenOf(group, {150, 5}), bench.screenOf(group, {170, 35}));
    EXPECT_EQ(bench.record(button).bounds, inFrame);
    EXPECT_EQ(shown(button), (Rect{was.left + 20, was.top + 30, was.width, was.height}));
    // Selected together, the container and its contents move once.
    bench.run(EditCommand::SelectAll);
    bench.drag(bench.screenOf(button, {8, 8}), bench.screenOf(button, {18, 8}));
    EXPECT_EQ(bench.record(button).bounds, inFrame);
    EXPECT_EQ(shown(button).left, was.left + 30);
    expectSound();
}

TEST_F(Containers, DeletingAContainerTakesWhatItHoldsAndUndoGivesAllBack)
{
    const std::int32_t inner = placeIn(K::ListBox, frame, {5, 5});
    const std::int32_t beside = bench.place(K::Label, 400, 300);
    bench.clickOn(group);
    bench.host.pressKey(MemoryHost::Key::Delete);
    for (const std::int32_t number : {group, frame, inner})
        EXPECT_TRUE(bench.record(number).deleted) << number;
    EXPECT_FALSE(bench.record(beside).deleted);
    EXPECT_EQ(bench.surface.history().undoName(), "删除 分组框1");
    expectSound();
    ASSERT_TRUE(bench.surface.undo());
    for (const std::int32_t number : {group, frame, inner})
        EXPECT_FALSE(bench.record(number).deleted) << number;
    EXPECT_EQ(bench.record(inner).parent, frame);
    expectSound();
}

TEST_F(Containers, CopiesTakeWhatTheyHoldAndGoWhereTheyArePasted)
{
    const std::int32_t inner = placeIn(K::Scale, frame, {5, 5});
    bench.click(bench.screenOf(frame, {150, 90}));
    bench.run(EditCommand::Copy);
    const std::int32_t before = bench.document.createdCount();

    // Pasted at a free spot of the window: a new frame there holding a new
    // scale, placed as the original is in its frame.
    pasteAt({400, 250});
    ASSERT_EQ(bench.document.createdCount(), before + 2);
    const ComponentRecord& frameCopy = bench.record(before + 1);
    const ComponentRecord& scaleCopy = bench.record(before + 2);
    EXPECT_EQ(frameCopy.kind, K::Frame);
    EXPECT_EQ(frameCopy.parent, 0);
    EXPECT_EQ(frameCopy.bounds.left, 400);
    EXPECT_EQ(scaleCopy.parent, frameCopy.number);
    EXPECT_EQ(scaleCopy.bounds, bench.record(inner).bounds);
    EXPECT_EQ(bench.surface.selection().numbers, Numbers{frameCopy.number});
    expectSound();

    // Pasted at a point of the group box: into it.
    pasteAt({shown(group).left + 10, shown(group).top + 150});
    EXPECT_EQ(bench.record(bench.document.createdCount() - 1).parent, group);
    EXPECT_EQ(bench.record(bench.document.createdCount() - 1).bounds.left, 10);
    expectSound();

    // A copy made of the scale alone stays in the scale's frame.
    bench.clickOn(inner);
    bench.run(EditCommand::Duplicate);
    EXPECT_EQ(bench.record(bench.document.createdCount()).parent, frame);
    EXPECT_EQ(bench.record(bench.document.createdCount()).bounds.left, bench.record(inner).bounds.left + 10);
    expectSound();
}

TEST_F(Containers, TheBandAndTheArrangingCommandsGoByWhereComponentsShow)
{
    const std::int32_t inner = placeIn(K::Button, frame, {10, 10});
    const std::int32_t outside = bench.place(K::Button, 400, 300);
    // A band from the bare window across where the inner button shows
    // selects it with its containers, and not the button outside.
    const Rect at = shown(inner);
    bench.band({400, at.top + 4}, {at.left + 4, at.top + 8});
    EXPECT_EQ(bench.surface.selection().numbers, (Numbers{group, frame, inner}));
    // Lined up with the one outside, it comes to its left edge on the window.
    bench.clickOn(inner);
    bench.clickOn(outside, {.ctrl = true});
    bench.run(EditCommand::AlignLefts);
    EXPECT_EQ(shown(inner).left, 400);
    EXPECT_EQ(bench.record(inner).parent, frame);
    expectSound();
}

}  // namespace
