#pragma once

// The design page's fixture: the main window shown and active, worked with
// real mouse and key events sent to its native window, so the input device
// and the widgets see them in the order the window system delivers them. The
// real pointer is moved along with the events, so that the window system's
// own moves, which the tool sees too, agree with them; every wait is for a
// condition, not for a time.

#include "../design_invariants.h"

#include "document/design_document.h"
#include "host/qt_design_host.h"
#include "shell/code_view.h"
#include "shell/design_window.h"
#include "shell/main_window.h"
#include "shell/page_button.h"
#include "shell/shape_box.h"
#include "shell/toolbox.h"
#include "surface/design_surface.h"
#include "tests/workbench/main_window_parts.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// In a namespace of its own: the shell has a DesignPage too. A test file
// names the fixture with a using-declaration in its unnamed namespace.
namespace page_rig {

inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

enum Tool { pointerTool, labelTool, editBoxTool, buttonTool, radioTool, checkTool };

// Event list rows.
inline constexpr int leftClickRow = 0;
inline constexpr int keyDownRow = 7;
inline constexpr int focusInRow = 9;
inline constexpr int resizedRow = 11;
inline constexpr int enterRow = 12;

class DesignPage : public ShownMainWindow {
protected:
    void SetUp() override
    {
        ShownMainWindow::SetUp();
        if (HasFatalFailure())
            return;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QObject::connect(parts->sheet->itemDelegate(), &QAbstractItemDelegate::closeEditor, window.get(),
                         [this] { ++closedEditors; });
    }

    void TearDown() override
    {
        EXPECT_EQ(designInvariantFault(window->surface(), window->host()), "");
        // Nothing may stay pressed for the next test's window.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(handle(), Qt::LeftButton);
    }

    QWindow* handle() const { return window->windowHandle(); }
    QWidget* client() const { return parts->designWindow->clientArea(); }
    QtDesignHost& host() const { return window->host(); }
    QPoint inWindow(const QWidget* widget, QPoint local) const { return widget->mapTo(window.get(), local); }

    // The real pointer to a point of a widget, and the move seen by the tool.
    void pointAt(const QWidget* widget, QPoint local)
    {
        const QPoint global = widget->mapToGlobal(local);
        QCursor::setPos(global);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == global; })) << "pointer did not move";
        QTest::mouseMove(handle(), window->mapFromGlobal(global));
    }

    // The real pointer first, then the move event that reports it.
    void movePointerTo(QPoint global)
    {
        QCursor::setPos(global);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == global; })) << "pointer did not move";
        QTest::mouseMove(handle(), window->mapFromGlobal(global));
    }

    void press(const QWidget* widget, QPoint local)
    {
        pointAt(widget, local);
        QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(widget, local));
    }

    void release(const QWidget* widget, QPoint local)
    {
        pointAt(widget, local);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(widget, local));
    }

    void click(const QWidget* widget, QPoint local)
    {
        pointAt(widget, local);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, inWindow(widget, local));
    }

    void doubleClick(const QWidget* widget, QPoint local)
    {
        pointAt(widget, local);
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, inWindow(widget, local));
    }

    void key(Qt::Key code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::sendKeyEvent(QTest::Click, handle(), code, text, modifiers);
    }

    // Typed one character at a time through the window, as a keyboard would.
    void type(const QString& text)
    {
        for (const QChar c : text)
            key(Qt::Key_unknown, QString(c));
    }

    void chooseTool(int row)
    {
        QListWidget* tools = parts->toolbox->tools();
        click(tools->viewport(), tools->visualItemRect(tools->item(row)).center());
        ASSERT_EQ(host().currentTool(), row);
    }

    // Chooses the tool and presses on the design window there; the newest
    // control, or null when nothing was placed.
    QWidget* place(int tool, QPoint at)
    {
        const int before = document.createdCount();
        chooseTool(tool);
        click(client(), at);
        if (document.createdCount() == before)
            return nullptr;
        return widget(document.createdCount());
    }

    QWidget* widget(int number) const
    {
        return static_cast<QWidget*>(const_cast<void*>(host().controlOf(number).id));
    }

    // --- the sheet -----------------------------------------------------------

    int sheetRow(const char* label) const
    {
        for (int row = 1; row < parts->sheet->rowCount(); ++row)
            if (parts->sheet->item(row, 0) && parts->sheet->item(row, 0)->text() == u(label))
                return row;
        ADD_FAILURE() << "no sheet row " << label;
        return 1;
    }

    QString sheetValue(const char* label) const
    {
        const QTableWidgetItem* item = parts->sheet->item(sheetRow(label), 1);
        return item ? item->text() : QString();
    }

    QPoint cellCentre(int row, int column) const
    {
        parts->sheet->scrollToItem(parts->sheet->item(row, column));
        return parts->sheet->visualItemRect(parts->sheet->item(row, column)).center();
    }

    // The text being typed into a value cell: a text cell's line edit, or a
    // choice cell's drop-down's.
    QLineEdit* cellEditor() const
    {
        QWidget* focused = QApplication::focusWidget();
        if (auto* choices = qobject_cast<QComboBox*>(focused))
            focused = choices->lineEdit();
        auto* editor = qobject_cast<QLineEdit*>(focused);
        return editor && parts->sheet->isAncestorOf(editor) ? editor : nullptr;
    }

    enum class Open { DoubleClick, Typing };
    enum class Commit { Return, Tab, OtherCell };

    // Replaces a value cell's text as a user does and commits it; the sheet
    // is applied once, when the editor closes.
    void edit(const char* label, const QString& text, Open open = Open::DoubleClick, Commit commit = Commit::Return)
    {
        SCOPED_TRACE(label);
        // A key typed while the sheet had the focus may have opened an
        // editor already: the user finishes that edit first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (cellEditor() != nullptr)
            key(Qt::Key_Return);
        const int row = sheetRow(label);
        const int closedBefore = closedEditors;
        if (open == Open::DoubleClick) {
            doubleClick(parts->sheet->viewport(), cellCentre(row, 1));
            ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; })) << "no editor opened";
            cellEditor()->selectAll();
            key(Qt::Key_Backspace);
            type(text);
        } else {
            click(parts->sheet->viewport(), cellCentre(row, 1));
            ASSERT_EQ(parts->sheet->currentRow(), row);
            ASSERT_FALSE(text.isEmpty());
            type(text.left(1));  // the first key opens the editor on a fresh text
            ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; })) << "typing opened no editor";
            type(text.mid(1));
        }
        ASSERT_EQ(cellEditor()->text(), text);
        switch (commit) {
        case Commit::Return:
            key(Qt::Key_Return);
            break;
        case Commit::Tab:
            key(Qt::Key_Tab);
            break;
        case Commit::OtherCell:
            click(parts->sheet->viewport(), cellCentre(row == 1 ? 2 : 1, 0));
            break;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return closedEditors > closedBefore; })) << "the edit was not committed";
        QCoreApplication::processEvents();
        EXPECT_EQ(closedEditors, closedBefore + 1) << "the sheet was applied more than once";
        if (cellEditor() != nullptr && commit == Commit::Tab)
            key(Qt::Key_Escape);  // Tab may open the next editable cell
    }

    // --- the event list --------------------------------------------------------

    QRect checkIndicator(int row) const
    {
        QTreeWidget* list = parts->eventList;
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(item);
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text(0);
        option.checkState = item->checkState(0);
        return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    }

    void tick(int row)
    {
        click(parts->eventList->viewport(), checkIndicator(row).center());
    }

    bool ticked(int row) const { return parts->eventList->topLevelItem(row)->checkState(0) == Qt::Checked; }

    // --- the rest --------------------------------------------------------------

    std::string pressCodeButton()
    {
        click(parts->codeButton, parts->codeButton->rect().center());
        return parts->codeView->programText();
    }

    QString selectorText() const { return parts->selector->currentText(); }

    // Opens the selector's list, scrolls it to the entry as a user would
    // with its scroll bar when the entry lies outside the part that shows,
    // and clicks the entry.
    void chooseEntry(int index)
    {
        QComboBox* selector = parts->selector;
        const QPoint pressed = selector->mapToGlobal(selector->rect().center());
        click(selector, selector->rect().center());
        QAbstractItemView* list = selector->view();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); })) << "the list did not open";
        QWidget* viewport = list->viewport();
        const QModelIndex entry = list->model()->index(index, 0);
        list->scrollTo(entry);
        const auto shown = [&] {
            const QRect r = list->visualRect(entry);
            return r.top() >= 0 && r.bottom() < viewport->height();
        };
        ASSERT_TRUE(QTest::qWaitFor(shown)) << "entry " << index << " is not shown in the list";
        // The list takes a release near the press that opened it for the end
        // of that press, until the pointer has moved away: the entry is
        // clicked well to the side of that point.
        const int pressedX = viewport->mapFromGlobal(pressed).x();
        const int x = pressedX < viewport->width() / 2 ? viewport->width() - 20 : 20;
        const QPoint at = viewport->mapToGlobal(QPoint(x, list->visualRect(entry).center().y()));
        QCursor::setPos(at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == at; }));
        QWindow* popup = viewport->window()->windowHandle();
        QTest::mouseMove(popup, popup->mapFromGlobal(at));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(at));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); })) << "the list did not close";
        ASSERT_EQ(selector->currentIndex(), index);
        // The popup had the window system's focus; what follows needs the main
        // window's back, and on a busy machine that comes later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    Qt::CursorShape pointerShape() const { return client()->cursor().shape(); }

    QRect bounds(const QWidget* control) const { return control->geometry(); }
    QRect sheetGeometry() const
    {
        return {sheetValue("左边").toInt(), sheetValue("顶边").toInt(), sheetValue("宽度").toInt(),
                sheetValue("高度").toInt()};
    }

    int closedEditors = 0;
};

}  // namespace page_rig
