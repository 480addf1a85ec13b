// The design's records, numbering and naming, limits and change reports.

#include "document/design_document.h"
#include "document/vocabulary.h"
#include "base/design_frame.h"
#include "tests/support/kind_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ComponentKind;

// Records every report, as a projection would see it.
struct Reports final : DesignObserver {
    // Each report becomes one line of text in call order, so one vector comparison checks which
    // reports came, how many and in what order.
    std::vector<std::string> seen;
    void componentAdded(const ComponentRecord& record) override { seen.push_back("add " + record.name); }
    // Writes the name before and after and marks a deletion, so a rename and a later deletion of
    // the same record read as two distinct lines.
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override
    {
        seen.push_back("change " + before.name + " -> " + after.name + (after.deleted ? " deleted" : ""));
    }
    void windowChanged(const WindowRecord&, const WindowRecord& after) override
    {
        seen.push_back("window " + after.name);
    }
    void designCleared() override { seen.push_back("cleared"); }
};

// A fresh document holds no components but always a window record, with a fixed name, the initial
// caption and client size, position 100, 100, and no ticked events.
TEST(DesignDocument, StartsWithTheWindowAlone)
{
    const DesignDocument document;
    EXPECT_EQ(document.createdCount(), 0);
    EXPECT_EQ(document.window().name, "启动窗口");
    EXPECT_EQ(document.window().caption, initialDesignCaption);
    EXPECT_EQ(document.window().clientSize, initialDesignClientSize);
    EXPECT_EQ(document.window().left, 100);
    EXPECT_EQ(document.window().top, 100);
    EXPECT_EQ(document.window().resizable, "假");
    EXPECT_FALSE(document.window().events.any());
    EXPECT_EQ(document.component(1), nullptr);
}

// Numbers count every placement across all kinds and are never handed out again, while names count
// per kind, so the two run independently.
TEST(DesignDocument, NumbersAndNamesOnlyGrowAcrossKindsAndDeletions)
{
    DesignDocument document;
    EXPECT_EQ(document.addComponent(K::Label), 1);
    EXPECT_EQ(document.addComponent(K::EditBox), 2);
    EXPECT_EQ(document.addComponent(K::Label), 3);
    ASSERT_TRUE(document.setDeleted(1, true));
    EXPECT_EQ(document.addComponent(K::Label), 4);

    EXPECT_EQ(document.component(1)->name, "标签1");
    EXPECT_EQ(document.component(2)->name, "编辑框1");
    EXPECT_EQ(document.component(3)->name, "标签2");
    // Labels are named 1, 2 and 3 although the first is deleted, so the name counter counts
    // placements of the kind, deleted or not.
    EXPECT_EQ(document.component(4)->name, "标签3");
    // numbersOf lists a kind's records in number order with deleted ones included, as label 1
    // shows.
    EXPECT_EQ(document.numbersOf(K::Label), (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(document.numbersOf(K::EditBox), (std::vector<std::int32_t>{2}));
    // deletedCount counts only marked records while createdCount counts all of them, so 4 created
    // less 1 deleted leaves 3 not deleted.
    EXPECT_EQ(document.deletedCount(), 1);
    EXPECT_EQ(document.createdCount(), 4);
}

// Expected fresh values for one kind; an empty text is what a record holds for a property its kind
// leaves unset.
struct FreshCase {
    ComponentKind kind;
    Rect bounds;
    const char* caption;
    const char* alignment;
    const char* inputMode;
    const char* multiline;
    const char* scrollBars;
    const char* disabled;
    const char* checked;
};

void PrintTo(const FreshCase& c, std::ostream* out)
{
    *out << kindTitle(c.kind);
}

class FreshRecord : public testing::TestWithParam<FreshCase> {};

TEST_P(FreshRecord, HasTheValuesOfAFreshWidgetOfItsKind)
{
    const FreshCase& c = GetParam();
    DesignDocument document;
    const ComponentRecord& record = *document.component(document.addComponent(c.kind));
    EXPECT_EQ(record.kind, c.kind);
    EXPECT_FALSE(record.deleted);
    EXPECT_EQ(record.bounds, c.bounds);
    EXPECT_EQ(record.caption, c.caption);
    EXPECT_EQ(record.fontName, "微软雅黑");
    EXPECT_EQ(record.fontSize, 9);
    EXPECT_EQ(record.alignment, c.alignment);
    EXPECT_EQ(record.inputMode, c.inputMode);
    EXPECT_EQ(record.multiline, c.multiline);
    EXPECT_EQ(record.scrollBars, c.scrollBars);
    EXPECT_EQ(record.disabled, c.disabled);
    EXPECT_EQ(record.checked, c.checked);
    EXPECT_FALSE(record.events.any());
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, FreshRecord,
    testing::Values(FreshCase{K::Label, {0, 0, 72, 20}, "标签", "左对齐", "", "", "", "", ""},
                    FreshCase{K::EditBox, {0, 0, 120, 20}, "*", "左对齐", "正常输入", "假", "无", "假", ""},
                    FreshCase{K::Button, {0, 0, 88, 32}, "按钮", "", "", "", "", "假", ""},
                    FreshCase{K::RadioButton, {0, 0, 64, 20}, "单选框", "", "", "", "", "假", "假"},
                    FreshCase{K::CheckBox, {0, 0, 64, 20}, "复选框", "", "", "", "", "假", "假"}),
    [](const auto& instance) { return kindTitle(instance.param.kind); });

// setComponent clamps the first two bounds to -32767..32767 and the last two to 0..32767, keeps
// the font size as typed and ignores a kind change; setWindow clamps the client size the same way
// and does not keep event row 0.
TEST(DesignDocument, HoldsWhatTheDesignWindowCanShow)
{
    DesignDocument document;
    ComponentRecord record = *document.component(document.addComponent(K::Button));
    record.bounds = {-40000, 40000, -5, 99999};
    record.fontSize = 100000;  // drawn smaller, kept as typed
    record.kind = K::Label;    // a component keeps its kind
    ASSERT_TRUE(document.setComponent(record));
    // Traced: -40000 becomes -32767, 40000 becomes 32767, -5 becomes 0 and 99999 becomes 32767.
    EXPECT_EQ(document.component(1)->bounds, (Rect{-32767, 32767, 0, 32767}));
    EXPECT_EQ(document.component(1)->fontSize, 100000);
    EXPECT_EQ(document.component(1)->kind, K::Button);

    WindowRecord window = document.window();
    window.clientSize = {-1, 50000};
    // Row 0 is ticked on the copy only to see setWindow drop it, while row 15 passes through.
    window.events.set(0, true);
    window.events.set(15, true);
    document.setWindow(window);
    EXPECT_EQ(document.window().clientSize, (Size{0, 32767}));
    EXPECT_FALSE(document.window().events.ticked(0));
    EXPECT_TRUE(document.window().events.ticked(15));
    // Addressed with entry 0, the call reports success, yet the window's row 0 stays clear.
    EXPECT_TRUE(document.setEventFlag(0, 0, true));
    EXPECT_FALSE(document.window().events.ticked(0));
}

// Observers get one report per real change and none for an equal write, a repeated deletion, an
// unknown number or an unchanged window; after removeObserver they get none at all.
TEST(DesignDocument, ReportsEveryChangeOnceAndNoChangeAtAll)
{
    DesignDocument document;
    Reports reports;
    document.addObserver(reports);
    const std::int32_t number = document.addComponent(K::Button);
    ComponentRecord record = *document.component(number);
    ASSERT_TRUE(document.setComponent(record));  // the same values
    record.name = "确定";
    ASSERT_TRUE(document.setComponent(record));
    ASSERT_TRUE(document.setDeleted(number, true));
    // Deleting an already deleted record still returns true but sends no second report.
    ASSERT_TRUE(document.setDeleted(number, true));
    // Number 2 was never placed, so both calls return false and nothing is reported.
    EXPECT_FALSE(document.setDeleted(2, true));
    EXPECT_FALSE(document.setEventFlag(7, 1, true));
    WindowRecord window = document.window();
    document.setWindow(window);
    window.name = "登录";
    document.setWindow(window);
    // clear sends one cleared report and starts the numbering, the window and the counts over, as
    // the checks after it show.
    document.clear();
    document.removeObserver(reports);
    document.addComponent(K::Label);

    EXPECT_EQ(reports.seen, (std::vector<std::string>{"add 按钮1", "change 按钮1 -> 确定", "change 确定 -> 确定 deleted",
                                                      "window 登录", "cleared"}));
    EXPECT_EQ(document.component(1)->name, "标签1");  // numbering starts over after clear
    EXPECT_EQ(document.window().name, "启动窗口");
    EXPECT_EQ(document.deletedCount(), 0);
}

// A choice must hold any text byte for byte, including empty text, an embedded NUL and a long run,
// through copy, move, assignment from a view of itself and reassignment.
TEST(ChoiceText, KeepsEveryTextWholeWhetherAWordOrNot)
{
    // The explicit length keeps the embedded NUL inside the string; the C-string constructor would
    // stop at it.
    const std::string odd("真\0假 ", 7);
    for (const std::string& text : {std::string(), std::string("真"), std::string("纵横"), std::string("只读方式"), odd,
                                    std::string(1000, 'x')}) {
        ChoiceText choice(text);
        EXPECT_EQ(choice.view(), text);
        ChoiceText copy = choice;
        EXPECT_EQ(copy, choice);
        ChoiceText moved = std::move(copy);
        EXPECT_EQ(moved.view(), text);
        // The text must come out unchanged even though the view points into the very object being
        // assigned.
        choice = choice.view();  // from a view of itself
        EXPECT_EQ(choice.view(), text);
        choice = "假";
        EXPECT_EQ(choice, vocabulary::no);
        choice = moved;
        EXPECT_EQ(choice.view(), text);
    }
}

}  // namespace

// The radio buttons are one group wherever a record comes from: the sheet, a
// file, a paste or an undo. One shown radio button at most is checked.
TEST(DesignDocument, ARadioButtonCheckedAndShownUnchecksEveryOther)
{
    DesignDocument document;
    // Places the record through the addComponent overload that takes a whole record, so the group
    // rule must hold on placement as well as on edits.
    const auto checkedRadio = [&](bool deleted) {
        ComponentRecord record = document.freshComponent(K::RadioButton);
        record.checked = vocabulary::yes;
        record.deleted = deleted;
        return document.addComponent(std::move(record));
    };
    const auto isChecked = [&](std::int32_t number) { return vocabulary::isYes(document.component(number)->checked); };

    const std::int32_t first = checkedRadio(false);
    const std::int32_t second = checkedRadio(false);
    EXPECT_FALSE(isChecked(first)) << "a radio button added checked takes the mark";
    EXPECT_TRUE(isChecked(second));

    const std::int32_t deleted = checkedRadio(true);
    EXPECT_TRUE(isChecked(second)) << "a deleted radio button takes no mark from a shown one";
    EXPECT_TRUE(isChecked(deleted));

    ASSERT_TRUE(document.setDeleted(deleted, false));
    EXPECT_FALSE(isChecked(second)) << "brought back checked, it takes the mark";

    // Checking first through setComponent clears both others, including the one that was deleted
    // and then restored.
    ComponentRecord record = *document.component(first);
    record.checked = vocabulary::yes;
    ASSERT_TRUE(document.setComponent(record));
    EXPECT_TRUE(isChecked(first));
    EXPECT_FALSE(isChecked(second));
    EXPECT_FALSE(isChecked(deleted));

    // A check box is no member of the group.
    ComponentRecord box = document.freshComponent(K::CheckBox);
    box.checked = vocabulary::yes;
    document.addComponent(std::move(box));
    EXPECT_TRUE(isChecked(first));
}
