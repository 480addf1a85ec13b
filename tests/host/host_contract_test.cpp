// The host contract: one table of operations on the design host and what
// they must show, run against the in-memory host and against the Qt host on
// real widgets, so that the headless tests of the logic stand for the tool.

#include "host/memory_host.h"
#include "tests/support/kind_names.h"
#include "tests/support/qt_test_widgets.h"

#include "host/design_edit_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <memory>

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << '{' << r.left << ',' << r.top << ',' << r.width << ',' << r.height << '}';
}

std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << 'x' << s.height;
}

namespace {

using K = ComponentKind;

// A host with what the test does beside the roles: the user's side of the
// widgets, and a count of the notifications the logic's writes raised.
class HostUnderTest {
public:
    virtual ~HostUnderTest() = default;
    virtual DesignHost& host() = 0;
    virtual void setSheetWidgetWidth(int width) = 0;
    // Change notifications from the selector, the sheet and the event list.
    virtual int notifications() const = 0;
};

class MemoryUnderTest final : public HostUnderTest {
public:
    DesignHost& host() override { return memory_; }
    void setSheetWidgetWidth(int width) override { memory_.setSheetWidth(width); }
    int notifications() const override { return 0; }

private:
    MemoryHost memory_;
};

class QtUnderTest final : public HostUnderTest {
public:
    QtUnderTest()
    {
        const auto count = [this] { ++notifications_; };
        QObject::connect(widgets_.selector, &QComboBox::currentIndexChanged, count);
        QObject::connect(widgets_.selector, &QComboBox::currentTextChanged, count);
        QObject::connect(widgets_.sheet, &QTableWidget::itemChanged, count);
        QObject::connect(widgets_.sheet, &QTableWidget::cellChanged, count);
        QObject::connect(widgets_.eventList, &QTreeWidget::itemChanged, count);
        active_ = widgets_.showActive();
    }
    bool active() const { return active_; }
    DesignHost& host() override { return *widgets_.host; }
    void setSheetWidgetWidth(int width) override { widgets_.sheet->resize(width, widgets_.sheet->height()); }
    int notifications() const override { return notifications_; }

private:
    QtTestWidgets widgets_;
    int notifications_ = 0;
    bool active_ = false;
};

// --- the table ------------------------------------------------------------------

// The templates every case starts with, as the design window is loaded.
struct TemplateShape {
    ComponentKind kind;
    const char* caption;
    Size size;
};
constexpr std::array<TemplateShape, componentKindCount> templates = {{
    {K::Label, "标签", {72, 20}},
    {K::EditBox, "*", {120, 20}},
    {K::Button, "按钮", {88, 32}},
    {K::RadioButton, "单选框", {64, 20}},
    {K::CheckBox, "复选框", {64, 20}},
}};

// A visible copy of the kind's template.
ControlRef shown(DesignHost& h, ComponentKind kind)
{
    const ControlRef control = h.copyTemplate(kind);
    h.setVisible(control, true);
    return control;
}

struct ContractCase {
    const char* name;
    void (*run)(HostUnderTest&);
};

const ContractCase contractCases[] = {
    {"CopyOfATemplate",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = h.copyTemplate(shape.kind);
             const std::string kind = kindTitle(shape.kind);
             ASSERT_TRUE(c) << kind;
             EXPECT_EQ(h.kindOf(c), shape.kind) << kind;
             EXPECT_EQ(h.caption(c), shape.caption) << kind;
             EXPECT_EQ(h.bounds(c), (Rect{0, 0, shape.size.width, shape.size.height})) << kind;
             EXPECT_EQ(h.fontName(c), "微软雅黑") << kind;
             EXPECT_EQ(h.fontSize(c), 9) << kind;
             EXPECT_FALSE(h.isVisible(c)) << kind;
             EXPECT_EQ(h.tag(c), "") << kind;
             EXPECT_TRUE(h.isEnabled(c)) << kind;
             EXPECT_FALSE(h.isChecked(c)) << kind;
             EXPECT_FALSE(h.isMultiline(c)) << kind;
             EXPECT_FALSE(h.isPassword(c)) << kind;
             EXPECT_FALSE(h.hasWhiteBackground(c)) << kind;
             EXPECT_EQ(h.labelBorder(c), LabelBorder::None) << kind;
             EXPECT_EQ(h.scrollBars(c), ScrollBarSetting::None) << kind;
             EXPECT_EQ(h.alignment(c), TextAlignment::Left) << kind;
             EXPECT_EQ(h.inputMode(c), InputMode::Normal) << kind;
             // Every copy is a control of its own.
             EXPECT_FALSE(h.copyTemplate(shape.kind) == c) << kind;
         }
         h.createTemplate(K::Button, "确定", {100, 40}, "宋体", 12);
         const ControlRef c = h.copyTemplate(K::Button);
         EXPECT_EQ(h.caption(c), "确定");
         EXPECT_EQ(h.bounds(c), (Rect{0, 0, 100, 40}));
         EXPECT_EQ(h.fontName(c), "宋体");
         EXPECT_EQ(h.fontSize(c), 12);
     }},
    {"MoveHoldsTheWindowSystemsRange",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef c = shown(h, K::Button);
         const struct {
             Rect asked;
             Rect held;
         } moves[] = {
             {{10, 20, 30, 40}, {10, 20, 30, 40}},
             {{-15, -5, 0, 0}, {-15, -5, 0, 0}},
             {{32767, -32767, 32767, 32767}, {32767, -32767, 32767, 32767}},
             {{40000, -40000, 99999, -5}, {32767, -32767, 32767, 0}},
             {{-2147483647 - 1, 2147483647, -1, 2147483647}, {-32767, 32767, 0, 32767}},
         };
         for (const auto& m : moves) {
             h.move(c, m.asked);
             EXPECT_EQ(h.bounds(c), m.held) << m.asked;
         }
     }},
    {"Tags",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef a = h.copyTemplate(K::Label);
         const ControlRef b = h.copyTemplate(K::EditBox);
         h.setTag(a, "7");
         h.setTag(b, "8");
         EXPECT_EQ(h.tag(a), "7");
         EXPECT_EQ(h.findByTag("7"), a);
         EXPECT_EQ(h.findByTag("8"), b);
         EXPECT_FALSE(h.findByTag("9"));
         EXPECT_FALSE(h.findByTag("07"));
         h.setTag(a, "9");
         EXPECT_FALSE(h.findByTag("7"));
         EXPECT_EQ(h.findByTag("9"), a);
         // A hidden control keeps its tag.
         h.setVisible(b, false);
         EXPECT_EQ(h.findByTag("8"), b);
         // Multi-line and back: still found by its tag.
         h.setMultiline(b, true);
         EXPECT_EQ(h.findByTag("8"), b);
     }},
    {"Focus",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef a = shown(h, K::Button);
         const ControlRef b = shown(h, K::EditBox);
         h.move(b, {0, 40, 120, 20});
         h.focus(a);
         EXPECT_TRUE(h.hasFocus(a));
         EXPECT_FALSE(h.hasFocus(b));
         EXPECT_FALSE(h.shapeBoxHasFocus());
         h.focus(b);
         EXPECT_FALSE(h.hasFocus(a));
         EXPECT_TRUE(h.hasFocus(b));
         h.setMultiline(b, true);
         EXPECT_TRUE(h.hasFocus(b));
         h.focusShapeBox();
         EXPECT_TRUE(h.shapeBoxHasFocus());
         EXPECT_FALSE(h.hasFocus(a));
         EXPECT_FALSE(h.hasFocus(b));
         h.focus(a);
         EXPECT_FALSE(h.shapeBoxHasFocus());
         EXPECT_TRUE(h.hasFocus(a));

         // Hidden and disabled controls do not take the focus, not even later.
         const ControlRef hidden = h.copyTemplate(K::CheckBox);
         h.focus(hidden);
         EXPECT_FALSE(h.hasFocus(hidden));
         EXPECT_TRUE(h.hasFocus(a));
         h.setVisible(hidden, true);
         EXPECT_FALSE(h.hasFocus(hidden));
         const ControlRef disabled = shown(h, K::RadioButton);
         h.setEnabled(disabled, false);
         EXPECT_FALSE(h.isEnabled(disabled));
         h.focus(disabled);
         EXPECT_FALSE(h.hasFocus(disabled));
         EXPECT_TRUE(h.hasFocus(a));

         // Hiding the focused control takes the focus from it.
         h.setVisible(a, false);
         EXPECT_FALSE(h.hasFocus(a));
     }},
    {"Visibility",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = h.copyTemplate(shape.kind);
             h.setVisible(c, true);
             EXPECT_TRUE(h.isVisible(c)) << kindTitle(shape.kind);
             h.setVisible(c, false);
             EXPECT_FALSE(h.isVisible(c)) << kindTitle(shape.kind);
         }
     }},
    {"LabelBorderOnlyOnLabels",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = shown(h, shape.kind);
             h.setLabelBorder(c, LabelBorder::SingleLine);
             EXPECT_EQ(h.labelBorder(c), shape.kind == K::Label ? LabelBorder::SingleLine : LabelBorder::None)
                 << kindTitle(shape.kind);
             h.setLabelBorder(c, LabelBorder::None);
             EXPECT_EQ(h.labelBorder(c), LabelBorder::None) << kindTitle(shape.kind);
         }
     }},
    {"WhiteBackground",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = shown(h, shape.kind);
             h.setWhiteBackground(c, true);
             EXPECT_TRUE(h.hasWhiteBackground(c)) << kindTitle(shape.kind);
             h.setWhiteBackground(c, false);
             EXPECT_FALSE(h.hasWhiteBackground(c)) << kindTitle(shape.kind);
         }
     }},
    {"CheckedOnlyForRadioAndCheckBoxes",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = shown(h, shape.kind);
             const bool checkable = shape.kind == K::RadioButton || shape.kind == K::CheckBox;
             h.setChecked(c, true);
             EXPECT_EQ(h.isChecked(c), checkable) << kindTitle(shape.kind);
             h.setChecked(c, false);
             EXPECT_FALSE(h.isChecked(c)) << kindTitle(shape.kind);
         }
         // Radio buttons are not grouped by the toolkit.
         const ControlRef a = shown(h, K::RadioButton);
         const ControlRef b = shown(h, K::RadioButton);
         h.setChecked(a, true);
         h.setChecked(b, true);
         EXPECT_TRUE(h.isChecked(a));
         EXPECT_TRUE(h.isChecked(b));
     }},
    {"MultilineKeepsTheControlAndItsContent",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef box = shown(h, K::EditBox);
         h.setTag(box, "3");
         h.setCaption(box, "第一行");
         h.setMultiline(box, true);
         EXPECT_TRUE(h.isMultiline(box));
         EXPECT_EQ(h.findByTag("3"), box);
         EXPECT_EQ(h.caption(box), "第一行");
         EXPECT_EQ(h.kindOf(box), K::EditBox);
         h.setCaption(box, "甲\n乙");
         h.setMultiline(box, false);
         EXPECT_FALSE(h.isMultiline(box));
         EXPECT_EQ(h.caption(box), "甲\n乙");
         h.setMultiline(box, true);
         EXPECT_EQ(h.caption(box), "甲\n乙");
         // Other kinds stay single-line.
         const ControlRef label = shown(h, K::Label);
         h.setMultiline(label, true);
         EXPECT_FALSE(h.isMultiline(label));
     }},
    {"ScrollBars",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef box = shown(h, K::EditBox);
         h.setMultiline(box, true);
         for (ScrollBarSetting s : {ScrollBarSetting::Vertical, ScrollBarSetting::Horizontal, ScrollBarSetting::Both,
                                    ScrollBarSetting::None}) {
             h.setScrollBars(box, s);
             EXPECT_EQ(h.scrollBars(box), s) << static_cast<int>(s);
         }
         const ControlRef label = shown(h, K::Label);
         h.setScrollBars(label, ScrollBarSetting::Both);
         EXPECT_EQ(h.scrollBars(label), ScrollBarSetting::None);
     }},
    {"AlignmentOfLabelsAndEditBoxes",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = shown(h, shape.kind);
             const bool aligns = shape.kind == K::Label || shape.kind == K::EditBox;
             for (TextAlignment a : {TextAlignment::Center, TextAlignment::Right, TextAlignment::Left}) {
                 h.setAlignment(c, a);
                 EXPECT_EQ(h.alignment(c), aligns ? a : TextAlignment::Left)
                     << kindTitle(shape.kind) << ' ' << static_cast<int>(a);
             }
         }
         const ControlRef box = shown(h, K::EditBox);
         h.setAlignment(box, TextAlignment::Right);
         h.setMultiline(box, true);
         EXPECT_EQ(h.alignment(box), TextAlignment::Right);
         h.setMultiline(box, false);
         EXPECT_EQ(h.alignment(box), TextAlignment::Right);
     }},
    {"InputModeOfEditBoxes",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         const ControlRef box = shown(h, K::EditBox);
         for (InputMode m : {InputMode::Password, InputMode::ReadOnly, InputMode::Normal, InputMode::Password}) {
             h.setInputMode(box, m);
             EXPECT_EQ(h.inputMode(box), m) << static_cast<int>(m);
             EXPECT_EQ(h.isPassword(box), m == InputMode::Password) << static_cast<int>(m);
         }
         h.setMultiline(box, true);
         EXPECT_EQ(h.inputMode(box), InputMode::Password);
         const ControlRef label = shown(h, K::Label);
         h.setInputMode(label, InputMode::Password);
         EXPECT_EQ(h.inputMode(label), InputMode::Normal);
         EXPECT_FALSE(h.isPassword(label));
     }},
    {"CaptionsAndFonts",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (const TemplateShape& shape : templates) {
             const ControlRef c = shown(h, shape.kind);
             h.setCaption(c, "你好 'x'");
             EXPECT_EQ(h.caption(c), "你好 'x'") << kindTitle(shape.kind);
             // The size given is reported, however large.
             h.setFont(c, "宋体", 100000);
             EXPECT_EQ(h.fontName(c), "宋体") << kindTitle(shape.kind);
             EXPECT_EQ(h.fontSize(c), 100000) << kindTitle(shape.kind);
         }
     }},
    {"SelectorItems",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         EXPECT_EQ(h.itemCount(), 0);
         EXPECT_EQ(h.currentIndex(), -1);
         // The first item becomes current, as in a combo box.
         h.addItem("启动窗口 (窗口)", 0, std::nullopt);
         EXPECT_EQ(h.currentIndex(), 0);
         h.addItem("标签1 (标签)", 1, K::Label);
         h.addItem("按钮1 (按钮)", 2, K::Button);
         h.addItem("复选框1 (复选框)", 3, K::CheckBox);
         h.addItem("编辑框1 (编辑框)", 4, K::EditBox);
         EXPECT_EQ(h.itemCount(), 5);
         EXPECT_EQ(h.currentIndex(), 0);
         EXPECT_EQ(h.itemText(2), "按钮1 (按钮)");
         EXPECT_EQ(h.itemValue(2), 2);
         EXPECT_EQ(h.itemKind(2), K::Button);
         EXPECT_EQ(h.itemKind(0), std::nullopt);
         EXPECT_EQ(h.itemText(9), "");
         EXPECT_EQ(h.itemValue(9), 0);
         EXPECT_EQ(h.itemKind(9), std::nullopt);

         h.setCurrentIndex(2);
         EXPECT_EQ(h.currentIndex(), 2);
         h.setItemText(2, "确定 (按钮)");
         EXPECT_EQ(h.itemText(2), "确定 (按钮)");
         EXPECT_EQ(h.itemKind(2), K::Button);
         h.setItemText(9, "x");
         EXPECT_EQ(h.itemCount(), 5);

         // Removing an item before the current one keeps the same entry current.
         h.removeItem(1);
         EXPECT_EQ(h.currentIndex(), 1);
         EXPECT_EQ(h.itemValue(1), 2);
         // Removing the current one: the next item takes its place.
         h.removeItem(1);
         EXPECT_EQ(h.currentIndex(), 1);
         EXPECT_EQ(h.itemValue(1), 3);
         // Removing the current last item: the one before it.
         h.setCurrentIndex(2);
         h.removeItem(2);
         EXPECT_EQ(h.currentIndex(), 1);
         // Removing after the current one changes nothing.
         h.addItem("单选框1 (单选框)", 5, K::RadioButton);
         h.setCurrentIndex(0);
         h.removeItem(2);
         EXPECT_EQ(h.currentIndex(), 0);
         h.removeItem(7);
         EXPECT_EQ(h.itemCount(), 2);

         h.setCurrentIndex(9);
         EXPECT_EQ(h.currentIndex(), -1);
         h.setCurrentIndex(1);
         EXPECT_EQ(h.currentIndex(), 1);
         h.setCurrentIndex(-1);
         EXPECT_EQ(h.currentIndex(), -1);
     }},
    {"SheetCells",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         t.setSheetWidgetWidth(179);
         EXPECT_EQ(h.sheetWidth(), 179);
         h.setSheetSize(4, 2);
         EXPECT_EQ(h.sheetRowCount(), 4);
         h.setCell(0, 0, "属性");
         h.setCell(3, 1, "真");
         EXPECT_EQ(h.cell(0, 0), "属性");
         EXPECT_EQ(h.cell(3, 1), "真");
         EXPECT_EQ(h.cell(2, 1), "");
         h.setCell(4, 0, "outside");
         h.setCell(0, 2, "outside");
         h.setCell(-1, 0, "outside");
         EXPECT_EQ(h.cell(4, 0), "");
         EXPECT_EQ(h.cell(0, 2), "");
         EXPECT_EQ(h.sheetRowCount(), 4);
         // Rows cut off lose their cells; rows kept keep them.
         h.setSheetSize(2, 2);
         h.setSheetSize(4, 2);
         EXPECT_EQ(h.cell(3, 1), "");
         EXPECT_EQ(h.cell(0, 0), "属性");
         h.setSheetSize(-3, 2);
         EXPECT_EQ(h.sheetRowCount(), 0);

         h.setSheetSize(8, 2);
         h.setColumnWidth(0, 60);
         h.setColumnWidth(1, 116);
         EXPECT_EQ(h.columnWidth(0), 60);
         EXPECT_EQ(h.columnWidth(1), 116);
         h.setColumnWidth(1, -4);
         EXPECT_EQ(h.columnWidth(1), 0);
         t.setSheetWidgetWidth(300);
         EXPECT_EQ(h.sheetWidth(), 300);
     }},
    {"EventListTicks",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         for (int row = 0; row < 16; ++row)
             EXPECT_FALSE(h.isRowTicked(row)) << row;
         h.setRowTicked(0, true);
         h.setRowTicked(15, true);
         h.setRowTicked(16, true);
         h.setRowTicked(-1, true);
         EXPECT_TRUE(h.isRowTicked(0));
         EXPECT_TRUE(h.isRowTicked(15));
         EXPECT_FALSE(h.isRowTicked(16));
         EXPECT_FALSE(h.isRowTicked(-1));
         EXPECT_FALSE(h.isRowTicked(7));
         h.setRowTicked(0, false);
         EXPECT_FALSE(h.isRowTicked(0));
     }},
    {"StatusText",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         h.setStatusText(" 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
         EXPECT_EQ(h.statusText(), " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
         h.setStatusText("");
         EXPECT_EQ(h.statusText(), "");
     }},
    {"ToolIndex",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         EXPECT_EQ(h.currentTool(), 0);
         h.setCurrentTool(3);
         EXPECT_EQ(h.currentTool(), 3);
         h.setCurrentTool(5);
         EXPECT_EQ(h.currentTool(), 5);
         // There is no such tool: the current one stays.
         h.setCurrentTool(6);
         EXPECT_EQ(h.currentTool(), 5);
         h.setCurrentTool(-1);
         EXPECT_EQ(h.currentTool(), 5);
         h.setCurrentTool(0);
         EXPECT_EQ(h.currentTool(), 0);
     }},
    {"PointerShape",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         shown(h, K::Label);
         EXPECT_EQ(h.pointerShape(), PointerShape::Arrow);
         for (PointerShape s : {PointerShape::SizeWE, PointerShape::SizeNS, PointerShape::SizeNWSE,
                                PointerShape::SizeNESW, PointerShape::Arrow}) {
             h.setPointerShape(s);
             EXPECT_EQ(h.pointerShape(), s) << static_cast<int>(s);
         }
     }},
    {"DesignWindow",
     [](HostUnderTest& t) {
         DesignHost& h = t.host();
         EXPECT_EQ(h.designWindowCaption(), "Quillform_DesignWindow");
         h.setDesignWindowCaption("我的窗口");
         EXPECT_EQ(h.designWindowCaption(), "我的窗口");
         EXPECT_EQ(h.designWindowOuterSize(), (Size{347, 250}));
         EXPECT_EQ(h.designWindowClientSize(), (Size{340, 220}));
         const struct {
             Size asked;
             Size outer;
             Size client;
         } sizes[] = {
             {{500, 400}, {500, 400}, {493, 370}},
             {{7, 30}, {7, 30}, {0, 0}},
             {{0, -10}, {7, 30}, {0, 0}},
             {{8, 31}, {8, 31}, {1, 1}},
             {{32774, 32797}, {32774, 32797}, {32767, 32767}},
             {{99999, 2147483647}, {32774, 32797}, {32767, 32767}},
         };
         for (const auto& s : sizes) {
             h.setDesignWindowOuterSize(s.asked);
             EXPECT_EQ(h.designWindowOuterSize(), s.outer) << s.asked;
             EXPECT_EQ(h.designWindowClientSize(), s.client) << s.asked;
         }
     }},
};

// --- running it on both hosts ---------------------------------------------------

enum class HostKind { Memory, Qt };

void PrintTo(HostKind kind, std::ostream* out)
{
    *out << (kind == HostKind::Memory ? "memory host" : "Qt host");
}

class HostContract : public testing::TestWithParam<std::tuple<HostKind, int>> {
protected:
    void SetUp() override
    {
        if (std::get<0>(GetParam()) == HostKind::Memory) {
            underTest = std::make_unique<MemoryUnderTest>();
        } else {
            auto qt = std::make_unique<QtUnderTest>();
            ASSERT_TRUE(qt->active()) << "the main window never became active";
            underTest = std::move(qt);
        }
        for (const TemplateShape& shape : templates)
            underTest->host().createTemplate(shape.kind, shape.caption, shape.size, "微软雅黑", 9);
    }

    std::unique_ptr<HostUnderTest> underTest;
};

TEST_P(HostContract, Holds)
{
    const ContractCase& c = contractCases[std::get<1>(GetParam())];
    c.run(*underTest);
    // Every write from the logic is silent.
    EXPECT_EQ(underTest->notifications(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothHosts, HostContract,
    testing::Combine(testing::Values(HostKind::Memory, HostKind::Qt),
                     testing::Range(0, static_cast<int>(std::size(contractCases)))),
    [](const auto& instance) {
        return std::string(std::get<0>(instance.param) == HostKind::Memory ? "Memory_" : "Qt_") +
               contractCases[std::get<1>(instance.param)].name;
    });

// The Qt host sets the pointer shape on the client area alone; every part
// of every design control must show it, whatever was done to the control.
TEST(QtPointerShape, ReachesEveryPartOfEveryControl)
{
    QtTestWidgets widgets;
    ASSERT_TRUE(widgets.showActive());
    DesignHost& h = *widgets.host;
    for (const TemplateShape& shape : templates)
        h.createTemplate(shape.kind, shape.caption, shape.size, "微软雅黑", 9);

    std::vector<ControlRef> controls;
    for (const TemplateShape& shape : templates)
        controls.push_back(shown(h, shape.kind));
    const ControlRef box = controls[1];
    for (InputMode mode : {InputMode::ReadOnly, InputMode::Password, InputMode::Normal, InputMode::ReadOnly})
        h.setInputMode(box, mode);
    h.setMultiline(box, true);
    h.setMultiline(box, false);

    const auto parts = [](ControlRef control) {
        auto* widget = static_cast<QWidget*>(const_cast<void*>(control.id));
        std::vector<QWidget*> found{widget};
        if (auto* edit = dynamic_cast<DesignEditBox*>(widget)) {
            found.push_back(edit->lineFace());
            found.push_back(edit->areaFace());
            found.push_back(edit->areaFace()->viewport());
        }
        return found;
    };
    const struct {
        PointerShape shape;
        Qt::CursorShape qt;
    } shapes[] = {{PointerShape::SizeWE, Qt::SizeHorCursor}, {PointerShape::SizeNS, Qt::SizeVerCursor},
                  {PointerShape::SizeNWSE, Qt::SizeFDiagCursor}, {PointerShape::SizeNESW, Qt::SizeBDiagCursor},
                  {PointerShape::Arrow, Qt::ArrowCursor}};
    for (const auto& s : shapes) {
        h.setPointerShape(s.shape);
        // A control made after the shape was set shows it too.
        const ControlRef late = shown(h, K::EditBox);
        h.setInputMode(late, InputMode::Normal);
        controls.push_back(late);
        for (ControlRef control : controls)
            for (QWidget* part : parts(control))
                EXPECT_EQ(part->cursor().shape(), s.qt)
                    << part->metaObject()->className() << " of " << kindTitle(h.kindOf(control));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // No screen is needed; ctest sets the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
