// Presses and clicks on design controls: which entry they select, and the
// marks that show it: the label's border, the focus, the white background of
// a focused radio button or check box, and the check marks.

#include "document/vocabulary.h"
#include "tests/design_invariants.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

TEST(Presses, EachKindSelectsItsEntry)
{
    MemoryWorkbench bench;
    const std::vector<std::int32_t> placed = bench.placeEveryKind();
    const std::size_t windowSteps = bench.surface.history().undoCount() - placed.size();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        bench.pickWindow();
        bench.clickOn(placed[i]);
        EXPECT_EQ(bench.host.currentIndex(), static_cast<int>(i) + 1) << kindTitle(allComponentKinds[i]);
        EXPECT_EQ(bench.value("类名"), bench.record(placed[i]).name);
    }
    // Selecting is no change to the design.
    EXPECT_EQ(bench.surface.history().undoCount(), windowSteps + placed.size());
}

// A label and an edit box are selected by the press; a button, radio button
// or check box by the click, once the button is released on it.
TEST(Presses, ButtonsWaitForTheReleaseLabelsAndEditBoxesDoNot)
{
    const struct {
        ComponentKind kind;
        bool selectedByPress;
    } cases[] = {{K::Label, true}, {K::EditBox, true}, {K::Button, false}, {K::RadioButton, false}, {K::CheckBox, false}};
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const std::int32_t number = bench.place(c.kind);
        bench.pickWindow();
        const Point inside = bench.screenOf(number, {8, 8});
        bench.host.pressAt(inside);
        EXPECT_EQ(bench.surface.entry(), c.selectedByPress ? number : 0) << kindTitle(c.kind);
        bench.host.releaseAt(inside);
        EXPECT_EQ(bench.surface.entry(), number) << kindTitle(c.kind);
    }
}

TEST(Presses, LabelTakesTheBorderAndTheFocus)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Label);
    const std::int32_t second = bench.place(K::Label, 100, 10);
    bench.clickOn(first);
    EXPECT_EQ(bench.host.labelBorder(bench.control(first)), LabelBorder::SingleLine);
    EXPECT_EQ(bench.host.labelBorder(bench.control(second)), LabelBorder::None);
    EXPECT_TRUE(bench.host.hasFocus(bench.control(first)));
    EXPECT_EQ(bench.host.currentIndex(), 1);
}

TEST(Presses, OtherControlsTakeTheBorderOffTheLabel)
{
    for (ComponentKind kind : {K::EditBox, K::Button, K::RadioButton, K::CheckBox}) {
        MemoryWorkbench bench;
        const std::int32_t other = bench.place(kind);
        const std::int32_t label = bench.place(K::Label, 150, 10);
        bench.clickOn(other);
        EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::None) << kindTitle(kind);
        EXPECT_EQ(bench.surface.borderedLabel(), 0) << kindTitle(kind);
        // Pressing the label again brings the border back.
        bench.clickOn(label);
        EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::SingleLine) << kindTitle(kind);
    }
}

// Radio buttons and check boxes never change their mark by a click: they
// show the record's, which only the sheet changes.
TEST(Clicks, CheckBoxShowsItsRecordedMark)
{
    for (const char* recorded : {"真", "假"}) {
        MemoryWorkbench bench;
        const std::int32_t box = bench.place(K::CheckBox);
        bench.type("是否选中", recorded);
        bench.pickWindow();
        bench.clickOn(box);
        bench.clickOn(box);
        EXPECT_EQ(bench.host.isChecked(bench.control(box)), vocabulary::isYes(recorded)) << recorded;
        EXPECT_EQ(bench.record(box).checked, recorded);
        EXPECT_EQ(bench.value("是否选中"), recorded);
    }
}

TEST(Clicks, RadiosAllShowTheirRecordedMarks)
{
    MemoryWorkbench bench;
    const std::int32_t a = bench.place(K::RadioButton, 10, 10);
    const std::int32_t b = bench.place(K::RadioButton, 10, 40);
    const std::int32_t c = bench.place(K::RadioButton, 10, 70);
    bench.pick(b);
    bench.type("是否选中", "真");
    const std::size_t steps = bench.surface.history().undoCount();
    bench.clickOn(c);
    bench.clickOn(a);
    EXPECT_FALSE(bench.host.isChecked(bench.control(a)));
    EXPECT_TRUE(bench.host.isChecked(bench.control(b)));
    EXPECT_FALSE(bench.host.isChecked(bench.control(c)));
    EXPECT_EQ(bench.host.currentIndex(), 1);
    EXPECT_EQ(bench.surface.history().undoCount(), steps);
}

// The white background follows the focus as presses move it.
TEST(Focus, RadioAndCheckBoxesAreWhiteWhileTheyHoldTheFocus)
{
    for (ComponentKind kind : {K::RadioButton, K::CheckBox}) {
        MemoryWorkbench bench;
        const std::int32_t choice = bench.place(kind);
        const std::int32_t button = bench.place(K::Button, 100, 10);
        const std::int32_t label = bench.place(K::Label, 200, 10);
        const ControlRef control = bench.control(choice);
        EXPECT_FALSE(bench.host.hasWhiteBackground(control)) << kindTitle(kind);
        bench.clickOn(choice);
        EXPECT_TRUE(bench.host.hasWhiteBackground(control)) << kindTitle(kind);
        bench.clickOn(button);
        EXPECT_FALSE(bench.host.hasWhiteBackground(control)) << kindTitle(kind);
        bench.clickOn(choice);
        bench.clickOn(label);  // a label takes the focus on a press
        EXPECT_FALSE(bench.host.hasWhiteBackground(control)) << kindTitle(kind);
        bench.clickOn(choice);
        bench.click(bench.screen({-15, 100}));  // the grey frame
        EXPECT_FALSE(bench.host.hasWhiteBackground(control)) << kindTitle(kind);
    }
}

// A focused radio button or check box that goes away loses the focus, and
// its white with it: brought back, it shows the default background.
TEST(Focus, ABroughtBackChoiceIsNotWhiteWithoutTheFocus)
{
    for (ComponentKind kind : {K::RadioButton, K::CheckBox}) {
        MemoryWorkbench bench;
        const std::int32_t deleted = bench.place(kind, 10, 10);
        bench.host.pressKey(MemoryHost::Key::Other);
        ASSERT_TRUE(bench.record(deleted).deleted);
        const std::int32_t placed = bench.place(kind, 100, 10);
        ASSERT_TRUE(bench.surface.undo());
        ASSERT_TRUE(bench.surface.undo());
        EXPECT_TRUE(bench.host.isVisible(bench.control(deleted)));
        EXPECT_FALSE(bench.host.hasWhiteBackground(bench.control(deleted))) << kindTitle(kind);
        ASSERT_TRUE(bench.surface.redo());
        ASSERT_TRUE(bench.surface.redo());
        EXPECT_TRUE(bench.host.isVisible(bench.control(placed)));
        EXPECT_FALSE(bench.host.hasWhiteBackground(bench.control(placed))) << kindTitle(kind);
        EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "") << kindTitle(kind);
    }
}

}  // namespace
