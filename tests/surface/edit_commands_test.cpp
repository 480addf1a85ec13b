// The edit commands on the design page: lining up, nudging, copy and paste,
// the grid, the context menu; each one undo step, undone and redone.

#include "properties/status_texts.h"
#include "document/vocabulary.h"
#include "tests/design_invariants.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;
using Numbers = std::vector<std::int32_t>;
using Rects = std::vector<Rect>;

constexpr Modifiers ctrl{.ctrl = true};

struct CommandBench {
    MemoryWorkbench bench;

    // Places components of the kind at the rectangles and selects them all,
    // the one at `current` current.
    Numbers placeSelected(const Rects& rects, std::size_t current, K kind = K::Button)
    {
        Numbers numbers;
        for (const Rect& r : rects) {
            numbers.push_back(bench.place(kind, r.left, r.top));
            bench.type("宽度", std::to_string(r.width));
            bench.type("高度", std::to_string(r.height));
        }
        bench.pickWindow();
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (i != current)
                bench.clickOn(numbers[i], ctrl);
        bench.clickOn(numbers[current], ctrl);
        return numbers;
    }
    Rects bounds(const Numbers& numbers) const
    {
        Rects rects;
        for (std::int32_t number : numbers)
            rects.push_back(bench.record(number).bounds);
        return rects;
    }
    // Runs the command; one step, undone to before and redone to after.
    void runAsOneStep(EditCommand command, const Numbers& numbers)
    {
        const Rects before = bounds(numbers);
        const std::size_t steps = bench.surface.history().undoCount();
        bench.run(command);
        const Rects after = bounds(numbers);
        EXPECT_EQ(bench.surface.history().undoCount(), steps + (after != before ? 1 : 0));
        EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
        if (after == before)
            return;
        bench.surface.undo();
        EXPECT_EQ(bounds(numbers), before);
        bench.surface.redo();
        EXPECT_EQ(bounds(numbers), after);
    }
};

struct Commands : CommandBench, testing::Test {};

// The geometry of each command has its own tables; here each command takes
// the selection as the design page has it, the current one the reference.
TEST_F(Commands, EachAlignAndDistributeCommandLinesUpTheSelection)
{
    const Rects start{{10, 10, 40, 20}, {100, 60, 60, 30}, {70, 130, 30, 40}};
    const struct {
        EditCommand command;
        Rects expected;
    } cases[] = {
        {EditCommand::AlignLefts, {{100, 10, 40, 20}, {100, 60, 60, 30}, {100, 130, 30, 40}}},
        {EditCommand::AlignRights, {{120, 10, 40, 20}, {100, 60, 60, 30}, {130, 130, 30, 40}}},
        {EditCommand::AlignTops, {{10, 60, 40, 20}, {100, 60, 60, 30}, {70, 60, 30, 40}}},
        {EditCommand::AlignBottoms, {{10, 70, 40, 20}, {100, 60, 60, 30}, {70, 50, 30, 40}}},
        {EditCommand::AlignHorizontalCentres, {{110, 10, 40, 20}, {100, 60, 60, 30}, {115, 130, 30, 40}}},
        {EditCommand::AlignVerticalCentres, {{10, 65, 40, 20}, {100, 60, 60, 30}, {70, 55, 30, 40}}},
        {EditCommand::SameWidth, {{10, 10, 60, 20}, {100, 60, 60, 30}, {70, 130, 60, 40}}},
        {EditCommand::SameHeight, {{10, 10, 40, 30}, {100, 60, 60, 30}, {70, 130, 30, 30}}},
        // The outer two kept, the one between them moved to make the gaps equal.
        {EditCommand::DistributeHorizontally, {{10, 10, 40, 20}, {100, 60, 60, 30}, {60, 130, 30, 40}}},
        {EditCommand::DistributeVertically, {{10, 10, 40, 20}, {100, 65, 60, 30}, {70, 130, 30, 40}}},
    };
    for (const auto& c : cases) {
        CommandBench run;
        const Numbers numbers = run.placeSelected(start, 1);
        run.runAsOneStep(c.command, numbers);
        EXPECT_EQ(run.bounds(numbers), c.expected) << rowOf(c.command).text;
        EXPECT_EQ(run.bench.surface.history().undoName().substr(0, rowOf(c.command).text.size()),
                  rowOf(c.command).text);
    }
}

TEST_F(Commands, LiningUpNeedsEnoughSelected)
{
    const Numbers two = placeSelected({{10, 10, 40, 20}, {100, 60, 60, 30}}, 0);
    EXPECT_TRUE(bench.surface.canRun(EditCommand::AlignLefts));
    EXPECT_FALSE(bench.surface.canRun(EditCommand::DistributeHorizontally));
    bench.clickOn(two[0]);
    EXPECT_FALSE(bench.surface.canRun(EditCommand::AlignLefts));
    EXPECT_TRUE(bench.surface.canRun(EditCommand::Copy));
    bench.pickWindow();
    EXPECT_FALSE(bench.surface.canRun(EditCommand::Copy));
    EXPECT_FALSE(bench.surface.canRun(EditCommand::Delete));
    EXPECT_TRUE(bench.surface.canRun(EditCommand::SelectAll));
}

// Ctrl+arrow moves by a pixel, Ctrl+Shift+arrow resizes; repeats of one way
// on one selection are one step, and one undo takes them all back.
TEST_F(Commands, NudgesMoveAndResizeAndRepeatsJoin)
{
    const Numbers numbers = placeSelected({{10, 10, 40, 20}, {100, 60, 60, 30}}, 0);
    const std::size_t steps = bench.surface.history().undoCount();
    bench.run(EditCommand::MoveRight);
    bench.run(EditCommand::MoveRight);
    bench.run(EditCommand::MoveRight);
    EXPECT_EQ(bounds(numbers), (Rects{{13, 10, 40, 20}, {103, 60, 60, 30}}));
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    bench.run(EditCommand::MoveDown);
    bench.run(EditCommand::Narrow);
    bench.run(EditCommand::Narrow);
    EXPECT_EQ(bounds(numbers), (Rects{{13, 11, 38, 20}, {103, 61, 58, 30}}));
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 3);
    EXPECT_EQ(bench.surface.history().undoName(), "调整大小 2 个组件");
    bench.surface.undo();
    bench.surface.undo();
    bench.surface.undo();
    EXPECT_EQ(bounds(numbers), (Rects{{10, 10, 40, 20}, {100, 60, 60, 30}}));
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");

    // Never below 20 pixels, as a drag.
    bench.surface.redo();
    for (int i = 0; i < 30; ++i)
        bench.run(EditCommand::Lower);
    EXPECT_EQ(bench.record(numbers[0]).bounds.height, 20);
    EXPECT_EQ(bench.record(numbers[1]).bounds.height, 20);
}

// With snapping on, placing, moving, band resizing and nudging land on the
// grid; off (as it starts), they land where the pointer is.
TEST_F(Commands, TheGridSnapsWhenAskedAndIsNoStep)
{
    EXPECT_FALSE(bench.surface.isChecked(EditCommand::SnapToGrid));
    EXPECT_FALSE(bench.surface.isChecked(EditCommand::ShowGrid));
    const std::size_t steps = bench.surface.history().undoCount();
    bench.run(EditCommand::ShowGrid);
    EXPECT_EQ(bench.host.gridSpacing(), 8);
    bench.run(EditCommand::SnapToGrid);
    EXPECT_EQ(bench.surface.history().undoCount(), steps);

    const std::int32_t button = bench.place(K::Button, 13, 21);
    EXPECT_EQ(bench.record(button).bounds, (Rect{16, 24, 88, 32}));
    bench.drag(bench.screenOf(button, {10, 10}), bench.screenOf(button, {23, 12}));
    EXPECT_EQ(bench.record(button).bounds, (Rect{32, 24, 88, 32}));
    const Rect at = bench.record(button).bounds;
    bench.drag(bench.screenOf(button, {at.width - 2, 10}), bench.screenOf(button, {at.width + 9, 10}));
    EXPECT_EQ(bench.record(button).bounds, (Rect{32, 24, 96, 32}));
    bench.run(EditCommand::MoveLeft);
    EXPECT_EQ(bench.record(button).bounds, (Rect{24, 24, 96, 32}));

    bench.surface.setGrid({.shown = false, .snap = false, .spacing = 8});
    EXPECT_EQ(bench.host.gridSpacing(), 0);
    const std::int32_t label = bench.place(K::Label, 13, 121);
    EXPECT_EQ(bench.record(label).bounds.left, 13);
}

// A copy is design file text; a paste adds copies with new numbers and the
// next free names, 10 pixels off and further while the spot is taken,
// selected, one step.
TEST_F(Commands, CopyAndPasteMakeNewComponentsBesideTheOld)
{
    const std::int32_t label = bench.place(K::Label, 20, 30);
    bench.type("标题", "用户名");
    bench.type("类名", "按钮2");  // a name another kind will want
    const std::int32_t button = bench.place(K::Button, 100, 30);
    bench.clickOn(label, ctrl);
    bench.run(EditCommand::Copy);
    EXPECT_NE(bench.host.clipboard.find("\"format\""), std::string::npos);

    const std::size_t steps = bench.surface.history().undoCount();
    bench.run(EditCommand::Paste);
    const Numbers pasted{3, 4};
    EXPECT_EQ(bench.selected(), pasted);
    EXPECT_EQ(bench.record(3).kind, K::Button);
    EXPECT_EQ(bench.record(3).name, "按钮3") << "按钮2 is in use";
    EXPECT_EQ(bench.record(4).name, "标签2");
    EXPECT_EQ(bench.record(4).caption, "用户名");
    EXPECT_EQ(bench.record(3).bounds.left, 110);
    EXPECT_EQ(bench.record(4).bounds, (Rect{30, 40, 72, 20}));
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    EXPECT_EQ(bench.surface.history().undoName(), "粘贴 2 个组件");

    // Again: 10 further, since the first copies sit 10 off.
    bench.run(EditCommand::Paste);
    EXPECT_EQ(bench.record(6).bounds, (Rect{40, 50, 72, 20}));
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");

    bench.surface.undo();
    bench.surface.undo();
    EXPECT_TRUE(bench.record(3).deleted);
    EXPECT_EQ(bench.selected(), (Numbers{button, label}));
    bench.surface.redo();
    EXPECT_FALSE(bench.record(3).deleted);
    EXPECT_EQ(bench.selected(), pasted);
}

// Paste keeps one radio button checked at most: the design's own.
TEST_F(Commands, PasteKeepsTheRadioGroup)
{
    const std::int32_t radio = bench.place(K::RadioButton, 20, 30);
    bench.type("是否选中", "真");
    bench.run(EditCommand::Copy);
    bench.run(EditCommand::Paste);
    EXPECT_EQ(bench.record(radio).checked, vocabulary::yes);
    EXPECT_EQ(bench.record(2).checked, vocabulary::no);

    bench.type("是否选中", "真");  // the copy takes the mark
    bench.clickOn(radio);
    bench.host.pressKey(MemoryHost::Key::Other);  // and the original goes
    bench.run(EditCommand::Paste);
    EXPECT_EQ(bench.record(3).checked, vocabulary::no) << "the copy's mark stays";
    EXPECT_EQ(bench.record(2).checked, vocabulary::yes);
}

// Text that is no design pastes nothing and says so; any design file text
// pastes, from a text editor as well.
TEST_F(Commands, APasteOfOtherTextSaysSoAndChangesNothing)
{
    for (const char* text : {"", "hello", "{\"format\": 1, \"window\": {}, \"components\": []}",
                             "{\"format\": 1, \"components\": [{\"kind\": \"钟表\"}]}"}) {
        bench.host.clipboard = text;
        bench.run(EditCommand::Paste);
        EXPECT_EQ(bench.document.createdCount(), 0) << text;
        if (*text)
            EXPECT_EQ(bench.host.statusText(), nothingToPasteHint) << text;
    }
    EXPECT_FALSE(bench.surface.history().canUndo());
    bench.host.clipboard = R"({"format": 1, "components": [{"kind": "复选框", "left": 5, "top": 6}]})";
    bench.run(EditCommand::Paste);
    EXPECT_EQ(bench.record(1).name, "复选框1");
    EXPECT_EQ(bench.record(1).bounds.left, 15);
}

// Cut copies and deletes; duplicate copies beside without the clipboard.
TEST_F(Commands, CutAndDuplicate)
{
    const std::int32_t box = bench.place(K::EditBox, 20, 30);
    bench.host.clipboard = "kept";
    bench.run(EditCommand::Duplicate);
    EXPECT_EQ(bench.host.clipboard, "kept");
    EXPECT_EQ(bench.record(2).bounds.left, 30);
    EXPECT_EQ(bench.surface.history().undoName(), "创建副本 编辑框2");
    bench.run(EditCommand::Cut);
    EXPECT_TRUE(bench.record(2).deleted);
    EXPECT_EQ(bench.surface.history().undoName(), "剪切 编辑框2");
    bench.clickOn(box);
    bench.run(EditCommand::Paste);
    EXPECT_EQ(bench.record(3).name, "编辑框3");
    EXPECT_EQ(bench.record(3).bounds.left, 40) << "its old spot is free, but 10 off it is the first copy's";
}

// The right button opens the menu; on a component outside the selection it
// selects it first; a paste from the menu lands where the menu was opened.
TEST_F(Commands, TheContextMenuActsWhereItWasOpened)
{
    const std::int32_t label = bench.place(K::Label, 20, 30);
    const std::int32_t button = bench.place(K::Button, 100, 30);
    bench.clickOn(label);
    bench.host.rightPressAt(bench.screenOf(button, {5, 5}));
    EXPECT_EQ(bench.host.contextMenuAt, bench.screenOf(button, {5, 5}));
    EXPECT_EQ(bench.selected(), (Numbers{button}));
    bench.clickOn(label, ctrl);
    bench.host.rightPressAt(bench.screenOf(button, {5, 5}));
    EXPECT_EQ(bench.selected(), (Numbers{button, label})) << "inside the selection it stays";
    bench.surface.run(EditCommand::Copy, true);
    bench.host.rightPressAt(bench.screen({200, 150}));
    bench.surface.run(EditCommand::Paste, true);
    EXPECT_EQ(bench.record(3).bounds.left, 280) << "the button's layout beside the label kept";
    EXPECT_EQ(bench.record(4).bounds.left, 200);
    EXPECT_EQ(bench.record(4).bounds.top, 150);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

}  // namespace
