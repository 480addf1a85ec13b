// What the sheet shows for each kind of entry, and what showing an entry
// does besides.

#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// One expected sheet per kind: the kind shown and its label and value rows in order.
struct RowSetCase {
    std::optional<ComponentKind> kind;  // none: the window
    Rows rows;                          // below the header, as shown
    // Names the case in the test's name, rather than its bytes.
    friend void PrintTo(const RowSetCase& c, std::ostream* out) { *out << kindTitle(c.kind); }
};

// Runs the one test body below once for each RowSetCase listed in the instantiation.
class RowSets : public testing::TestWithParam<RowSetCase> {};

// Components are placed at (30, 40); the window keeps its start-up values.
TEST_P(RowSets, LabelsAndValuesBelowTheHeader)
{
    const RowSetCase& c = GetParam();
    MemoryWorkbench bench;
    bench.host.setSheetWidth(250);
    // Shows a fresh component of the case's kind at (30, 40), or the window when the kind is
    // empty; the sheet is read only after this call.
    bench.show(c.kind, 30, 40);

    // One header row plus the case's rows: the label case lists 9, so the sheet must have 10. This
    // is an ASSERT so the loop never reads rows that are not there.
    ASSERT_EQ(bench.host.sheetRowCount(), static_cast<int>(c.rows.size()) + 1);
    EXPECT_EQ(bench.host.cell(0, 0), "属性");
    EXPECT_EQ(bench.host.cell(0, 1), "值");
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        // Case rows start at sheet row 1 because row 0 is the header.
        const int row = static_cast<int>(i) + 1;
        EXPECT_EQ(bench.host.cell(row, 0), c.rows[i].first) << "row " << row;
        EXPECT_EQ(bench.host.cell(row, 1), c.rows[i].second) << "row " << row;
    }
    // The label column stays at 60 whatever the sheet's width.
    EXPECT_EQ(bench.host.columnWidth(0), 60);
    // The value column takes the width minus 63: with 250 it is 187.
    EXPECT_EQ(bench.host.columnWidth(1), 250 - 63);
}

using K = ComponentKind;
// Test names come from kindTitle, as PrintTo does, so a failing case names its kind.
INSTANTIATE_TEST_SUITE_P(
    EachKind, RowSets,
    testing::Values(RowSetCase{std::nullopt,
                               {{"类名", "启动窗口"},
                                {"标题", "Quillform_DesignWindow"},
                                {"顶边", "100"},
                                {"左边", "100"},
                                {"宽度", "340"},
                                {"高度", "220"},
                                {"窗口可调", "假"}}},
                    RowSetCase{K::Label,
                               {{"类名", "标签1"},
                                {"标题", "标签"},
                                {"顶边", "40"},
                                {"左边", "30"},
                                {"宽度", "72"},
                                {"高度", "20"},
                                {"字体", "微软雅黑"},
                                {"字体大小", "9"},
                                {"对齐方式", "左对齐"}}},
                    RowSetCase{K::EditBox,
                               {{"类名", "编辑框1"},
                                {"内容", "*"},
                                {"顶边", "40"},
                                {"左边", "30"},
                                {"宽度", "120"},
                                {"高度", "20"},
                                {"字体", "微软雅黑"},
                                {"大小", "9"},
                                {"滚动条", "无"},
                                {"对齐方式", "左对齐"},
                                {"允许多行", "假"},
                                {"输入方式", "正常输入"},
                                {"是否禁止", "假"}}},
                    RowSetCase{K::Button,
                               {{"类名", "按钮1"},
                                {"标题", "按钮"},
                                {"顶边", "40"},
                                {"左边", "30"},
                                {"宽度", "88"},
                                {"高度", "32"},
                                {"字体", "微软雅黑"},
                                {"大小", "9"},
                                {"是否禁止", "假"}}},
                    RowSetCase{K::RadioButton,
                               {{"类名", "单选框1"},
                                {"标题", "单选框"},
                                {"顶边", "40"},
                                {"左边", "30"},
                                {"宽度", "64"},
                                {"高度", "20"},
                                {"字体", "微软雅黑"},
                                {"大小", "9"},
                                {"是否禁止", "假"},
                                {"是否选中", "假"}}},
                    RowSetCase{K::CheckBox,
                               {{"类名", "复选框1"},
                                {"标题", "复选框"},
                                {"顶边", "40"},
                                {"左边", "30"},
                                {"宽度", "64"},
                                {"高度", "20"},
                                {"字体", "微软雅黑"},
                                {"大小", "9"},
                                {"是否禁止", "假"},
                                {"是否选中", "假"}}}),
    [](const auto& instance) { return kindTitle(instance.param.kind); });

TEST(SheetColumns, ValueColumnFollowsTheSheetWidth)
{
    MemoryWorkbench bench;
    // With 63 the value column is 0, with 179 it is 116 and with 400 it is 337. The same bench is
    // reused, so each width also checks a re-layout over the last one.
    for (int width : {63, 179, 400}) {
        bench.host.setSheetWidth(width);
        // Columns are checked after the window is picked again, so the new width must take effect
        // when the sheet is shown.
        bench.pickWindow();
        EXPECT_EQ(bench.host.columnWidth(0), 60);
        EXPECT_EQ(bench.host.columnWidth(1), width - 63);
    }
}

TEST(SheetBorder, ShowingALabelTakesTheBorderFromThePreviousOne)
{
    MemoryWorkbench bench;
    // Both labels are placed and neither is picked before the first checks.
    const std::int32_t first = bench.place(ComponentKind::Label);
    const std::int32_t second = bench.place(ComponentKind::Label, 100, 10);
    // Only the most recently placed label holds the single-line border; the earlier one has lost
    // it.
    EXPECT_EQ(bench.host.labelBorder(bench.control(first)), LabelBorder::None);
    EXPECT_EQ(bench.host.labelBorder(bench.control(second)), LabelBorder::SingleLine);

    // Picking the first label moves the border back to it from the second.
    bench.pick(first);
    EXPECT_EQ(bench.host.labelBorder(bench.control(first)), LabelBorder::SingleLine);
    EXPECT_EQ(bench.host.labelBorder(bench.control(second)), LabelBorder::None);
    // The surface tracks which label is bordered, and it must match what the host draws.
    EXPECT_EQ(bench.surface.borderedLabel(), first);
}

TEST(SheetBorder, ShowingAButtonOrTheWindowLeavesTheBorderAlone)
{
    MemoryWorkbench bench;
    const std::int32_t button = bench.place(ComponentKind::Button);
    const std::int32_t label = bench.place(ComponentKind::Label, 100, 10);

    // Picking a button does not take the border from the last label.
    bench.pick(button);
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::SingleLine);
    // The border must also survive a refresh and then a pick of the window.
    bench.surface.refresh();
    bench.pickWindow();
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::SingleLine);
    // The surface still names the label as bordered after both picks.
    EXPECT_EQ(bench.surface.borderedLabel(), label);
}

// The kind is the record's, whatever the name in the item's text says.
TEST(SheetEntryKind, ButtonNamedLikeALabelIsStillEditedAsAButton)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(ComponentKind::Label);
    const std::int32_t button = bench.place(ComponentKind::Button, 100, 10);

    // Renames the current entry, the button placed last, to a name holding the label's kind word
    // in brackets.
    bench.type("类名", "a (标签)");
    // The item text adds the button's own kind title after the typed name, so index 2 reads as a
    // button.
    EXPECT_EQ(bench.host.itemText(2), "a (标签) (按钮)");
    // Index 2 of the entries still maps to the button: the window, then the label, then the
    // button.
    EXPECT_EQ(bench.surface.entries().entryAt(2), button);
    EXPECT_EQ(bench.record(button).name, "a (标签)");

    // Picking the window and then the button again rebuilds the sheet from the stored record.
    bench.pickWindow();
    bench.pick(button);
    // Header plus 9 button rows, as in the button's RowSets case.
    ASSERT_EQ(bench.host.sheetRowCount(), 10);
    EXPECT_EQ(bench.value("类名"), "a (标签)");
    // A missing label gives -1: the alignment row belongs to labels and edit boxes, not buttons.
    EXPECT_EQ(bench.row("对齐方式"), -1);
    EXPECT_EQ(bench.value("是否禁止"), "假");
    // Stored as typed: a button, not a flag row of another kind.
    bench.type("是否禁止", "是");
    // The typed text is kept verbatim in the button's disabled field.
    EXPECT_EQ(bench.record(button).disabled, "是");
    EXPECT_EQ(bench.host.itemText(2), "a (标签) (按钮)");
    // The label keeps its own state and its border.
    EXPECT_EQ(bench.record(label).name, "标签1");
    // The label stays unbordered, because no pick of it came after placing the button.
    EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::None);
}

}  // namespace
