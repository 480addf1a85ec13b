// The design page as a user works it: real mouse and key events go to the
// main window's native window, so the input device and the widgets see them
// in the order the window system delivers them. The real pointer is moved
// along with the events, so that the window system's own moves, which the
// tool sees too, agree with them; every wait is for a condition, not for a
// time.

#include "tests/workbench/design_page_fixture.h"

#include "codegen/generate_program.h"
#include "document/design_document.h"
#include "host/qt_design_host.h"
#include "shell/code_view.h"
#include "shell/design_window.h"
#include "shell/main_window.h"
#include "tests/workbench/main_window_parts.h"
#include "shell/page_button.h"
#include "shell/shape_box.h"
#include "shell/toolbox.h"
#include "surface/design_surface.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <memory>
#include <random>

using namespace page_rig;

namespace {

using page_rig::DesignPage;

// What quillform-gen makes of a design given as JSON.
std::string generatorProgram(const QJsonObject& design)
{
    QProcess generator;
    generator.start(QStringLiteral(QUILLFORM_GEN), {});
    if (!generator.waitForStarted(60000))
        return "quillform-gen did not start";
    generator.write(QJsonDocument(design).toJson(QJsonDocument::Compact));
    generator.closeWriteChannel();
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0)
        return "quillform-gen failed: " + generator.readAllStandardError().toStdString();
    return generator.readAllStandardOutput().toStdString();
}

QJsonArray eventFlags(std::initializer_list<int> ticked)
{
    std::array<int, 16> flags{};
    for (int row : ticked)
        flags[static_cast<std::size_t>(row)] = 1;
    QJsonArray array;
    for (int flag : flags)
        array.append(flag);
    return array;
}


// --- placing ---------------------------------------------------------------------

TEST_F(DesignPage, EachToolPlacesItsWidgetWherePressed)
{
    const struct {
        int tool;
        QPoint at;
        QSize size;
        const char* caption;
        const char* entry;
        const char* captionRow;
        int rows;  // below the header
    } cases[] = {
        {labelTool, {20, 30}, {72, 20}, "标签", "标签1 (标签)", "标题", 9},
        {editBoxTool, {20, 60}, {120, 20}, "*", "编辑框1 (编辑框)", "内容", 13},
        {buttonTool, {160, 20}, {88, 32}, "按钮", "按钮1 (按钮)", "标题", 9},
        {radioTool, {20, 100}, {64, 20}, "单选框", "单选框1 (单选框)", "标题", 10},
        {checkTool, {100, 100}, {64, 20}, "复选框", "复选框1 (复选框)", "标题", 10},
        {buttonTool, {160, 70}, {88, 32}, "按钮", "按钮2 (按钮)", "标题", 9},
        {labelTool, {20, 150}, {72, 20}, "标签", "标签2 (标签)", "标题", 9},
    };
    int placed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QWidget* made = place(c.tool, c.at);
        ASSERT_NE(made, nullptr);
        ++placed;
        EXPECT_EQ(made->parentWidget(), client());
        EXPECT_TRUE(made->isVisible());
        EXPECT_EQ(bounds(made), QRect(c.at, c.size));
        EXPECT_EQ(u(host().caption(ControlRef{made}).c_str()), u(c.caption));
        EXPECT_EQ(host().currentTool(), pointerTool) << "the tool falls back to the pointer";

        // Listed last and current.
        EXPECT_EQ(parts->selector->count(), placed + 1);
        EXPECT_EQ(parts->selector->currentIndex(), placed);
        EXPECT_EQ(selectorText(), u(c.entry));

        // The sheet shows it: header row, then its rows, labels not editable.
        QTableWidget* sheet = parts->sheet;
        ASSERT_EQ(sheet->columnCount(), 2);
        ASSERT_EQ(sheet->rowCount(), c.rows + 1);
        EXPECT_EQ(sheet->item(0, 0)->text(), u("属性"));
        EXPECT_EQ(sheet->item(0, 1)->text(), u("值"));
        EXPECT_FALSE(sheet->item(0, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(sheet->item(0, 1)->flags() & Qt::ItemIsEditable);
        for (int row = 1; row <= c.rows; ++row) {
            EXPECT_FALSE(sheet->item(row, 0)->flags() & Qt::ItemIsEditable) << row;
            EXPECT_TRUE(sheet->item(row, 1)->flags() & Qt::ItemIsEditable) << row;
            // Every value cell can be reached with the mouse: nothing lies over it.
            const QRect cell = sheet->visualItemRect(sheet->item(row, 1));
            for (const QPoint& p : {cell.topLeft(), cell.center(), cell.bottomRight()})
                EXPECT_EQ(window->childAt(inWindow(sheet->viewport(), p)), sheet->viewport()) << "row " << row;
        }
        EXPECT_EQ(sheetValue("类名"), u(c.entry).section(QLatin1Char(' '), 0, 0));
        EXPECT_EQ(sheetValue(c.captionRow), u(c.caption));
        EXPECT_EQ(sheetGeometry(), QRect(c.at, c.size));

        const bool choice = c.tool == radioTool || c.tool == checkTool;
        EXPECT_EQ(host().hasWhiteBackground(ControlRef{made}), choice);
        if (choice) {
            EXPECT_TRUE(made->hasFocus());
        }
        if (c.tool == labelTool) {
            EXPECT_EQ(host().labelBorder(ControlRef{made}), LabelBorder::SingleLine);
        }
        EXPECT_EQ(designInvariantFault(window->surface(), host()), "");
    }
}

TEST_F(DesignPage, PointerPressOnTheEmptyWindowOrTheGreyBoxShowsTheWindow)
{
    const struct {
        const char* where;
        std::function<void()> press;
    } presses[] = {
        {"design window", [&] { click(client(), {300, 200}); }},
        {"shape box", [&] { click(parts->shapeBox, {5, 5}); }},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.where);
        ASSERT_NE(place(buttonTool, {10, 10 + 40 * document.createdCount()}), nullptr);
        ASSERT_NE(parts->selector->currentIndex(), 0);
        p.press();
        EXPECT_EQ(parts->selector->currentIndex(), 0);
        EXPECT_EQ(selectorText(), u("启动窗口 (窗口)"));
        ASSERT_EQ(parts->sheet->rowCount(), 8);
        EXPECT_EQ(sheetValue("类名"), u("启动窗口"));
        EXPECT_EQ(sheetValue("标题"), u("Quillform_DesignWindow"));
        EXPECT_EQ(sheetValue("宽度"), u("340"));
        EXPECT_EQ(sheetValue("高度"), u("220"));
        EXPECT_EQ(sheetValue("窗口可调"), u("假"));
        EXPECT_EQ(document.createdCount(), static_cast<int>(&p - presses) + 1) << "the pointer placed something";
        EXPECT_TRUE(parts->shapeBox->hasFocus());
    }
}

TEST_F(DesignPage, PressingOrClickingAWidgetMakesItCurrent)
{
    QWidget* label = place(labelTool, {10, 10});
    QWidget* edit = place(editBoxTool, {10, 40});
    QWidget* button = place(buttonTool, {10, 70});
    QWidget* radio = place(radioTool, {10, 110});
    QWidget* check = place(checkTool, {10, 140});
    ASSERT_TRUE(label && edit && button && radio && check);
    const struct {
        QWidget* control;
        const char* entry;
    } cases[] = {{label, "标签1 (标签)"},     {button, "按钮1 (按钮)"}, {edit, "编辑框1 (编辑框)"},
                 {check, "复选框1 (复选框)"}, {radio, "单选框1 (单选框)"}, {label, "标签1 (标签)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        click(c.control, c.control->rect().center());
        EXPECT_EQ(selectorText(), u(c.entry));
        EXPECT_EQ(sheetGeometry(), c.control->geometry());
    }
}

// --- the sheet and the event list make the program ---------------------------------

TEST_F(DesignPage, ProgramOfAUserBuiltDesignIsTheGeneratorsForTheSameDesign)
{
    ASSERT_NE(place(buttonTool, {30, 40}), nullptr);
    edit("标题", u("确定"));
    edit("宽度", u("150"), Open::Typing, Commit::Tab);
    edit("类名", u("ok_button"), Open::DoubleClick, Commit::OtherCell);
    // The label column takes no typing.
    doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 0));
    EXPECT_EQ(cellEditor(), nullptr);
    key(Qt::Key_A, u("a"));
    EXPECT_EQ(cellEditor(), nullptr);
    EXPECT_EQ(selectorText(), u("ok_button (按钮)"));
    tick(leftClickRow);
    tick(focusInRow);
    EXPECT_TRUE(ticked(leftClickRow));
    EXPECT_TRUE(ticked(focusInRow));
    EXPECT_TRUE(document.component(1)->events.ticked(leftClickRow));
    EXPECT_TRUE(document.component(1)->events.ticked(focusInRow));

    ASSERT_NE(place(labelTool, {10, 100}), nullptr);
    EXPECT_FALSE(ticked(leftClickRow)) << "the new label's own flags are shown";
    edit("标题", u("名字:"), Open::Typing, Commit::Return);

    ASSERT_NE(place(editBoxTool, {100, 100}), nullptr);
    edit("内容", u("hello 'world'"));
    tick(keyDownRow);

    ASSERT_NE(place(checkTool, {10, 150}), nullptr);
    tick(enterRow);
    tick(enterRow);  // and off again
    tick(enterRow);

    click(client(), {300, 200});  // the window
    ASSERT_EQ(parts->selector->currentIndex(), 0);
    edit("标题", u("我的窗口"));
    tick(leftClickRow);
    EXPECT_FALSE(ticked(leftClickRow)) << "the window's left click is refused";
    EXPECT_FALSE(document.window().events.ticked(leftClickRow));
    tick(resizedRow);

    const QJsonObject design{
        {"window", QJsonObject{{"caption", u("我的窗口")}, {"events", eventFlags({resizedRow})}}},
        {"components",
         QJsonArray{
             QJsonObject{{"kind", u("按钮")},
                         {"name", u("ok_button")},
                         {"caption", u("确定")},
                         {"left", 30},
                         {"top", 40},
                         {"width", 150},
                         {"events", eventFlags({leftClickRow, focusInRow})}},
             QJsonObject{{"kind", u("标签")}, {"caption", u("名字:")}, {"left", 10}, {"top", 100}},
             QJsonObject{{"kind", u("编辑框")},
                         {"caption", u("hello 'world'")},
                         {"left", 100},
                         {"top", 100},
                         {"events", eventFlags({keyDownRow})}},
             QJsonObject{{"kind", u("复选框")}, {"left", 10}, {"top", 150}, {"events", eventFlags({enterRow})}},
         }},
    };
    const std::string expected = generatorProgram(design);
    ASSERT_NE(expected.find("class Quillform"), std::string::npos) << expected;
    EXPECT_EQ(pressCodeButton(), expected);
}

// A typed text is committed when the user leaves the cell, wherever the
// click that leaves it goes; it belongs to the entry it was typed for even
// when that click shows another entry.
TEST_F(DesignPage, EditLeftByAClickOnTheDesignIsKept)
{
    QWidget* button = place(buttonTool, {20, 20});
    QWidget* label = place(labelTool, {20, 80});
    ASSERT_TRUE(button && label);
    const struct {
        const char* where;
        std::function<void()> leave;
    } leaves[] = {
        {"the empty design window", [&] { click(client(), {300, 200}); }},
        {"the grey box", [&] { click(parts->shapeBox, {5, 5}); }},
        {"another control", [&] { click(label, {5, 5}); }},
        {"a new widget's spot", [&] { place(checkTool, {200, 150}); }},
    };
    int n = 0;
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.where);
        click(button, {44, 16});
        ASSERT_EQ(selectorText().section(QLatin1Char(' '), 1), u("(按钮)"));
        const QString caption = QStringLiteral("caption %1").arg(++n);
        doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; }));
        cellEditor()->selectAll();
        type(caption);
        l.leave();
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<QAbstractButton*>(button)->text(), caption);
        EXPECT_NE(selectorText().section(QLatin1Char(' '), 1), u("(按钮)"));
        EXPECT_EQ(u(host().caption(ControlRef{label}).c_str()), u("标签"));
    }
}

TEST_F(DesignPage, EventTicksFollowTheCurrentEntry)
{
    QWidget* first = place(buttonTool, {10, 10});
    tick(3);
    QWidget* second = place(buttonTool, {10, 60});
    ASSERT_TRUE(first && second);
    tick(5);
    const struct {
        QWidget* control;
        std::array<bool, 16> shown;
    } cases[] = {
        {first, {false, false, false, true}},
        {second, {false, false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        click(c.control, c.control->rect().center());
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ(ticked(row), c.shown[static_cast<std::size_t>(row)]) << row;
    }
    click(client(), {300, 200});
    for (int row = 0; row < 16; ++row)
        EXPECT_FALSE(ticked(row)) << row;
}

// --- selection marks -------------------------------------------------------------------

TEST_F(DesignPage, BorderMovesBetweenLabels)
{
    QWidget* first = place(labelTool, {10, 10});
    QWidget* second = place(labelTool, {10, 50});
    QWidget* button = place(buttonTool, {150, 10});
    ASSERT_TRUE(first && second && button);
    const auto borders = [&] {
        return std::pair{host().labelBorder(ControlRef{first}) == LabelBorder::SingleLine,
                         host().labelBorder(ControlRef{second}) == LabelBorder::SingleLine};
    };
    const struct {
        const char* action;
        std::function<void()> act;
        std::pair<bool, bool> bordered;
    } steps[] = {
        {"press the first", [&] { click(first, {5, 5}); }, {true, false}},
        {"press the second", [&] { click(second, {5, 5}); }, {false, true}},
        {"click a button", [&] { click(button, button->rect().center()); }, {false, false}},
        {"choose the first in the selector", [&] { chooseEntry(1); }, {true, false}},
        {"press the window", [&] { click(client(), {300, 200}); }, {false, false}},
        {"press the second again", [&] { click(second, {5, 5}); }, {false, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.action);
        s.act();
        EXPECT_EQ(borders(), s.bordered);
    }
}

TEST_F(DesignPage, ClicksDoNotChangeCheckMarks)
{
    QWidget* check = place(checkTool, {10, 10});
    QWidget* radioA = place(radioTool, {10, 50});
    QWidget* radioB = place(radioTool, {10, 90});
    ASSERT_TRUE(check && radioA && radioB);
    auto* checkBox = static_cast<QAbstractButton*>(check);
    auto* a = static_cast<QAbstractButton*>(radioA);
    auto* b = static_cast<QAbstractButton*>(radioB);

    for (QAbstractButton* button : {checkBox, a, b}) {
        click(button, button->rect().center());
        EXPECT_FALSE(button->isChecked()) << button->text().toStdString();
    }

    // Selected through the sheet; clicks leave the modelled marks.
    click(radioA, radioA->rect().center());
    edit("是否选中", u("真"));
    EXPECT_TRUE(a->isChecked());
    click(check, check->rect().center());
    edit("是否选中", u("真"));
    EXPECT_TRUE(checkBox->isChecked());
    const struct {
        QAbstractButton* clicked;
    } clicks[] = {{checkBox}, {b}, {a}, {b}, {checkBox}};
    for (const auto& c : clicks) {
        click(c.clicked, c.clicked->rect().center());
        EXPECT_TRUE(checkBox->isChecked());
        EXPECT_TRUE(a->isChecked());
        EXPECT_FALSE(b->isChecked());
    }
}

// --- deletion --------------------------------------------------------------------------

TEST_F(DesignPage, AnyKeyOnAFocusedControlDeletesIt)
{
    const struct {
        int tool;
        Qt::Key code;
        const char* text;
    } cases[] = {
        {editBoxTool, Qt::Key_A, "a"},
        {buttonTool, Qt::Key_Space, " "},
        {radioTool, Qt::Key_Delete, ""},
        {checkTool, Qt::Key_Return, "\r"},
        {buttonTool, Qt::Key_Tab, "\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        QWidget* keep = place(labelTool, {200, 10});
        QWidget* made = place(c.tool, {10, 10});
        ASSERT_TRUE(keep && made);
        click(made, made->rect().center());
        ASSERT_TRUE(made->hasFocus() || made->isAncestorOf(QApplication::focusWidget()));
        const int items = parts->selector->count();
        key(c.code, u(c.text));
        EXPECT_FALSE(made->isVisible());
        EXPECT_TRUE(keep->isVisible());
        EXPECT_EQ(parts->selector->count(), items - 1);
        EXPECT_EQ(parts->selector->currentIndex(), 0);
        EXPECT_EQ(parts->sheet->rowCount(), 8);
        EXPECT_TRUE(parts->shapeBox->hasFocus());
        EXPECT_EQ(designInvariantFault(window->surface(), host()), "");
        // The freed spot takes a new widget.
        QWidget* again = place(buttonTool, {10, 10});
        ASSERT_NE(again, nullptr);
        key(Qt::Key_X, u("x"));
        ASSERT_FALSE(again->isVisible());
        key(Qt::Key_Delete);  // the label is not current: it stays
        ASSERT_TRUE(keep->isVisible());
        click(keep, {5, 5});
        key(Qt::Key_Delete);
        ASSERT_FALSE(keep->isVisible());
    }
}

TEST_F(DesignPage, DeleteKeyDeletesTheCurrentLabelWhereverTheFocusIs)
{
    const struct {
        const char* focus;
        std::function<QWidget*()> focused;
    } cases[] = {
        {"label itself", [] { return nullptr; }},
        {"event list", [&] { return parts->eventList; }},
        {"toolbox", [&] { return parts->toolbox->tools(); }},
        {"sheet without an editor", [&] { return parts->sheet; }},
        {"shape box", [&] { return parts->shapeBox; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        QWidget* label = place(labelTool, {10, 10 + 25 * document.createdCount()});
        ASSERT_NE(label, nullptr);
        if (QWidget* target = c.focused()) {
            target->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        }
        ASSERT_EQ(document.component(window->surface().entry())->kind, ComponentKind::Label);
        key(Qt::Key_Delete);
        EXPECT_FALSE(label->isVisible());
        EXPECT_EQ(parts->selector->currentIndex(), 0);
        EXPECT_EQ(designInvariantFault(window->surface(), host()), "");
    }
}

TEST_F(DesignPage, DeleteKeyInAnOpenCellEditorEditsTheText)
{
    QWidget* label = place(labelTool, {10, 10});
    ASSERT_NE(label, nullptr);
    doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; }));
    cellEditor()->setCursorPosition(0);
    key(Qt::Key_Delete);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(parts->selector->count(), 2);
    ASSERT_NE(cellEditor(), nullptr);
    EXPECT_EQ(cellEditor()->text(), u("签"));
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host().caption(ControlRef{label}) == "签"; }));

    // With the editor gone, Delete deletes the label again.
    key(Qt::Key_Delete);
    EXPECT_FALSE(label->isVisible());
}

// --- undo and redo -----------------------------------------------------------------------

TEST_F(DesignPage, ModifiersAndChordsOnAFocusedWidgetDeleteNothing)
{
    // Ctrl+K is a chord no command has (Ctrl+X cuts: see the edit
    // commands' tests).
    const struct {
        Qt::Key code;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {Qt::Key_Shift, Qt::NoModifier}, {Qt::Key_Control, Qt::NoModifier}, {Qt::Key_Alt, Qt::NoModifier},
        {Qt::Key_Meta, Qt::NoModifier},  {Qt::Key_CapsLock, Qt::NoModifier}, {Qt::Key_K, Qt::ControlModifier},
        {Qt::Key_X, Qt::AltModifier},
    };
    for (int tool : {editBoxTool, buttonTool, radioTool, checkTool}) {
        SCOPED_TRACE(tool);
        QWidget* made = place(tool, {10, 10 + 40 * (tool - 1)});
        ASSERT_NE(made, nullptr);
        click(made, made->rect().center());
        for (const auto& k : keys) {
            SCOPED_TRACE(k.code);
            key(k.code, {}, k.modifiers);
            EXPECT_TRUE(made->isVisible());
        }
        // Ctrl+Z is no key for the widget either: it undoes the placement,
        // and Ctrl+Y places it again.
        key(Qt::Key_Z, {}, Qt::ControlModifier);
        EXPECT_FALSE(made->isVisible());
        key(Qt::Key_Y, {}, Qt::ControlModifier);
        EXPECT_TRUE(made->isVisible());
        EXPECT_EQ(parts->selector->count(), tool);
        EXPECT_EQ(designInvariantFault(window->surface(), host()), "");
    }
}

TEST_F(DesignPage, UndoBringsAWidgetDeletedByAKeyBackInItsPlace)
{
    QWidget* first = place(buttonTool, {10, 10});
    QWidget* middle = place(buttonTool, {10, 60});
    QWidget* last = place(buttonTool, {10, 110});
    ASSERT_TRUE(first && middle && last);
    click(middle, middle->rect().center());
    const std::string before = pressCodeButton();
    click(parts->windowButton, parts->windowButton->rect().center());
    click(middle, middle->rect().center());
    key(Qt::Key_X, u("x"));
    ASSERT_FALSE(middle->isVisible());
    ASSERT_EQ(parts->selector->count(), 3);

    key(Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_TRUE(middle->isVisible());
    ASSERT_EQ(parts->selector->count(), 4);
    EXPECT_EQ(parts->selector->itemText(2), u("按钮2 (按钮)"));
    EXPECT_EQ(parts->selector->currentIndex(), 2);
    EXPECT_EQ(sheetValue("类名"), u("按钮2"));
    EXPECT_EQ(pressCodeButton(), before);

    // Redone from the code page, by the key and by the mouse: the page follows.
    key(Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(middle->isVisible());
    EXPECT_NE(parts->codeView->programText(), before);
    QWidget* undoButton = window->findChild<QWidget*>(u("撤销按钮"));
    ASSERT_NE(undoButton, nullptr);
    EXPECT_EQ(undoButton->accessibleName(), u("撤销"));
    click(undoButton, undoButton->rect().center());
    EXPECT_TRUE(middle->isVisible());
    EXPECT_EQ(parts->codeView->programText(), before);
    EXPECT_EQ(designInvariantFault(window->surface(), host()), "");
}

TEST_F(DesignPage, UndoInAnOpenCellEditorUndoesTheTyping)
{
    QWidget* label = place(labelTool, {10, 10});
    ASSERT_NE(label, nullptr);
    doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; }));
    cellEditor()->selectAll();
    type(u("新的"));
    ASSERT_EQ(cellEditor()->text(), u("新的"));
    key(Qt::Key_Z, {}, Qt::ControlModifier);
    ASSERT_NE(cellEditor(), nullptr) << "the editor closed";
    EXPECT_NE(cellEditor()->text(), u("新的"));
    EXPECT_TRUE(label->isVisible()) << "the design was undone instead of the typing";
    EXPECT_EQ(window->surface().history().undoCount(), 1u);
    key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() == nullptr; }));
    // Outside the editor the same keys undo the design.
    key(Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(parts->selector->count(), 1);
}

// The strip's buttons take no focus, so an open cell editor stays open when
// one is clicked; its value is committed first, as its own step, and is not
// left to be committed later as a step that drops what could be redone.
TEST_F(DesignPage, UndoAndRedoButtonsCommitAValueBeingTypedFirst)
{
    QWidget* label = place(labelTool, {10, 10});
    ASSERT_NE(label, nullptr);
    QWidget* undoButton = window->findChild<QWidget*>(u("撤销按钮"));
    QWidget* redoButton = window->findChild<QWidget*>(u("重做按钮"));
    ASSERT_TRUE(undoButton && redoButton);
    const DesignHistory& history = window->surface().history();
    const auto caption = [&] { return u(host().caption(ControlRef{label}).c_str()); };
    const auto typeCaption = [&](const QString& text) {
        doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; })) << "no editor opened";
        cellEditor()->selectAll();
        type(text);
        ASSERT_EQ(cellEditor()->text(), text);
    };

    // 撤销 takes back the typed caption, not the placement.
    typeCaption(u("新的"));
    click(undoButton, undoButton->rect().center());
    EXPECT_EQ(cellEditor(), nullptr);
    EXPECT_TRUE(label->isVisible()) << "the placement was undone instead of the typed caption";
    EXPECT_EQ(caption(), u("标签"));
    EXPECT_EQ(sheetValue("标题"), u("标签"));
    EXPECT_EQ(history.undoCount(), 1u);
    ASSERT_TRUE(history.canRedo());
    click(redoButton, redoButton->rect().center());
    EXPECT_EQ(caption(), u("新的"));

    // 重做 after a value typed since the undo: the value is the newest step,
    // as leaving its cell would make it, and there is nothing left to redo.
    click(undoButton, undoButton->rect().center());
    ASSERT_EQ(caption(), u("标签"));
    typeCaption(u("别的"));
    click(redoButton, redoButton->rect().center());
    EXPECT_EQ(cellEditor(), nullptr);
    EXPECT_EQ(caption(), u("别的"));
    EXPECT_EQ(history.undoCount(), 2u);
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(redoButton->isEnabled());
}

// --- the code page ------------------------------------------------------------------------

// The code page shows the program of the design as it stands, whatever
// changes the design while the page is shown.
TEST_F(DesignPage, CodePageFollowsTheDesignWhileShown)
{
    QWidget* label = place(labelTool, {10, 10});
    ASSERT_NE(label, nullptr);
    const std::string withLabel = pressCodeButton();
    ASSERT_NE(withLabel.find("tk.Label"), std::string::npos) << withLabel;
    const auto shows = [&](const std::string& program) {
        return QTest::qWaitFor([&] { return parts->codeView->programText() == program; });
    };

    // Delete deletes the current label wherever the focus is.
    key(Qt::Key_Delete);
    ASSERT_FALSE(label->isVisible());
    const std::string without = generateProgram(document);
    ASSERT_EQ(without.find("tk.Label"), std::string::npos);
    EXPECT_TRUE(shows(without)) << parts->codeView->programText();

    // Undone, and redone, from the code page.
    key(Qt::Key_Z, {}, Qt::ControlModifier);
    ASSERT_TRUE(label->isVisible());
    EXPECT_TRUE(shows(withLabel)) << parts->codeView->programText();
    key(Qt::Key_Y, {}, Qt::ControlModifier);
    ASSERT_FALSE(label->isVisible());
    EXPECT_TRUE(shows(without)) << parts->codeView->programText();
}

TEST_F(DesignPage, CodePageKeepsTheLinesInViewWhenItFollows)
{
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(place(labelTool, {10 + 100 * (i % 3), 10 + 25 * (i / 3)}), nullptr);
    const std::string before = pressCodeButton();
    parts->codeView->setFirstVisibleLine(30);
    ASSERT_EQ(parts->codeView->firstVisibleLine(), 30);
    key(Qt::Key_Delete);  // the last label, current since it was placed
    ASSERT_TRUE(QTest::qWaitFor([&] { return parts->codeView->programText() != before; }));
    EXPECT_EQ(parts->codeView->programText(), generateProgram(document));
    EXPECT_EQ(parts->codeView->firstVisibleLine(), 30);
}

// --- the sheet by keyboard ------------------------------------------------------------------

// Tab and Shift+Tab go from value cell to value cell, committing an open
// edit, and on out of the sheet past its last row (before its first), to
// the widgets around it in the focus order.
TEST_F(DesignPage, TabGoesFromValueCellToValueCellAndOutOfTheSheet)
{
    QWidget* made = place(buttonTool, {30, 40});
    ASSERT_NE(made, nullptr);
    auto* button = static_cast<QAbstractButton*>(made);
    QTableWidget* sheet = parts->sheet;
    const int last = sheet->rowCount() - 1;
    ASSERT_EQ(last, 9);
    const auto atValue = [&](int row) {
        return sheet->currentRow() == row && sheet->currentColumn() == 1 &&
               (sheet->hasFocus() || sheet->isAncestorOf(QApplication::focusWidget()));
    };
    const auto tab = [&] { key(Qt::Key_Tab); };
    const auto backTab = [&] { key(Qt::Key_Backtab, {}, Qt::ShiftModifier); };

    // Without an editor the current cell moves, and nothing is committed.
    click(sheet->viewport(), cellCentre(1, 1));
    ASSERT_TRUE(atValue(1));
    for (int row = 2; row <= last; ++row) {
        tab();
        EXPECT_TRUE(atValue(row)) << "row " << row;
    }
    tab();
    EXPECT_TRUE(parts->eventList->hasFocus()) << "Tab past the last row stayed in the sheet";
    click(sheet->viewport(), cellCentre(last, 1));
    for (int row = last - 1; row >= 1; --row) {
        backTab();
        EXPECT_TRUE(atValue(row)) << "row " << row;
    }
    backTab();
    EXPECT_TRUE(parts->selector->hasFocus()) << "Shift+Tab before the first row stayed in the sheet";
    // From a label cell: to its own value, or back to the row above's.
    click(sheet->viewport(), cellCentre(4, 0));
    tab();
    EXPECT_TRUE(atValue(4));
    click(sheet->viewport(), cellCentre(4, 0));
    backTab();
    EXPECT_TRUE(atValue(3));
    EXPECT_EQ(window->surface().history().undoCount(), 1u) << "moving committed a step";
    EXPECT_EQ(cellEditor(), nullptr);

    // While editing, each Tab commits the value as its own step and opens the
    // next value cell's editor; past the end it commits and leaves the sheet.
    const struct {
        const char* row;
        const char* typed;
        bool back;
        const char* nextRow;  // whose editor opens; none: the focus leaves
        QWidget* leavesTo;
    } edits[] = {
        {"标题", "确定", false, "顶边", nullptr},
        {"顶边", "25", true, "标题", nullptr},
        {"是否禁止", "真", false, nullptr, parts->eventList},
        {"类名", "ok", true, nullptr, parts->selector},
    };
    std::size_t steps = window->surface().history().undoCount();
    for (const auto& e : edits) {
        SCOPED_TRACE(e.row);
        if (cellEditor() == nullptr || sheet->currentRow() != sheetRow(e.row)) {
            if (cellEditor() != nullptr)
                key(Qt::Key_Escape);
            doubleClick(sheet->viewport(), cellCentre(sheetRow(e.row), 1));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; })) << "no editor opened";
        ASSERT_EQ(sheet->currentRow(), sheetRow(e.row));
        cellEditor()->selectAll();
        type(u(e.typed));
        e.back ? backTab() : tab();
        EXPECT_EQ(sheetValue(e.row), u(e.typed));
        EXPECT_EQ(window->surface().history().undoCount(), ++steps);
        if (e.nextRow) {
            EXPECT_NE(cellEditor(), nullptr);
            EXPECT_TRUE(atValue(sheetRow(e.nextRow)));
        } else {
            EXPECT_EQ(cellEditor(), nullptr);
            EXPECT_TRUE(e.leavesTo->hasFocus());
        }
    }
    EXPECT_EQ(button->text(), u("确定"));
    EXPECT_EQ(button->y(), 25);
    EXPECT_EQ(document.component(1)->disabled, "真");
    EXPECT_EQ(selectorText(), u("ok (按钮)"));
}

// --- random actions through the widgets ------------------------------------------------

// Random user actions with the real mouse and keyboard; the design stays
// consistent after each, and the program compiles at the end. The headless
// random test runs thousands; these check that the widgets report what it
// assumes.
class RandomActions : public DesignPage {
protected:
    // One session of random actions on the window as it stands; a failure
    // names the seed and the last actions.
    void runSession(quint64 seed, int actions);

    // A fresh window on a fresh design, for the next session.
    void restart()
    {
        DesignPage::TearDown();
        parts.reset();
        window.reset();
        document.clear();
        DesignPage::SetUp();
    }
};

void RandomActions::runSession(quint64 seed, int actions)
{
    const std::string replay = "replay with QUILLFORM_SEED=" + std::to_string(seed) +
                               " QUILLFORM_ACTIONS=" + std::to_string(actions) +
                               " QUILLFORM_RUNS=1 design_page_tests --gtest_also_run_disabled_tests"
                               " --gtest_filter=RandomActions.DISABLED_Soak";
    std::mt19937_64 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto chance = [&](int percent) { return between(1, 100) <= percent; };
    QStringList log;

    const auto visibleControls = [&] {
        std::vector<QWidget*> shown;
        for (int n = 1; n <= document.createdCount(); ++n)
            if (QWidget* w = widget(n); w && !w->isHidden())
                shown.push_back(w);
        return shown;
    };
    // A point of the control that a press reaches: inside the client area
    // and not under a newer control.
    const auto reachable = [&](QWidget* control, QPoint local) {
        const QPoint inClient = control->mapTo(client(), local);
        return client()->rect().contains(inClient) && host().controls().designControlOf(client()->childAt(inClient)) == control;
    };
    const auto asciiName = [&] {
        const QString head = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_");
        QString name(head[between(0, static_cast<int>(head.size()) - 1)]);
        for (int i = between(0, 5); i > 0; --i)
            name += QStringLiteral("abcxyz_0123456789")[between(0, 16)];
        return name;
    };
    const auto typedFor = [&](const QString& label) -> QString {
        if (label == u("类名"))
            return asciiName();
        if (label == u("宽度") || label == u("高度"))
            return QString::number(parts->selector->currentIndex() == 0 ? between(150, 400) : between(0, 120));
        if (label == u("顶边") || label == u("左边"))
            return QString::number(between(-20, 250));
        if (label == u("大小") || label == u("字体大小"))
            return QString::number(between(1, 24));
        if (label == u("字体"))
            return chance(50) ? u("微软雅黑") : u("Arial");
        if (label == u("是否选中") || label == u("是否禁止") || label == u("窗口可调") || label == u("允许多行"))
            return chance(50) ? u("真") : u("假");
        if (label == u("滚动条"))
            return QStringList{u("无"), u("纵"), u("横"), u("纵横")}[between(0, 3)];
        if (label == u("对齐方式"))
            return QStringList{u("左对齐"), u("居中"), u("右对齐")}[between(0, 2)];
        if (label == u("输入方式"))
            return QStringList{u("正常输入"), u("密码输入"), u("只读方式")}[between(0, 2)];
        const QString pool = u("ab 'x\\\"题字%{}9");
        QString text;
        for (int i = between(1, 6); i > 0; --i)
            text += pool[between(0, static_cast<int>(pool.size()) - 1)];
        return text;
    };

    for (int action = 0; action < actions; ++action) {
        if (client()->width() < 60 || client()->height() < 40) {
            // A key typed into the sheet shrank the design window: the user
            // sizes it again through the window's rows.
            log << u("size the design window again");
            chooseEntry(0);
            edit("宽度", u("340"));
            edit("高度", u("220"));
        }
        const int roll = between(0, 99);
        const std::vector<QWidget*> shown = visibleControls();
        if (roll < 20 || shown.empty()) {
            const int tool = between(1, 5);
            const QPoint at(between(0, client()->width() - 1), between(0, client()->height() - 1));
            log << QStringLiteral("place %1 at %2,%3").arg(tool).arg(at.x()).arg(at.y());
            chooseTool(tool);
            click(client(), at);
            if (host().currentTool() != pointerTool)
                chooseTool(pointerTool);  // the spot was taken
        } else if (roll < 45) {
            QWidget* control = shown[static_cast<std::size_t>(between(0, static_cast<int>(shown.size()) - 1))];
            const QPoint grip(between(0, control->width() - 1), between(0, control->height() - 1));
            if (!reachable(control, grip))
                continue;
            const QPoint start = control->mapToGlobal(grip);
            const int steps = chance(40) ? 0 : between(1, 4);
            log << QStringLiteral("press %1 at %2,%3, %4 steps")
                       .arg(QString::number(QtDesignControls::numberOf(control)))
                       .arg(grip.x())
                       .arg(grip.y())
                       .arg(steps);
            press(control, grip);
            QPoint at = start;
            for (int i = 0; i < steps; ++i) {
                at += QPoint(between(-30, 30), between(-20, 20));
                movePointerTo(at);
            }
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(at));
            EXPECT_FALSE(window->surface().drag().what != DragState::What::Nothing);
        } else if (roll < 65) {
            const int row = between(1, parts->sheet->rowCount() - 1);
            const QString label = parts->sheet->item(row, 0)->text();
            const QString text = typedFor(label);
            const Commit commit = std::array{Commit::Return, Commit::Tab, Commit::OtherCell}[between(0, 2)];
            const Open open = chance(50) ? Open::DoubleClick : Open::Typing;
            log << QStringLiteral("sheet %1 = %2, opened %3, committed %4")
                       .arg(label, text)
                       .arg(open == Open::DoubleClick ? u("by a double-click") : u("by typing"))
                       .arg(std::array{u("with Return"), u("with Tab"), u("by a click on another cell")}
                                [static_cast<std::size_t>(commit)]);
            edit(label.toUtf8().constData(), text, open, commit);
        } else if (roll < 75) {
            const int row = between(0, 15);
            log << QStringLiteral("tick %1").arg(row);
            tick(row);
        } else if (roll < 85) {
            const bool deleteKey = chance(50);
            if (chance(60)) {
                QWidget* control = shown[static_cast<std::size_t>(between(0, static_cast<int>(shown.size()) - 1))];
                const QPoint middle = control->rect().center();
                if (reachable(control, middle)) {
                    log << QStringLiteral("click %1").arg(QString::number(QtDesignControls::numberOf(control)));
                    click(control, middle);
                }
            }
            log << (deleteKey ? u("Delete") : u("key x"));
            if (deleteKey)
                key(Qt::Key_Delete);
            else
                key(Qt::Key_X, u("x"));
        } else if (roll < 93) {
            const int index = between(0, parts->selector->count() - 1);
            log << QStringLiteral("choose entry %1").arg(index);
            chooseEntry(index);
        } else {
            log << u("code page and back");
            pressCodeButton();
            click(parts->windowButton, parts->windowButton->rect().center());
        }
        if (log.size() > 30)
            log.removeFirst();

        const std::string broken = designInvariantFault(window->surface(), host());
        const bool sheetShowsCurrent =
            parts->sheet->item(1, 1) &&
            parts->sheet->item(1, 1)->text() == parts->selector->currentText().section(QLatin1Char(' '), 0, -2);
        bool marksHold = true;
        for (QWidget* control : visibleControls()) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            const ComponentRecord* record = document.component(QtDesignControls::numberOf(control));
            const std::optional<ComponentKind> kind = host().kindOf(ControlRef{control});
            if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) {
                marksHold = marksHold && button->isChecked() == (record->checked == "真") &&
                            host().hasWhiteBackground(ControlRef{control}) == control->hasFocus();
            }
        }
        if (!broken.empty() || !sheetShowsCurrent || !marksHold || HasFailure()) {
            ADD_FAILURE() << "after action " << action << ": " << broken << (sheetShowsCurrent ? "" : " sheet")
                          << (marksHold ? "" : " marks") << "\n" << replay
                          << "\nlast actions:\n  " << log.join(u("\n  ")).toStdString();
            return;
        }
    }

    const std::string program = pressCodeButton();
    QProcess python;
    python.start(QStringLiteral(QUILLFORM_PYTHON),
                 {QStringLiteral("-c"), QStringLiteral("import sys; compile(sys.stdin.buffer.read(), 'p', 'exec')")});
    ASSERT_TRUE(python.waitForStarted(60000));
    python.write(program.data(), static_cast<qint64>(program.size()));
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString() << "\n" << replay;
}

// Fixed seeds, so that a run of the tests is the same run every time. The
// last one chose a selector entry below the part of the list that shows.
class RandomActionsFromSeed : public RandomActions, public testing::WithParamInterface<quint64> {};

TEST_P(RandomActionsFromSeed, KeepTheDesignConsistent)
{
    runSession(GetParam(), 400);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomActionsFromSeed,
                         testing::Values(quint64{20261212}, quint64{20261213}, quint64{13590227927884077634u}));

quint64 fromEnvironment(const char* name, quint64 otherwise)
{
    const QByteArray given = qgetenv(name);
    return given.isEmpty() ? otherwise : given.toULongLong();
}

// Not run by the plain test run: many sessions from a new seed each time
// (ctest -C soak -L soak). QUILLFORM_SEED, QUILLFORM_ACTIONS and
// QUILLFORM_RUNS replay one.
TEST_F(RandomActions, DISABLED_Soak)
{
    const quint64 seed = fromEnvironment("QUILLFORM_SEED", QRandomGenerator::global()->generate64());
    const int actions = static_cast<int>(fromEnvironment("QUILLFORM_ACTIONS", 400));
    const int sessions = static_cast<int>(fromEnvironment("QUILLFORM_RUNS", 10));
    std::cout << "QUILLFORM_SEED=" << seed << " QUILLFORM_ACTIONS=" << actions << " QUILLFORM_RUNS=" << sessions
              << std::endl;
    RecordProperty("seed", std::to_string(seed));
    for (int i = 0; i < sessions && !HasFailure(); ++i) {
        if (i > 0)
            restart();
        if (HasFatalFailure())
            return;
        runSession(seed + static_cast<quint64>(i), actions);
        std::cout << "seed " << seed + static_cast<quint64>(i) << ": " << document.createdCount()
                  << " components created" << std::endl;
    }
}

// --- drag and resize -------------------------------------------------------------------

// A band of an 88 x 32 button: where to grip it, the pointer shape over it,
// the edges a drag there takes along (none: the whole widget moves), and a
// drag that keeps every side at 20 or more.
struct Band {
    const char* name;
    QPoint grip;
    Qt::CursorShape shape;
    bool left, top, right, bottom;
    QPoint travel;
    QRect after;  // for a button at 0, 0
};

const Band bands[] = {
    {"middle", {44, 16}, Qt::ArrowCursor, false, false, false, false, {37, 21}, {37, 21, 88, 32}},
    {"left", {1, 16}, Qt::SizeHorCursor, true, false, false, false, {-10, 7}, {-10, 0, 98, 32}},
    {"right", {85, 16}, Qt::SizeHorCursor, false, false, true, false, {30, -7}, {0, 0, 118, 32}},
    {"top", {44, 1}, Qt::SizeVerCursor, false, true, false, false, {9, -20}, {0, -20, 88, 52}},
    {"bottom", {44, 30}, Qt::SizeVerCursor, false, false, false, true, {9, 15}, {0, 0, 88, 47}},
    {"top left", {0, 0}, Qt::SizeFDiagCursor, true, true, false, false, {12, 5}, {12, 5, 76, 27}},
    {"bottom right", {87, 31}, Qt::SizeFDiagCursor, false, false, true, true, {-8, 40}, {0, 0, 80, 72}},
    {"top right", {86, 2}, Qt::SizeBDiagCursor, false, true, true, false, {20, -3}, {0, -3, 108, 35}},
    {"bottom left", {2, 29}, Qt::SizeBDiagCursor, true, false, false, true, {-5, -4}, {-5, 0, 93, 28}},
};

// Where the band's edges are after the pointer travelled by d.
QRect dragged(const Band& band, QRect start, QPoint d)
{
    if (!band.left && !band.top && !band.right && !band.bottom)
        return start.translated(d);
    QRect r = start;
    if (band.left)
        r.setLeft(start.left() + d.x());
    if (band.right)
        r.setRight(start.right() + d.x());
    if (band.top)
        r.setTop(start.top() + d.y());
    if (band.bottom)
        r.setBottom(start.bottom() + d.y());
    return r;
}

TEST_F(DesignPage, EachBandShowsItsPointerShape)
{
    QWidget* button = place(buttonTool, {100, 80});
    QWidget* edit = place(editBoxTool, {100, 150});
    ASSERT_TRUE(button && edit);
    for (const Band& band : bands) {
        SCOPED_TRACE(band.name);
        pointAt(button, band.grip);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pointerShape() == band.shape; })) << "shape is " << pointerShape();
    }
    // An edit box's face counts as the box: 120 x 20, right band from 115.
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } faces[] = {{{116, 10}, Qt::SizeHorCursor}, {{60, 18}, Qt::SizeVerCursor}, {{60, 10}, Qt::ArrowCursor}};
    for (const auto& f : faces) {
        pointAt(edit, f.at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pointerShape() == f.shape; })) << "shape is " << pointerShape();
    }
    // Off the controls it is the arrow again, wherever the pointer last was.
    const struct {
        const char* to;
        QWidget* widget;
        QPoint at;
    } elsewhere[] = {
        {"the empty design window", client(), {300, 10}},
        {"the grey box", parts->shapeBox, {5, 5}},
        {"the sheet", parts->sheet->viewport(), {20, 20}},
    };
    for (const auto& e : elsewhere) {
        SCOPED_TRACE(e.to);
        pointAt(button, bands[2].grip);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pointerShape() == Qt::SizeHorCursor; }));
        pointAt(e.widget, e.at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pointerShape() == Qt::ArrowCursor; })) << "shape is " << pointerShape();
    }
}

class Drag : public DesignPage {
protected:
    struct Step {
        QPoint travel;  // from the press
        QRect bounds;   // expected there
    };

    // Presses at the grip and moves the pointer step by step. Each move is
    // seen by the tool once the pointer is really there, so every step is
    // one drag pass at a known position; the control and the sheet must
    // show the step's bounds. The release ends the drag.
    void dragAlong(QWidget* control, QPoint grip, const std::vector<Step>& steps)
    {
        const QPoint start = control->mapToGlobal(grip);
        press(control, grip);
        ASSERT_TRUE(window->surface().drag().what != DragState::What::Nothing) << "the press started no drag";
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "travel " << step.travel.x() << "," << step.travel.y());
            movePointerTo(start + step.travel);
            EXPECT_EQ(control->geometry(), step.bounds);
            // The sheet follows every pass when the control is the current entry.
            EXPECT_EQ(sheetGeometry(), step.bounds);
        }
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
        EXPECT_FALSE(window->surface().drag().what != DragState::What::Nothing) << "the release did not end the drag";
    }
};

TEST_F(Drag, EachBandDragsItsEdgesAndTheMiddleMoves)
{
    const QPoint origin(120, 90);
    const QRect start(origin, QSize(88, 32));
    for (const Band& band : bands) {
        SCOPED_TRACE(band.name);
        QWidget* button = place(buttonTool, origin);
        ASSERT_NE(button, nullptr);
        // Half-way, past the end and back, as a hand moves.
        const QPoint half = band.travel / 2;
        const QPoint past = band.travel + QPoint(3, 3);
        dragAlong(button, band.grip,
                  {{half, dragged(band, start, half)},
                   {past, dragged(band, start, past)},
                   {band.travel, band.after.translated(origin)}});
        EXPECT_EQ(button->geometry(), band.after.translated(origin));
        EXPECT_EQ(dragged(band, start, band.travel), band.after.translated(origin));
        EXPECT_EQ(sheetGeometry(), band.after.translated(origin));
        key(Qt::Key_X, u("x"));  // buttons go by any key: the spot is free for the next
        ASSERT_FALSE(button->isVisible());
    }
}

TEST_F(Drag, ResizeNeverGoesBelowTwentyNorShrinksASmallerSide)
{
    QWidget* small = place(buttonTool, {100, 100});
    ASSERT_NE(small, nullptr);
    edit("宽度", u("15"));
    edit("高度", u("15"));
    ASSERT_EQ(small->geometry(), QRect(100, 100, 15, 15));
    const QRect fifteen(100, 100, 15, 15);
    const struct {
        const char* what;
        QPoint grip;
        std::vector<Step> steps;
    } cases[] = {
        // A side below 20 neither shrinks nor grows to under 20.
        {"right edge in", {13, 7}, {{{-8, 0}, fifteen}, {{-2, 0}, fifteen}}},
        {"right edge out a little", {13, 7}, {{{3, 0}, fifteen}, {{4, 0}, fifteen}}},
        {"left edge in", {1, 7}, {{{6, 0}, fifteen}, {{1, 0}, fifteen}}},
        {"left edge out a little", {1, 7}, {{{-2, 0}, fifteen}}},
        // At 20 and above it follows, and keeps its last length when the
        // pointer goes on.
        {"bottom edge out to 25", {7, 13}, {{{0, 4}, fifteen}, {{0, 10}, {100, 100, 15, 25}}}},
        {"right edge out to 20", {13, 7}, {{{5, 0}, {100, 100, 20, 25}}}},
        {"bottom edge in to 20, then below",
         {7, 23},
         {{{0, -5}, {100, 100, 20, 20}}, {{0, -9}, {100, 100, 20, 20}}, {{0, -3}, {100, 100, 20, 22}}}},
        {"top left corner in", {1, 1}, {{{4, 4}, {100, 100, 20, 22}}, {{1, 2}, {100, 102, 20, 20}}}},
        {"top left corner out", {1, 1}, {{{-10, -30}, {90, 72, 30, 50}}}},
        {"left edge in past the right", {1, 20}, {{{10, 0}, {100, 72, 20, 50}}, {{40, 0}, {100, 72, 20, 50}}}},
    };
    click(small, {7, 7});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dragAlong(small, c.grip, c.steps);
    }
}

TEST_F(Drag, MoveCanTakeAWidgetOutOfTheWindow)
{
    QWidget* button = place(buttonTool, {250, 150});
    ASSERT_NE(button, nullptr);
    // Right and down past the client area's 340 x 220, over the grey box.
    dragAlong(button, {44, 16}, {{{60, 40}, {310, 190, 88, 32}}, {{200, 150}, {450, 300, 88, 32}}});
    EXPECT_GT(button->x(), client()->width());
    EXPECT_GT(button->y(), client()->height());
    // And up over the title bar, to negative coordinates.
    QWidget* other = place(buttonTool, {20, 20});
    ASSERT_NE(other, nullptr);
    dragAlong(other, {44, 16}, {{{-80, -60}, {-60, -40, 88, 32}}});

    // Off the design window it still belongs to the design.
    const std::string program = pressCodeButton();
    EXPECT_NE(program.find("place(x=450,y=300,width=88,height=32)"), std::string::npos) << program;
    EXPECT_NE(program.find("place(x=-60,y=-40,width=88,height=32)"), std::string::npos) << program;
}

TEST_F(Drag, ReleaseEndsTheDragAtOnce)
{
    QWidget* button = place(buttonTool, {50, 50});
    ASSERT_NE(button, nullptr);
    dragAlong(button, {44, 16}, {{{10, 10}, {60, 60, 88, 32}}});
    // The pointer goes on moving with no button held: nothing follows, and a
    // press elsewhere does not take it along either.
    for (const QPoint& to : {QPoint(100, 100), QPoint(30, 140), QPoint(200, 20)}) {
        pointAt(client(), to);
        EXPECT_EQ(button->geometry(), QRect(60, 60, 88, 32));
        EXPECT_FALSE(window->surface().drag().what != DragState::What::Nothing);
    }
    press(client(), {250, 150});
    pointAt(client(), {200, 100});
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(client(), {200, 100}));
    EXPECT_EQ(button->geometry(), QRect(60, 60, 88, 32));
}

// A busy tool reads its input late: the pointer may be far on when a move or
// the release is handled. The drag goes where the moves said the pointer
// was, and ends where it was released.
TEST_F(Drag, FollowsThePointerAsItWasWhenTheToolLagsBehind)
{
    QWidget* button = place(buttonTool, {40, 40});
    ASSERT_NE(button, nullptr);
    click(button, {44, 16});
    // Far outside the main window, where the real pointer's own moves go to
    // no window of the tool.
    const QPoint movedOn(QGuiApplication::primaryScreen()->size().width() - 20,
                         QGuiApplication::primaryScreen()->size().height() - 20);
    const struct {
        const char* what;
        QPoint grip;        // on the button, from its top left
        QPoint travel;
        QRect after;
    } cases[] = {
        {"move", {44, 16}, {30, 20}, {70, 60, 88, 32}},
        {"right edge", {85, 16}, {25, 0}, {70, 60, 113, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint pressAt = button->mapToGlobal(c.grip);
        pointAt(button, c.grip);
        // From here on the events tell where the pointer was; the real one
        // has moved on already.
        QCursor::setPos(movedOn);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == movedOn; }));
        QTest::mousePress(handle(), Qt::LeftButton, {}, window->mapFromGlobal(pressAt));
        ASSERT_TRUE(window->surface().drag().what != DragState::What::Nothing) << "the press started no drag";
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(handle(), window->mapFromGlobal(pressAt + c.travel * step / 3));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(pressAt + c.travel));
        EXPECT_FALSE(window->surface().drag().what != DragState::What::Nothing);
        EXPECT_EQ(button->geometry(), c.after);
        EXPECT_EQ(sheetGeometry(), c.after);
    }
}

TEST_F(Drag, SheetShowsTheNewGeometryAfterADrag)
{
    QWidget* edit = place(editBoxTool, {40, 40});
    QWidget* label = place(labelTool, {40, 100});
    ASSERT_TRUE(edit && label);
    const struct {
        QWidget* control;
        QPoint grip;
        QPoint travel;
        QRect after;
    } cases[] = {
        {edit, {60, 10}, {25, 30}, {65, 70, 120, 20}},    // an edit box by its face
        {edit, {117, 10}, {40, 0}, {65, 70, 160, 20}},    // its right band
        {label, {30, 10}, {-20, 50}, {20, 150, 72, 20}},  // a label
        {label, {30, 18}, {0, 15}, {20, 150, 72, 35}},    // its bottom band
    };
    for (const auto& c : cases) {
        click(c.control, c.grip);  // current first
        dragAlong(c.control, c.grip, {{c.travel, c.after}});
        EXPECT_EQ(sheetGeometry(), c.after);
        // Generated from the same geometry.
        click(client(), {300, 210});
        click(c.control, c.control->rect().center());
        EXPECT_EQ(sheetGeometry(), c.after);
    }
}

}  // namespace
