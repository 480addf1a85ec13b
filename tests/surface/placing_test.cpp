// Placing widgets with a tool, and selecting the window with a press beside
// the controls.

#include "tests/design_invariants.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

// Expected traits of a freshly placed widget for one tool: its default size and caption, whether
// it gets the single-line label border or a white background, and how many rows the property sheet
// shows for it.
struct PlacingCase {
    ComponentKind kind;
    Size size;
    const char* caption;
    bool bordered;
    bool white;
    int sheetRows;
    // Names the case in the test's name, rather than its bytes.
    friend void PrintTo(const PlacingCase& c, std::ostream* out) { *out << kindTitle(c.kind); }
};

class Placing : public testing::TestWithParam<PlacingCase> {};

// The earlier button takes number 2's predecessor slot, so the new widget is number 2; the list
// holds the window at index 0 and the two components after it, which is why three items are
// expected and index 2 is current.
TEST_P(Placing, NewWidgetAtThePressedPoint)
{
    const PlacingCase& c = GetParam();
    MemoryWorkbench bench;
    bench.place(K::Button, 250, 150);  // something before it
    bench.chooseTool(toolIndex(c.kind));
    // With the tool armed, a click at client point 45,67 puts the widget's top-left corner exactly
    // there.
    bench.click(bench.screen({45, 67}));

    const ControlRef control = bench.host.controlOf(2);
    ASSERT_TRUE(control);
    EXPECT_EQ(bench.host.kindOf(control), c.kind);
    EXPECT_EQ(bench.host.bounds(control), (Rect{45, 67, c.size.width, c.size.height}));
    EXPECT_EQ(bench.host.caption(control), c.caption);
    EXPECT_EQ(bench.host.fontName(control), "微软雅黑");
    EXPECT_EQ(bench.host.fontSize(control), 9);
    EXPECT_TRUE(bench.host.isVisible(control));
    EXPECT_EQ(bench.host.labelBorder(control) == LabelBorder::SingleLine, c.bordered);
    EXPECT_EQ(bench.host.hasWhiteBackground(control), c.white);
    // Placing hands focus to the new control rather than the shape box, and drops the tool back to
    // the pointer (tool 0) on both the host and the surface.
    EXPECT_TRUE(bench.host.hasFocus(control));
    EXPECT_FALSE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.currentTool(), 0);
    EXPECT_EQ(bench.surface.tool(), 0);
    ASSERT_EQ(bench.host.itemCount(), 3);
    EXPECT_EQ(bench.host.currentIndex(), 2);
    EXPECT_EQ(bench.surface.entry(), 2);
    EXPECT_EQ(bench.host.sheetRowCount(), c.sheetRows);
    EXPECT_EQ(bench.value("左边"), "45");
    EXPECT_EQ(bench.value("顶边"), "67");
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

// Only the label is expected bordered, and only the radio button and check box white; each
// instance is named by its kind title.
INSTANTIATE_TEST_SUITE_P(EachTool, Placing,
                         testing::Values(PlacingCase{K::Label, {72, 20}, "标签", true, false, 10},
                                         PlacingCase{K::EditBox, {120, 20}, "*", false, false, 14},
                                         PlacingCase{K::Button, {88, 32}, "按钮", false, false, 10},
                                         PlacingCase{K::RadioButton, {64, 20}, "单选框", false, true, 11},
                                         PlacingCase{K::CheckBox, {64, 20}, "复选框", false, true, 11}),
                         [](const auto& instance) { return kindTitle(instance.param.kind); });

// Two labels in a row: the border moves off the first label and onto the newest one, which the
// surface then reports as the bordered label.
TEST(PlacingLabels, NewLabelTakesTheBorder)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Label);
    const std::int32_t second = bench.place(K::Label, 100, 10);
    EXPECT_EQ(bench.host.labelBorder(bench.control(first)), LabelBorder::None);
    EXPECT_EQ(bench.host.labelBorder(bench.control(second)), LabelBorder::SingleLine);
    EXPECT_EQ(bench.surface.borderedLabel(), second);
}

// The last pixel of the client area still places; the widget reaches beyond.
TEST(PlacingAtTheEdge, TheWidgetMayReachBeyondTheClientArea)
{
    MemoryWorkbench bench;
    const std::int32_t button = bench.place(K::Button, 339, 219);
    EXPECT_EQ(bench.record(button).bounds, (Rect{339, 219, 88, 32}));
    // The host control keeps the same overreaching bounds as the record; nothing is clipped to the
    // client area.
    EXPECT_EQ(bench.host.bounds(bench.control(button)), bench.record(button).bounds);
}

// A press on a control goes to the control, and the tool stays armed for
// the next press on a free spot; the frame and the grey box place nothing.
TEST(PlacingElsewhere, OnlyAFreeSpotOfTheClientAreaPlaces)
{
    MemoryWorkbench bench;
    const std::int32_t button = bench.place(K::Button, 50, 50);
    bench.pickWindow();
    bench.chooseTool(toolIndex(K::Label));
    // With the label tool armed, this click selects the button without creating anything, and the
    // tool stays armed.
    bench.clickOn(button);
    EXPECT_EQ(bench.document.createdCount(), 1);
    EXPECT_EQ(bench.surface.entry(), button);
    EXPECT_EQ(bench.surface.tool(), toolIndex(K::Label));
    // A point above the client area, one on the right frame and one in the grey box to the left;
    // none of them places, and the tool stays armed.
    for (const Point missed : {bench.screen({170, -10}), bench.frameRight(), bench.screen({-15, 100})})
        bench.click(missed);
    EXPECT_EQ(bench.document.createdCount(), 1);
    EXPECT_EQ(bench.surface.tool(), toolIndex(K::Label));

    bench.click(bench.screen({200, 150}));
    EXPECT_EQ(bench.document.createdCount(), 2);
    EXPECT_EQ(bench.record(2).kind, K::Label);
    // Only the press on a free spot places a label, as number 2, and then returns to the pointer
    // tool.
    EXPECT_EQ(bench.surface.tool(), 0);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

// Placing is one step: undone, the widget goes and the view before comes
// back; redone, the same component returns under its number.
TEST(PlacingUndo, OneStepThatUndoesAndRedoes)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Label, 10, 10);
    const std::int32_t second = bench.place(K::RadioButton, 100, 100);
    ASSERT_EQ(bench.surface.history().undoCount(), 2u);

    ASSERT_TRUE(bench.surface.undo());
    // An undone control is hidden, not dropped: bench.control(second) still resolves, so redo can
    // show the same control under the same number.
    EXPECT_FALSE(bench.host.isVisible(bench.control(second)));
    EXPECT_EQ(bench.host.itemCount(), 2);
    EXPECT_EQ(bench.surface.entry(), first);
    EXPECT_EQ(bench.surface.borderedLabel(), first);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");

    ASSERT_TRUE(bench.surface.redo());
    EXPECT_TRUE(bench.host.isVisible(bench.control(second)));
    EXPECT_EQ(bench.record(second).bounds, (Rect{100, 100, 64, 20}));
    EXPECT_EQ(bench.host.itemText(2), "单选框1 (单选框)");
    EXPECT_EQ(bench.surface.entry(), second);
    // The border follows the current entry: with the radio button current, no label is bordered,
    // so this reports 0.
    EXPECT_EQ(bench.surface.borderedLabel(), 0);
    EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "");
}

TEST(PlacingWithThePointer, SelectsTheWindow)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(K::Label);
    ASSERT_EQ(bench.surface.tool(), 0);
    bench.click(bench.screen({200, 150}));

    // A pointer click on a free spot places nothing and selects the window: index 0, its 8-row
    // sheet, and focus in the shape box.
    EXPECT_EQ(bench.host.controlCount(), 1);
    EXPECT_EQ(bench.host.currentIndex(), 0);
    EXPECT_EQ(bench.host.sheetRowCount(), 8);
    EXPECT_TRUE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::None);
    // Selecting the window is no undo step; only the label's placing stays in the history.
    EXPECT_FALSE(bench.surface.history().canRedo());
    EXPECT_EQ(bench.surface.history().undoCount(), 1u);
}

TEST(SelectingTheWindow, FromTheGreyFrame)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(K::Label);
    // The tick on row 5 of the label's sheet does not carry over once the grey frame selects the
    // window.
    bench.tick(5, true);
    bench.click(bench.screen({-15, 100}));
    EXPECT_EQ(bench.host.currentIndex(), 0);
    EXPECT_EQ(bench.host.sheetRowCount(), 8);
    EXPECT_FALSE(bench.host.isRowTicked(5));
    EXPECT_TRUE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::None);
}

}  // namespace
