// Selecting several components: presses with Ctrl and Shift, the rubber
// band, select all; the marks that show them; moving them together; the
// sheet and the event list for several; the Delete key.

#include "document/vocabulary.h"
#include "tests/design_invariants.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;
using Numbers = std::vector<std::int32_t>;

constexpr Modifiers ctrl{.ctrl = true};
constexpr Modifiers shift{.shift = true};

// Three of a row, a label, a button and an edit box, with room between them.
struct Row : testing::Test {
    MemoryWorkbench bench;
    std::int32_t label = bench.place(K::Label, 10, 10);
    std::int32_t button = bench.place(K::Button, 100, 10);
    std::int32_t box = bench.place(K::EditBox, 200, 10);

    void expectSound() { EXPECT_EQ(designInvariantFault(bench.surface, bench.host), ""); }
};

TEST_F(Row, PressesWithCtrlAndShiftAddAndToggle)
{
    const struct {
        const char* title;
        std::vector<std::pair<std::int32_t Row::*, Modifiers>> clicks;
        std::vector<std::int32_t Row::*> selected;
        std::int32_t Row::*current;
    } cases[] = {
        {"a press selects alone", {{&Row::label, ctrl}, {&Row::button, {}}}, {&Row::button}, &Row::button},
        {"ctrl adds", {{&Row::label, {}}, {&Row::button, ctrl}}, {&Row::label, &Row::button}, &Row::button},
        {"ctrl again takes out", {{&Row::label, {}}, {&Row::button, ctrl}, {&Row::button, ctrl}}, {&Row::label},
         &Row::label},
        {"shift adds and never takes out",
         {{&Row::label, {}}, {&Row::box, shift}, {&Row::box, shift}},
         {&Row::label, &Row::box},
         &Row::box},
        {"the current one taken out: the last before it",
         {{&Row::box, {}}, {&Row::label, ctrl}, {&Row::button, ctrl}, {&Row::button, ctrl}},
         {&Row::box, &Row::label},
         &Row::label},
    };
    for (const auto& c : cases) {
        bench.pickWindow();
        for (const auto& [which, modifiers] : c.clicks)
            bench.clickOn(this->*which, modifiers);
        Numbers expected;
        for (const auto which : c.selected)
            expected.push_back(this->*which);
        EXPECT_EQ(bench.selected(), expected) << c.title;
        EXPECT_EQ(bench.surface.entry(), this->*c.current) << c.title;
        expectSound();
    }
}

// Every selected component shows a mark, the current one its own; the label
// carries its border as the current one, as it always has.
TEST_F(Row, MarksShowTheSelectionAndTheCurrentOne)
{
    bench.clickOn(button);
    ASSERT_EQ(bench.host.selectionMarks().size(), 1u);
    EXPECT_EQ(bench.host.selectionMarks()[0], (SelectionMark{bench.record(button).bounds, true}));
    bench.clickOn(label, ctrl);
    EXPECT_EQ(bench.host.selectionMarks(),
              (std::vector<SelectionMark>{{bench.record(button).bounds, false}, {bench.record(label).bounds, true}}));
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::SingleLine);
    bench.pickWindow();
    EXPECT_TRUE(bench.host.selectionMarks().empty());
    expectSound();
}

// A band selects every component it touches; the press alone shows the
// window; with Ctrl or Shift the band adds to the selection.
TEST_F(Row, ARubberBandSelectsWhatItTouches)
{
    bench.band({5, 60}, {150, 15});  // from below, over the label and the button's corner
    EXPECT_EQ(bench.selected(), (Numbers{label, button}));
    EXPECT_FALSE(bench.host.rubberBand().has_value()) << "the band goes with the release";

    bench.band({300, 100}, {302, 101});  // too short for a band: the press alone
    EXPECT_EQ(bench.surface.entry(), 0);
    EXPECT_TRUE(bench.selected().empty());

    bench.clickOn(box);
    bench.band({5, 5}, {50, 50}, shift);
    EXPECT_EQ(bench.selected(), (Numbers{box, label}));

    bench.band({250, 100}, {330, 150});  // touches nothing
    EXPECT_EQ(bench.surface.entry(), 0);
    expectSound();

    // One touched is selected alone, as its press would.
    bench.band({5, 5}, {20, 20});
    EXPECT_EQ(bench.selected(), (Numbers{label}));
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::SingleLine);
}

TEST_F(Row, TheBandShowsWhileItIsDrawn)
{
    bench.host.pressAt(bench.screen({300, 100}));
    bench.host.moveTo(bench.screen({302, 102}));
    EXPECT_FALSE(bench.host.rubberBand().has_value()) << "not yet past a few pixels";
    bench.host.moveTo(bench.screen({250, 5}));
    EXPECT_EQ(bench.host.rubberBand(), (Rect{250, 5, 50, 95}));
    bench.host.releaseAt(bench.screen({250, 5}));
    EXPECT_FALSE(bench.host.rubberBand().has_value());
    EXPECT_EQ(bench.selected(), (Numbers{box}));
}

TEST_F(Row, SelectAllTakesEveryShownComponent)
{
    bench.clickOn(button);
    bench.host.pressKey(MemoryHost::Key::Other);  // the button goes
    bench.run(EditCommand::SelectAll);
    EXPECT_EQ(bench.selected(), (Numbers{label, box}));
    EXPECT_EQ(bench.surface.history().undoCount(), 4u) << "selecting is no step";
    expectSound();
}

// Dragging any selected component moves them all by one offset, one step; a
// border band resizes the one under the pointer alone.
TEST_F(Row, ADragMovesTheWholeSelection)
{
    bench.clickOn(label);
    bench.clickOn(box, ctrl);
    const Rect labelAt = bench.record(label).bounds;
    const Rect boxAt = bench.record(box).bounds;
    const std::size_t steps = bench.surface.history().undoCount();
    bench.drag(bench.screenOf(box, {10, 8}), bench.screenOf(box, {20, 38}));
    EXPECT_EQ(bench.record(label).bounds, (Rect{labelAt.left + 10, labelAt.top + 30, labelAt.width, labelAt.height}));
    EXPECT_EQ(bench.record(box).bounds, (Rect{boxAt.left + 10, boxAt.top + 30, boxAt.width, boxAt.height}));
    EXPECT_EQ(bench.record(button).bounds.left, 100);
    EXPECT_EQ(bench.selected(), (Numbers{label, box})) << "the selection stays";
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    EXPECT_EQ(bench.surface.history().undoName(), "移动 2 个组件");
    expectSound();

    // The right band of the box resizes the box alone.
    const Rect moved = bench.record(box).bounds;
    bench.drag(bench.screenOf(box, {moved.width - 2, 8}), bench.screenOf(box, {moved.width - 12, 8}));
    EXPECT_EQ(bench.record(box).bounds.width, moved.width - 10);
    EXPECT_EQ(bench.record(label).bounds.width, labelAt.width);

    // A press on a member let go without moving selects it alone.
    bench.clickOn(label, ctrl);
    bench.clickOn(box);
    EXPECT_EQ(bench.selected(), (Numbers{box}));

    bench.surface.undo();
    bench.surface.undo();
    EXPECT_EQ(bench.record(label).bounds, labelAt);
    EXPECT_EQ(bench.record(box).bounds, boxAt);
    EXPECT_EQ(bench.selected(), (Numbers{label, box})) << "an undo shows the selection it had";
}

// With several selected the sheet shows the rows they share but the name, a
// value they differ in empty; a row committed goes to each of them, one step.
TEST_F(Row, TheSheetShowsAndSetsWhatSeveralShare)
{
    bench.clickOn(label);
    bench.clickOn(button, ctrl);
    // A button's rows that a label has too, by the current one's labels.
    std::vector<std::string> labels;
    for (int row = 1; row < bench.host.sheetRowCount(); ++row)
        labels.push_back(bench.host.cell(row, 0));
    EXPECT_EQ(labels, (std::vector<std::string>{"标题", "顶边", "左边", "宽度", "高度", "字体", "大小"}));
    EXPECT_EQ(bench.value("顶边"), "10");
    EXPECT_EQ(bench.value("左边"), "");
    EXPECT_EQ(bench.value("字体"), "微软雅黑");

    const std::size_t steps = bench.surface.history().undoCount();
    bench.type("宽度", "96");
    EXPECT_EQ(bench.record(label).bounds.width, 96);
    EXPECT_EQ(bench.record(button).bounds.width, 96);
    EXPECT_EQ(bench.record(box).bounds.width, 120);
    EXPECT_EQ(bench.value("宽度"), "96");
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);

    // A cell left as it was changes nothing, an empty one included.
    bench.type("左边", "");
    EXPECT_EQ(bench.record(label).bounds.left, 10);
    EXPECT_EQ(bench.record(button).bounds.left, 100);
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);

    bench.surface.undo();
    EXPECT_EQ(bench.record(label).bounds.width, 72);
    EXPECT_EQ(bench.record(button).bounds.width, 88);
    expectSound();
}

// A choice is normalised as each kind keeps it.
TEST_F(Row, AChoiceForSeveralIsKeptAsEachKindKeepsIt)
{
    bench.clickOn(button);
    bench.clickOn(box, ctrl);
    bench.type("是否禁止", "是");
    EXPECT_EQ(bench.record(button).disabled, "是");
    EXPECT_EQ(bench.record(box).disabled, vocabulary::no);
    EXPECT_EQ(bench.value("是否禁止"), "");
}

// A row ticked for several goes to each; one ticked on some shows partly.
TEST_F(Row, TheEventListTicksForAllAndShowsPartlyTicked)
{
    bench.clickOn(label);
    bench.tick(9, true);
    bench.clickOn(button, ctrl);
    EXPECT_EQ(bench.host.rowTick(9), Tick::Partly);
    EXPECT_EQ(bench.host.rowTick(3), Tick::Unticked);
    bench.tick(9, true);
    EXPECT_TRUE(bench.record(button).events.ticked(9));
    EXPECT_EQ(bench.host.rowTick(9), Tick::Ticked);
    bench.tick(9, false);
    EXPECT_FALSE(bench.record(label).events.ticked(9));
    EXPECT_FALSE(bench.record(button).events.ticked(9));
    expectSound();
}

// The Delete key deletes several, whatever kinds, as one step; with one
// selected it keeps the key rule: only a label goes by it.
TEST_F(Row, TheDeleteKeyDeletesSeveralAsOneStep)
{
    bench.clickOn(button);
    bench.host.focusShapeBox();
    bench.host.pressKey(MemoryHost::Key::Delete);
    EXPECT_FALSE(bench.record(button).deleted) << "one button: not the Delete key's";

    bench.clickOn(button);
    bench.clickOn(box, ctrl);
    bench.host.focusShapeBox();
    const std::size_t steps = bench.surface.history().undoCount();
    bench.host.pressKey(MemoryHost::Key::Delete, true);
    EXPECT_FALSE(bench.record(button).deleted) << "Ctrl+Delete is the shortcuts'";
    bench.host.pressKey(MemoryHost::Key::Delete);
    EXPECT_TRUE(bench.record(button).deleted);
    EXPECT_TRUE(bench.record(box).deleted);
    EXPECT_FALSE(bench.record(label).deleted);
    EXPECT_EQ(bench.surface.history().undoCount(), steps + 1);
    EXPECT_EQ(bench.surface.history().undoName(), "删除 2 个组件");
    EXPECT_EQ(bench.surface.entry(), 0);
    bench.surface.undo();
    EXPECT_EQ(bench.selected(), (Numbers{button, box}));
    expectSound();
}

}  // namespace
