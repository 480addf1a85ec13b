// Placing widgets, selection marks, presses and clicks, and deletion by key.

#include "document/vocabulary.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

struct PlacingCase {
    ComponentKind kind;
    Size size;
    const char* caption;
    bool bordered;
    bool white;
    int sheetRows;
};

class Placing : public testing::TestWithParam<PlacingCase> {};

TEST_P(Placing, NewWidgetAtThePressedPoint)
{
    const PlacingCase& c = GetParam();
    MemoryWorkbench bench;
    bench.place(K::Button, 300, 300);  // something before it
    bench.host.setCurrentTool(toolIndex(c.kind));
    bench.surface.designWindowPressed({45, 67});

    const ControlRef control = bench.host.findByTag("2");
    ASSERT_TRUE(control);
    EXPECT_EQ(bench.host.kindOf(control), c.kind);
    EXPECT_EQ(bench.host.bounds(control), (Rect{45, 67, c.size.width, c.size.height}));
    EXPECT_EQ(bench.host.caption(control), c.caption);
    EXPECT_EQ(bench.host.fontName(control), "微软雅黑");
    EXPECT_EQ(bench.host.fontSize(control), 9);
    EXPECT_TRUE(bench.host.isVisible(control));
    EXPECT_EQ(bench.host.labelBorder(control) == LabelBorder::SingleLine, c.bordered);
    EXPECT_EQ(bench.host.hasWhiteBackground(control), c.white);
    EXPECT_TRUE(bench.host.hasFocus(control));
    EXPECT_FALSE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.currentTool(), 0);
    ASSERT_EQ(bench.host.itemCount(), 3);
    EXPECT_EQ(bench.host.currentIndex(), 2);
    EXPECT_EQ(bench.host.itemKind(2), c.kind);
    EXPECT_EQ(bench.host.sheetRowCount(), c.sheetRows);
    EXPECT_EQ(bench.value("左边"), "45");
    EXPECT_EQ(bench.value("顶边"), "67");
}

INSTANTIATE_TEST_SUITE_P(EachTool, Placing,
                         testing::Values(PlacingCase{K::Label, {72, 20}, "标签", true, false, 10},
                                         PlacingCase{K::EditBox, {120, 20}, "*", false, false, 14},
                                         PlacingCase{K::Button, {88, 32}, "按钮", false, false, 10},
                                         PlacingCase{K::RadioButton, {64, 20}, "单选框", false, true, 11},
                                         PlacingCase{K::CheckBox, {64, 20}, "复选框", false, true, 11}),
                         [](const auto& instance) { return kindTitle(instance.param.kind); });

TEST(PlacingLabels, NewLabelTakesTheBorder)
{
    MemoryWorkbench bench;
    const ControlRef first = bench.place(K::Label);
    const ControlRef second = bench.place(K::Label, 100, 10);
    EXPECT_EQ(bench.host.labelBorder(first), LabelBorder::None);
    EXPECT_EQ(bench.host.labelBorder(second), LabelBorder::SingleLine);
    EXPECT_EQ(bench.document.selection.control, second);
}

TEST(PlacingWithThePointer, SelectsTheWindow)
{
    MemoryWorkbench bench;
    const ControlRef label = bench.place(K::Label);
    ASSERT_EQ(bench.host.currentTool(), 0);
    const std::size_t controls = bench.host.controlCount();
    bench.surface.designWindowPressed({200, 150});

    EXPECT_EQ(bench.host.controlCount(), controls);
    EXPECT_EQ(bench.host.currentIndex(), 0);
    EXPECT_EQ(bench.host.sheetRowCount(), 8);
    EXPECT_TRUE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.labelBorder(label), LabelBorder::None);
}

TEST(SelectingTheWindow, FromTheGreyFrame)
{
    MemoryWorkbench bench;
    const ControlRef label = bench.place(K::Label);
    bench.surface.shapeBoxPressed();
    EXPECT_EQ(bench.host.currentIndex(), 0);
    EXPECT_EQ(bench.host.sheetRowCount(), 8);
    EXPECT_TRUE(bench.host.shapeBoxHasFocus());
    EXPECT_EQ(bench.host.labelBorder(label), LabelBorder::None);
}

// --- presses and clicks --------------------------------------------------------

TEST(Presses, EachKindSelectsItsEntry)
{
    MemoryWorkbench bench;
    std::vector<ControlRef> placed;
    for (ComponentKind kind : allComponentKinds)
        placed.push_back(bench.place(kind, 10, 10 + 30 * static_cast<int>(placed.size())));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        bench.pickWindow();
        bench.surface.controlActivated(placed[i]);
        EXPECT_EQ(bench.host.currentIndex(), static_cast<int>(i) + 1) << kindTitle(allComponentKinds[i]);
        EXPECT_EQ(bench.value("类名"), bench.record(placed[i]).name);
    }
}

TEST(Presses, LabelTakesTheBorderAndTheFocus)
{
    MemoryWorkbench bench;
    const ControlRef first = bench.place(K::Label);
    const ControlRef second = bench.place(K::Label, 100, 10);
    bench.surface.controlActivated(first);
    EXPECT_EQ(bench.host.labelBorder(first), LabelBorder::SingleLine);
    EXPECT_EQ(bench.host.labelBorder(second), LabelBorder::None);
    EXPECT_TRUE(bench.host.hasFocus(first));
    EXPECT_EQ(bench.host.currentIndex(), 1);
}

TEST(Presses, OtherControlsTakeTheBorderOffTheLabel)
{
    for (ComponentKind kind : {K::EditBox, K::Button, K::RadioButton, K::CheckBox}) {
        MemoryWorkbench bench;
        const ControlRef other = bench.place(kind);
        const ControlRef label = bench.place(K::Label, 100, 10);
        bench.surface.controlActivated(other);
        EXPECT_EQ(bench.host.labelBorder(label), LabelBorder::None) << kindTitle(kind);
        // Pressing the label again brings the border back.
        bench.surface.controlActivated(label);
        EXPECT_EQ(bench.host.labelBorder(label), LabelBorder::SingleLine) << kindTitle(kind);
    }
}

// The toolkit toggles a check box's mark on a click; the design shows the
// record's.
TEST(Clicks, CheckBoxShowsItsRecordedMark)
{
    for (const char* recorded : {"真", "假"}) {
        MemoryWorkbench bench;
        const ControlRef box = bench.place(K::CheckBox);
        bench.type("是否选中", recorded);
        bench.host.setChecked(box, !vocabulary::isYes(recorded));  // the toolkit's toggle
        bench.surface.controlActivated(box);
        EXPECT_EQ(bench.host.isChecked(box), vocabulary::isYes(recorded)) << recorded;
        EXPECT_EQ(bench.record(box).checked, recorded);
    }
}

TEST(Clicks, RadiosAllShowTheirRecordedMarks)
{
    MemoryWorkbench bench;
    const ControlRef a = bench.place(K::RadioButton, 10, 10);
    const ControlRef b = bench.place(K::RadioButton, 10, 40);
    const ControlRef c = bench.place(K::RadioButton, 10, 70);
    bench.pick(b);
    bench.type("是否选中", "真");
    // The toolkit marks the clicked one, and nothing else holds the group.
    bench.host.setChecked(c, true);
    bench.host.setChecked(b, false);
    bench.surface.controlActivated(c);
    EXPECT_FALSE(bench.host.isChecked(a));
    EXPECT_TRUE(bench.host.isChecked(b));
    EXPECT_FALSE(bench.host.isChecked(c));
    EXPECT_EQ(bench.host.currentIndex(), 3);
}

TEST(Focus, RadioAndCheckBoxesTurnWhiteWithTheFocus)
{
    MemoryWorkbench bench;
    const ControlRef radio = bench.place(K::RadioButton);
    bench.surface.controlFocusChanged(radio, false);
    EXPECT_FALSE(bench.host.hasWhiteBackground(radio));
    bench.surface.controlFocusChanged(radio, true);
    EXPECT_TRUE(bench.host.hasWhiteBackground(radio));
}

// --- deletion -----------------------------------------------------------------

TEST(DeleteByKey, AnyKeyOnAFocusedControlDeletesIt)
{
    for (ComponentKind kind : {K::EditBox, K::Button, K::RadioButton, K::CheckBox}) {
        MemoryWorkbench bench;
        const ControlRef keep = bench.place(K::Label);
        const ControlRef victim = bench.place(kind, 100, 10);
        bench.surface.controlKeyPressed(victim);
        EXPECT_FALSE(bench.host.isVisible(victim)) << kindTitle(kind);
        EXPECT_TRUE(bench.host.isVisible(keep)) << kindTitle(kind);
        EXPECT_EQ(bench.host.itemCount(), 2) << kindTitle(kind);
        EXPECT_EQ(bench.host.currentIndex(), 0) << kindTitle(kind);
        EXPECT_EQ(bench.host.sheetRowCount(), 8) << kindTitle(kind);
        EXPECT_TRUE(bench.host.shapeBoxHasFocus()) << kindTitle(kind);
        EXPECT_EQ(bench.document.deletedCount, 1) << kindTitle(kind);
        // A second report for the gone control changes nothing.
        bench.surface.controlKeyPressed(victim);
        EXPECT_EQ(bench.document.deletedCount, 1) << kindTitle(kind);
        // A label has no key handler.
        bench.surface.controlKeyPressed(keep);
        EXPECT_TRUE(bench.host.isVisible(keep)) << kindTitle(kind);
    }
}

TEST(DeleteLabelByKey, DeleteKeyDeletesTheCurrentLabel)
{
    const struct {
        const char* title;
        int key;
        bool editingText;
        bool labelCurrent;
        bool deleted;
    } cases[] = {
        {"delete key", deviceKey::deleteKey, false, true, true},
        {"another key", 65, false, true, false},
        {"while typing", deviceKey::deleteKey, true, true, false},
        {"button current", deviceKey::deleteKey, false, false, false},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const ControlRef label = bench.place(K::Label);
        const ControlRef button = bench.place(K::Button, 100, 10);
        if (c.labelCurrent)
            bench.pick(label);
        bench.host.editingText = c.editingText;
        bench.surface.keyChanged(c.key, deviceState::pressed);
        EXPECT_EQ(!bench.host.isVisible(label), c.deleted) << c.title;
        EXPECT_TRUE(bench.host.isVisible(button)) << c.title;
        EXPECT_EQ(bench.host.itemCount(), c.deleted ? 2 : 3) << c.title;
        if (c.deleted) {
            EXPECT_EQ(bench.host.currentIndex(), 0) << c.title;
            EXPECT_EQ(bench.document.selection.active, 0) << c.title;
            EXPECT_TRUE(bench.host.shapeBoxHasFocus()) << c.title;
        }
    }
}

TEST(DeleteLabelByKey, HeldAndReleasedReportsDeleteOnlyOnce)
{
    MemoryWorkbench bench;
    const ControlRef first = bench.place(K::Label);
    const ControlRef second = bench.place(K::Label, 100, 10);
    bench.surface.keyChanged(deviceKey::deleteKey, deviceState::pressed);
    bench.surface.keyChanged(deviceKey::deleteKey, deviceState::held);
    bench.surface.keyChanged(deviceKey::deleteKey, deviceState::released);
    EXPECT_FALSE(bench.host.isVisible(second));
    EXPECT_TRUE(bench.host.isVisible(first));
    EXPECT_EQ(bench.document.deletedCount, 1);
}

// After deleting the bordered label, the next label pressed takes the border.
TEST(DeleteLabelByKey, NextPressedLabelIsBordered)
{
    MemoryWorkbench bench;
    const ControlRef first = bench.place(K::Label);
    bench.place(K::Label, 100, 10);
    bench.surface.keyChanged(deviceKey::deleteKey, deviceState::pressed);
    bench.surface.controlActivated(first);
    EXPECT_EQ(bench.host.labelBorder(first), LabelBorder::SingleLine);
    EXPECT_EQ(bench.host.currentIndex(), 1);
}

}  // namespace
