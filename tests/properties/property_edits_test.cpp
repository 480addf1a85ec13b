// A finished sheet edit: how each typed text is read, what reaches the
// record and the live control, and what the status bar says.

#include "document/names.h"
#include "properties/property_edits.h"
#include "properties/status_texts.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using K = ComponentKind;

// --- numbers ----------------------------------------------------------------

TEST(LenientNumber, ReadsWhatItCanAndSaturates)
{
    // Leading blanks are skipped, then one optional sign is read. Digits are read up to the first
    // non-digit. If no digit follows the sign directly, the result is 0, as in "+-3" and "- 3".
    // Values beyond 32 bits saturate: "2147483648" gives INT32_MAX, and "-99999999999" gives
    // INT32_MIN.
    const struct {
        const char* typed;
        std::int32_t read;
    } cases[] = {
        {"42", 42},
        {"  42", 42},
        {"\t 7", 7},
        {"+15", 15},
        {"-8", -8},
        {"  -8", -8},
        {"12abc", 12},
        {"3.9", 3},
        {"1 2", 1},
        {"007", 7},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"x12", 0},
        {"３", 0},  // a full-width digit is not a digit
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999", 2147483647},
        {"999999999999999999999999", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-99999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lenientNumber(c.typed), c.read) << '"' << c.typed << '"';
}

// A control holds what the window system can: the sheet and the generated
// program show what it holds, not what was typed.
TEST(GeometryEdits, ControlsHoldAndReportTheirLimits)
{
    // The number read is then clamped for each row. 左边 and 顶边 are kept within -32767..32767, and
    // 宽度 and 高度 within 0..32767. For example, "-40000" becomes -32767, not -32768, and "-5" in 宽度
    // becomes 0.
    const struct {
        const char* row;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"左边", "  -12abc", "-12"},
        {"左边", "40000", "32767"},
        {"左边", "-40000", "-32767"},
        {"顶边", "-99999999999", "-32767"},
        {"顶边", "+25", "25"},
        {"宽度", "-5", "0"},
        {"宽度", "abc", "0"},
        {"宽度", "32768", "32767"},
        {"高度", "99999999999", "32767"},
        {"高度", " 64", "64"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh bench, so no edit from one case reaches the next.
        MemoryWorkbench bench;
        bench.place(K::Button, 30, 40);
        bench.type(c.row, c.typed);
        EXPECT_EQ(bench.value(c.row), c.shown) << c.row << " '" << c.typed << "'";
    }
}

// The generated program reads the record: it holds what the control does.
TEST(GeometryEdits, TheRecordHoldsWhatTheControlHolds)
{
    MemoryWorkbench bench;
    const std::int32_t button = bench.place(K::Button, 30, 40);
    // "99999999999" saturates to INT32_MAX and is then clamped to 32767. Width -3 becomes 0, top
    // keeps the 40 from placing, and the unedited height comes out as 32.
    bench.type("左边", "99999999999");
    bench.type("宽度", "-3");
    EXPECT_EQ(bench.record(button).bounds, (Rect{32767, 40, 0, 32}));
    // The live control and the record must hold the same clamped rectangle.
    EXPECT_EQ(bench.host.bounds(bench.control(button)), bench.record(button).bounds);
}

// Every row is read back on every edit, not only the edited one.
TEST(Edits, EveryRowIsAppliedOnEachEdit)
{
    MemoryWorkbench bench;
    const std::int32_t box = bench.place(K::EditBox, 30, 40);
    // setCell only writes the sheet cell without finishing an edit. The typed 内容 below triggers
    // the apply, and it must pick up these two cells as well.
    bench.host.setCell(bench.row("宽度"), 1, "200");
    bench.host.setCell(bench.row("输入方式"), 1, "密码");
    bench.type("内容", "你好");
    EXPECT_EQ(bench.host.caption(bench.control(box)), "你好");
    EXPECT_EQ(bench.host.bounds(bench.control(box)), (Rect{30, 40, 200, 20}));
    // The short text 密码 is stored and shown in its full form, 密码输入.
    EXPECT_EQ(bench.record(box).inputMode, "密码输入");
    EXPECT_EQ(bench.value("输入方式"), "密码输入");
}

TEST(Edits, FontRowsReachTheControl)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(K::Label);
    bench.type("字体", "宋体");
    // The text after the number is dropped: the control gets size 14, and the row is rewritten as
    // "14".
    bench.type("字体大小", "14号");
    EXPECT_EQ(bench.host.fontName(bench.control(label)), "宋体");
    EXPECT_EQ(bench.host.fontSize(bench.control(label)), 14);
    EXPECT_EQ(bench.value("字体大小"), "14");
}

// --- choice rows ------------------------------------------------------------

struct ChoiceCase {
    // Holds the typed text and what the row holds after the edit. The flag tests below reuse it.
    const char* typed;
    const char* stored;
};

TEST(AlignmentEdits, LabelsAndEditBoxes)
{
    // Each full name and its one-character short form both store the full name. Any other text
    // falls back to 左对齐, including an empty one, an English word, or the right name with a space
    // before or after it.
    const struct {
        const char* typed;
        const char* stored;
        TextAlignment control;
    } cases[] = {
        {"居中", "居中", TextAlignment::Center},   {"中", "居中", TextAlignment::Center},
        {"右对齐", "右对齐", TextAlignment::Right}, {"右", "右对齐", TextAlignment::Right},
        {"左对齐", "左对齐", TextAlignment::Left},  {"左", "左对齐", TextAlignment::Left},
        {"", "左对齐", TextAlignment::Left},        {"center", "左对齐", TextAlignment::Left},
        {" 居中", "左对齐", TextAlignment::Left},   {"居中 ", "左对齐", TextAlignment::Left},
    };
    // Labels and edit boxes must follow the same alignment rules.
    for (ComponentKind kind : {K::Label, K::EditBox}) {
        for (const auto& c : cases) {
            MemoryWorkbench bench;
            const std::int32_t number = bench.place(kind);
            bench.type("对齐方式", "右对齐");  // so that a fall back to the left shows
            bench.type("对齐方式", c.typed);
            EXPECT_EQ(bench.record(number).alignment, c.stored) << kindTitle(kind) << " '" << c.typed << "'";
            EXPECT_EQ(bench.value("对齐方式"), c.stored) << kindTitle(kind) << " '" << c.typed << "'";
            EXPECT_EQ(bench.host.alignment(bench.control(number)), c.control) << kindTitle(kind) << " '" << c.typed << "'";
        }
    }
}

TEST(ScrollBarEdits, AnyBarTurnsMultiLineOn)
{
    // 纵, 横, 纵横 and 横纵 are accepted, and 横纵 is stored as 纵横. Any other text gives 无, including
    // empty and the repeated 纵纵. Any bar turns 允许多行 to 真; with 无 it reads 假 on a fresh box.
    const struct {
        const char* typed;
        const char* stored;
        ScrollBarSetting control;
        const char* multiline;  // the row and the record after the edit
    } cases[] = {
        {"纵", "纵", ScrollBarSetting::Vertical, "真"},
        {"横", "横", ScrollBarSetting::Horizontal, "真"},
        {"纵横", "纵横", ScrollBarSetting::Both, "真"},
        {"横纵", "纵横", ScrollBarSetting::Both, "真"},
        {"无", "无", ScrollBarSetting::None, "假"},
        {"", "无", ScrollBarSetting::None, "假"},
        {"纵纵", "无", ScrollBarSetting::None, "假"},
        {"垂直", "无", ScrollBarSetting::None, "假"},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const std::int32_t box = bench.place(K::EditBox);
        bench.type("滚动条", c.typed);
        EXPECT_EQ(bench.record(box).scrollBars, c.stored) << c.typed;
        EXPECT_EQ(bench.value("滚动条"), c.stored) << c.typed;
        EXPECT_EQ(bench.host.scrollBars(bench.control(box)), c.control) << c.typed;
        EXPECT_EQ(bench.record(box).multiline, c.multiline) << c.typed;
        EXPECT_EQ(bench.value("允许多行"), c.multiline) << c.typed;
        // The control's multiline state must agree with the stored text.
        EXPECT_EQ(bench.host.isMultiline(bench.control(box)), std::string_view(c.multiline) == "真") << c.typed;
    }
}

TEST(MultilineEdits, RowAgainstTheScrollBarRow)
{
    // Without bars, the typed flag follows the flag rule, where only 真 is yes. With any bar, the
    // row is forced back to 真, and the bars stay as they were.
    const struct {
        const char* scrollBars;  // typed first
        const char* multiline;   // then typed
        const char* storedMultiline;
        const char* storedScrollBars;
        ScrollBarSetting control;
    } cases[] = {
        {"无", "真", "真", "无", ScrollBarSetting::None},
        {"无", "假", "假", "无", ScrollBarSetting::None},
        {"无", "是", "假", "无", ScrollBarSetting::None},
        // A scroll bar keeps several lines: typing 假 gives 真 back.
        {"纵", "假", "真", "纵", ScrollBarSetting::Vertical},
        {"纵横", "", "真", "纵横", ScrollBarSetting::Both},
        {"横", "真", "真", "横", ScrollBarSetting::Horizontal},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const std::int32_t box = bench.place(K::EditBox);
        bench.type("滚动条", c.scrollBars);
        bench.type("允许多行", c.multiline);
        const std::string at = std::string(c.scrollBars) + " then '" + c.multiline + "'";
        EXPECT_EQ(bench.record(box).multiline, c.storedMultiline) << at;
        EXPECT_EQ(bench.value("允许多行"), c.storedMultiline) << at;
        EXPECT_EQ(bench.record(box).scrollBars, c.storedScrollBars) << at;
        EXPECT_EQ(bench.host.isMultiline(bench.control(box)), std::string_view(c.storedMultiline) == "真") << at;
        EXPECT_EQ(bench.host.scrollBars(bench.control(box)), c.control) << at;
    }
}

TEST(MultilineEdits, ClearingTheBarsAndTheRowGivesOneLineWithoutBars)
{
    MemoryWorkbench bench;
    const std::int32_t number = bench.place(K::EditBox);
    const ControlRef box = bench.control(number);
    bench.type("内容", "第一行");
    bench.type("滚动条", "纵横");
    ASSERT_TRUE(bench.host.isMultiline(box));
    // The bars are cleared by a cell write only. The one edit of 允许多行 must then apply both rows
    // together and end with a single line and no bars.
    bench.host.setCell(bench.row("滚动条"), 1, "无");
    bench.type("允许多行", "假");
    EXPECT_FALSE(bench.host.isMultiline(box));
    EXPECT_EQ(bench.host.scrollBars(box), ScrollBarSetting::None);
    EXPECT_EQ(bench.record(number).scrollBars, "无");
    // The caption typed earlier must survive the switch back to one line.
    EXPECT_EQ(bench.host.caption(box), "第一行");
    // Still the same control under the same number.
    EXPECT_EQ(bench.host.controlOf(number), box);
}

TEST(InputModeEdits, PasswordReadOnlyOrNormal)
{
    // The short forms 密码, 只读 and 只读输入 are stored as full names. Any other text is stored as 正常输入,
    // and the live control still reports ReadOnly for that mode.
    const struct {
        const char* typed;
        const char* stored;
        InputMode control;
    } cases[] = {
        {"密码输入", "密码输入", InputMode::Password},
        {"密码", "密码输入", InputMode::Password},
        {"只读方式", "只读方式", InputMode::ReadOnly},
        {"只读", "只读方式", InputMode::ReadOnly},
        {"只读输入", "只读方式", InputMode::ReadOnly},
        // The design surface shows a normal box read-only too.
        {"正常输入", "正常输入", InputMode::ReadOnly},
        {"", "正常输入", InputMode::ReadOnly},
        {"password", "正常输入", InputMode::ReadOnly},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const std::int32_t box = bench.place(K::EditBox);
        // Setting 密码 first makes a fall back to 正常输入 visible.
        bench.type("输入方式", "密码");
        bench.type("输入方式", c.typed);
        EXPECT_EQ(bench.record(box).inputMode, c.stored) << c.typed;
        EXPECT_EQ(bench.value("输入方式"), c.stored) << c.typed;
        EXPECT_EQ(bench.host.inputMode(bench.control(box)), c.control) << c.typed;
    }
}

// --- yes/no rows --------------------------------------------------------------

struct FlagRow {
    // An empty kind means the row is typed on the window entry, not on a placed component.
    std::optional<ComponentKind> kind;
    const char* row;
};

// Exactly 真 is yes; anything else is stored as 假.
TEST(FlagEdits, ExactlyYesOrElseNo)
{
    const FlagRow rows[] = {{K::EditBox, "允许多行"}, {K::EditBox, "是否禁止"},   {K::RadioButton, "是否选中"},
                            {K::CheckBox, "是否选中"}, {std::nullopt, "窗口可调"}};
    // Only the exact text 真 is kept. Padding on either side, 是, an English word or a digit all
    // store 假.
    const ChoiceCase cases[] = {{"真", "真"}, {"假", "假"}, {"是", "假"}, {"真 ", "假"},
                                {" 真", "假"}, {"", "假"},   {"true", "假"}, {"1", "假"}};
    for (const FlagRow& flag : rows) {
        for (const ChoiceCase& c : cases) {
            MemoryWorkbench bench;
            // A fresh bench gets either the component of the row's kind or the window as its
            // current entry.
            if (flag.kind)
                bench.place(*flag.kind);
            else
                bench.pickWindow();
            bench.type(flag.row, c.typed);
            EXPECT_EQ(bench.value(flag.row), c.stored) << kindTitle(flag.kind) << ' ' << flag.row << " '" << c.typed << "'";
        }
    }
}

TEST(FlagEdits, FlagsReachTheRecordAndTheControl)
{
    MemoryWorkbench bench;
    const std::int32_t check = bench.place(K::CheckBox);
    bench.type("是否选中", "真");
    EXPECT_EQ(bench.record(check).checked, "真");
    EXPECT_TRUE(bench.host.isChecked(bench.control(check)));
    // Here 是 is not yes: the record becomes 假, and the control is unchecked again.
    bench.type("是否选中", "是");
    EXPECT_EQ(bench.record(check).checked, "假");
    EXPECT_FALSE(bench.host.isChecked(bench.control(check)));

    // Placing the edit box makes it current, so the next edit goes to it and not to the check box.
    const std::int32_t box = bench.place(K::EditBox, 100, 10);
    bench.type("是否禁止", "真");
    EXPECT_EQ(bench.record(box).disabled, "真");

    bench.pickWindow();
    bench.type("窗口可调", "真");
    EXPECT_EQ(bench.document.window().resizable, "真");
}

// Buttons, radio buttons and check boxes keep 是否禁止 as typed.
TEST(FlagEdits, DisabledOfButtonsAndChoicesIsKeptAsTyped)
{
    // The texts include ones the edit-box flag rule would turn into 假, such as 是 and "假 " with its
    // trailing space. For these kinds, they stay exactly as typed.
    for (ComponentKind kind : {K::Button, K::RadioButton, K::CheckBox}) {
        for (const char* typed : {"是", "真", "", "假 ", "禁止"}) {
            MemoryWorkbench bench;
            const std::int32_t number = bench.place(kind);
            bench.type("是否禁止", typed);
            EXPECT_EQ(bench.record(number).disabled, typed) << kindTitle(kind);
            EXPECT_EQ(bench.value("是否禁止"), typed) << kindTitle(kind);
        }
    }
}

// --- the radio group ----------------------------------------------------------

struct RadioGroup : testing::Test {
    // Places three radio buttons at x 10, one above the other at y 10, 40 and 70.
    RadioGroup()
    {
        for (int i = 0; i < 3; ++i)
            radios.push_back(bench.place(K::RadioButton, 10, 10 + 30 * i));
    }
    // Picks the radio first so the typed text goes to its sheet and not to whatever entry was
    // current.
    void check(std::int32_t radio, const char* typed)
    {
        bench.pick(radio);
        bench.type("是否选中", typed);
    }
    // Gives the stored 是否选中 texts in placement order.
    std::vector<std::string> stored() const
    {
        std::vector<std::string> out;
        for (std::int32_t radio : radios)
            out.push_back(bench.record(radio).checked.str());
        return out;
    }
    // Gives the live checked state of each control, in the same order as stored().
    std::vector<bool> shown() const
    {
        std::vector<bool> out;
        for (std::int32_t radio : radios)
            out.push_back(bench.host.isChecked(bench.control(radio)));
        return out;
    }

    MemoryWorkbench bench;
    std::vector<std::int32_t> radios;
};

TEST_F(RadioGroup, CheckingOneUnchecksTheOthers)
{
    check(radios[0], "真");
    check(radios[2], "真");
    EXPECT_EQ(stored(), (std::vector<std::string>{"假", "假", "真"}));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(RadioGroup, DeletedRadiosBelongToTheGroup)
{
    check(radios[0], "真");
    // Clicking the radio and pressing a key marks its record deleted. The record itself remains,
    // which the ASSERT relies on.
    bench.clickOn(radios[0]);
    bench.host.pressKey(MemoryHost::Key::Other);
    ASSERT_TRUE(bench.record(radios[0]).deleted);
    // Checking radio 1 still unchecks the deleted radio 0, whose record stays in the group.
    check(radios[1], "真");
    EXPECT_EQ(stored(), (std::vector<std::string>{"假", "真", "假"}));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioGroup, AnythingButYesUnchecksOnlyThisOne)
{
    check(radios[0], "真");
    // Typing 是 on radio 1 stores 假 there and leaves radio 0 checked.
    check(radios[1], "是");
    EXPECT_EQ(stored(), (std::vector<std::string>{"真", "假", "假"}));
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // An empty text clears radio 0 too, leaving no radio checked.
    check(radios[0], "");
    EXPECT_EQ(stored(), (std::vector<std::string>{"假", "假", "假"}));
}

TEST_F(RadioGroup, CheckBoxesAreNotInIt)
{
    // The check box is placed and edited while current. Checking a radio afterwards must leave its
    // state alone.
    const std::int32_t box = bench.place(K::CheckBox, 100, 10);
    bench.type("是否选中", "真");
    check(radios[1], "真");
    EXPECT_TRUE(bench.host.isChecked(bench.control(box)));
    EXPECT_EQ(bench.record(box).checked, "真");
}

// --- the window -------------------------------------------------------------

TEST(WindowEdits, TypedSizeIsTheClientArea)
{
    // Both rows are read leniently and clamped to 0..32767. For example, " 640px" reads 640, "abc"
    // reads 0 and "-20" becomes 0.
    const struct {
        const char* width;
        const char* height;
        Size client;
    } cases[] = {
        {"500", "300", {500, 300}},
        {"1", "1", {1, 1}},
        {"0", "abc", {0, 0}},
        {"-20", "-1", {0, 0}},
        {"40000", "99999999999", {32767, 32767}},
        {" 640px", "+480", {640, 480}},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        bench.pickWindow();
        // The width is only written to its cell. The height edit then applies both rows.
        bench.host.setCell(bench.row("宽度"), 1, c.width);
        bench.type("高度", c.height);
        EXPECT_EQ(bench.host.designWindowClientSize(), c.client) << c.width << " x " << c.height;
        // The rows are rewritten with the clamped numbers, so "-20" shows as 0.
        EXPECT_EQ(bench.value("宽度"), std::to_string(c.client.width));
        EXPECT_EQ(bench.value("高度"), std::to_string(c.client.height));
    }
}

TEST(WindowEdits, NameCaptionAndPlace)
{
    MemoryWorkbench bench;
    bench.pickWindow();
    // Three cells are written directly. The one typed edit of 左边 then applies all four rows.
    bench.host.setCell(bench.row("类名"), 1, "主窗口");
    bench.host.setCell(bench.row("标题"), 1, "我的程序");
    bench.host.setCell(bench.row("顶边"), 1, "-30");
    bench.type("左边", "250");
    EXPECT_EQ(bench.document.window().name, "主窗口");
    EXPECT_EQ(bench.host.designWindowCaption(), "我的程序");
    EXPECT_EQ(bench.document.window().top, -30);
    EXPECT_EQ(bench.document.window().left, 250);
    // Item 0 of the entry list is the window, and its text follows the new 类名.
    EXPECT_EQ(bench.host.itemText(0), "主窗口 (窗口)");
    // The window's place is the document's, not the design window's.
    EXPECT_EQ(bench.value("顶边"), "-30");
}

// --- names ------------------------------------------------------------------

TEST(NameEdits, ItemIsRenamedAndNamesMayRepeatWithAWarning)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Button);
    bench.type("类名", "确定");
    // The first 确定 meets no other name, so the default hint shows.
    EXPECT_EQ(bench.host.statusText(), defaultHint);
    const std::int32_t second = bench.place(K::Button, 100, 10);
    // Duplicate names are allowed: both records keep 确定, and only this second edit, which creates
    // the clash, warns.
    bench.type("类名", "确定");
    EXPECT_EQ(bench.record(first).name, "确定");
    EXPECT_EQ(bench.record(second).name, "确定");
    EXPECT_EQ(bench.host.itemText(1), "确定 (按钮)");
    EXPECT_EQ(bench.host.itemText(2), "确定 (按钮)");
    EXPECT_EQ(bench.host.statusText(), " 注意：类名 确定 与其他组件或窗口重名,生成的代码将无法正常运行");
}

TEST(NameEdits, UnusableNameWarnsInsteadOfTheDefaultHint)
{
    // A name starting with a digit or holding a space is warned of, and so are def and for. A
    // check box named self is not. The byte strings check how non-ASCII bytes are judged.
    const struct {
        std::optional<ComponentKind> kind;
        const char* name;
        bool warned;
    } cases[] = {
        {K::Label, "标签_1", false}, {K::Label, "1标签", true},  {K::Button, "def", true},
        {K::Button, "按 钮", true},  {std::nullopt, "主窗口", false}, {std::nullopt, "for", true},
        {K::CheckBox, "self", false},   {K::Label, "\xff", true},   {K::Label, "a\xd9\xb0", false},
        {K::Label, "\xd9\xb0", true},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        bench.show(c.kind);
        // A non-default text first, so that either outcome replaces it.
        bench.host.setStatusText("before");
        bench.type("类名", c.name);
        EXPECT_EQ(bench.host.statusText(), c.warned ? unusableNameHint : defaultHint)
            << kindTitle(c.kind) << " '" << c.name << "'";
        // The name is taken all the same.
        EXPECT_EQ(bench.value("类名"), c.name);
    }
}

// A name another entry has, or one the program uses itself, is warned of
// by name and taken. The design holds the window 启动窗口, the button 按钮1
// with its left click ticked, and the radio button 单选框1; the name is typed
// for a new entry of the kind, or for the window.
TEST(NameEdits, ANameThatMeetsAnotherWarnsByName)
{
    // These are the two warning forms. The loop below puts the name at fault in place of {}.
    const std::string same = " 注意：类名 {} 与其他组件或窗口重名,生成的代码将无法正常运行";
    const std::string program = " 注意：类名 {} 与生成的代码所用的名称冲突,生成的代码将无法正常运行";
    const struct {
        std::optional<ComponentKind> kind;
        const char* name;
        std::string_view hint;  // {} stands for the name at fault
        const char* atFault;
    } cases[] = {
        {K::Label, "按钮1", same, "按钮1"},
        {K::CheckBox, "启动窗口", same, "启动窗口"},
        {K::Label, "按钮１", same, "按钮１"},
        {std::nullopt, "单选框1", same, "单选框1"},
        {K::EditBox, "信息框", program, "信息框"},
        {K::Button, "点击记录", program, "点击记录"},
        {K::Label, "按钮1_标题", program, "按钮1_标题"},
        {K::Label, "按钮1_被鼠标左键单击_线程", program, "按钮1_被鼠标左键单击_线程"},
        {K::Label, "单选框选中变量", program, "单选框选中变量"},
        {std::nullopt, "tk", program, "tk"},
        {std::nullopt, "self", program, "self"},
        {K::Label, "tk", defaultHint, ""},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        // Builds the design described above. The button with row 0 ticked is placed before the
        // radio, and show then places the tested kind at 10, 100 or picks the window.
        bench.place(K::Button);
        bench.tick(0, true);
        bench.place(K::RadioButton, 100, 10);
        bench.show(c.kind, 10, 100);
        bench.type("类名", c.name);
        std::string expected(c.hint);
        // Hints without {}, such as defaultHint, are compared unchanged.
        if (const std::size_t at = expected.find("{}"); at != std::string::npos)
            expected.replace(at, 2, c.atFault);
        EXPECT_EQ(bench.host.statusText(), expected) << kindTitle(c.kind) << " '" << c.name << "'";
        EXPECT_EQ(bench.value("类名"), c.name);
    }
}

// Renaming 按钮1 makes its caption variable the name of a label that was
// there before: the label's name is the one warned of.
TEST(NameEdits, TheWarningNamesTheEntryAtFault)
{
    MemoryWorkbench bench;
    bench.place(K::Label);
    bench.type("类名", "确定_标题");
    EXPECT_EQ(bench.host.statusText(), defaultHint);
    bench.place(K::Button, 100, 10);
    // The button's derived caption name now equals the label's name. The warning names the label,
    // not the button being renamed.
    bench.type("类名", "确定");
    EXPECT_EQ(bench.host.statusText(), " 注意：类名 确定_标题 与生成的代码所用的名称冲突,生成的代码将无法正常运行");
    // Renaming the button to 取消 removes the clash, so the default hint returns.
    bench.type("类名", "取消");
    EXPECT_EQ(bench.host.statusText(), defaultHint);
}

// A line break or control character would split a generated line: such a
// name is refused, the previous one stays and the status label says why. The
// other rows of the same edit are taken.
TEST(NameEdits, ControlCharactersAreRefusedAndThePreviousNameKept)
{
    // Each name holds at least one character that must be refused. In the last two names, that
    // character is a multi-byte sequence.
    const char* names[] = {"a\nb", "a\r", "\tx", "x\x7f", "\x1b[0m", "a\xc2\x85", "a\xe2\x80\xa8" "b"};
    // The empty optional stands for the window entry.
    for (std::optional<ComponentKind> kind : {std::optional<ComponentKind>(), std::optional(K::Label),
                                             std::optional(K::EditBox), std::optional(K::CheckBox)}) {
        for (const char* name : names) {
            MemoryWorkbench bench;
            const std::int32_t entry = bench.show(kind);
            // 旧名 is taken first. The bad name is only written to the cell, and the 顶边 edit applies
            // it, so the refusal and the accepted row come from one edit.
            bench.type("类名", "旧名");
            bench.host.setCell(bench.row("类名"), 1, name);
            bench.type("顶边", "77");
            const std::string at = kindTitle(kind) + " '" + name + "'";
            EXPECT_EQ(bench.value("类名"), "旧名") << at;
            // Entry 0 is the window, whose name lives in the window record, not in a component
            // record.
            EXPECT_EQ(entry == 0 ? bench.document.window().name : bench.record(entry).name, "旧名") << at;
            // The entry list keeps the old text too.
            EXPECT_EQ(bench.host.itemText(bench.surface.entries().indexOf(entry)),
                      entryText("旧名", kind)) << at;
            EXPECT_EQ(bench.host.statusText(), controlCharacterNameHint) << at;
            EXPECT_EQ(bench.value("顶边"), "77") << at;
        }
    }
}

// --- hints --------------------------------------------------------------------

TEST(PropertyHints, RowsWithAHintWriteItOthersLeaveThePreviousOne)
{
    // Only the rows with a value range, plus 字体, write a hint. Note that 字体's hint calls it 字体名称.
    // Number, name and text rows leave the previous status.
    const struct {
        std::optional<ComponentKind> kind;
        const char* row;
        const char* hint;  // null: the previous text stays
    } cases[] = {
        {K::RadioButton, "是否选中", " 属性：是否选中    取值范围[真,假]"},
        {K::Button, "是否禁止", " 属性：是否禁止    取值范围[真,假]"},
        {std::nullopt, "窗口可调", " 属性：窗口可调    取值范围[真,假]"},
        {K::EditBox, "滚动条", " 属性：滚动条    取值范围[纵,横,纵横]"},
        {K::EditBox, "允许多行", " 属性：允许多行    取值范围[真,假]"},
        {K::Label, "对齐方式", " 属性：对齐方式    取值范围[左对齐,居中,右对齐]"},
        {K::EditBox, "输入方式", " 属性：输入方式    取值范围[正常输入,密码输入,只读方式]"},
        {K::Button, "字体", " 属性：字体名称    字体的全称,一般不建议修改这里!"},
        {K::Label, "字体大小", nullptr},
        {K::Button, "宽度", nullptr},
        {K::Button, "类名", nullptr},
        {std::nullopt, "顶边", nullptr},
        {K::EditBox, "内容", nullptr},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        bench.show(c.kind);
        bench.host.setStatusText("previous");
        // Moving the current row is enough to show its hint; no edit is finished.
        bench.host.setCurrentSheetRow(bench.row(c.row));
        bench.surface.sheetRowChanged();
        EXPECT_EQ(bench.host.statusText(), c.hint ? c.hint : "previous") << kindTitle(c.kind) << ' ' << c.row;
    }
}

TEST(PropertyHints, HeaderOrNoCurrentRowLeavesTheStatus)
{
    MemoryWorkbench bench;
    bench.host.setStatusText("previous");
    // All three rows are tried on one bench, so the text must survive each change of the current
    // row.
    for (int row : {-1, 0, 99}) {
        bench.host.setCurrentSheetRow(row);
        bench.surface.sheetRowChanged();
        EXPECT_EQ(bench.host.statusText(), "previous") << row;
    }
}

}  // namespace
