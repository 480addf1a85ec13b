// The edit commands through the real widgets: selecting several with the
// mouse, the design window's context menu, the keys from every place the
// focus can be on the design page, a text being edited keeping them, the
// grid's preference across a restart, and the undo buttons naming the step.

#include "tests/workbench/design_page_fixture.h"

#include "host/design_overlay.h"
#include "host/qt_workbench_views.h"
#include "shell/edit_actions.h"
#include "shell/edit_menu.h"
#include "surface/edit_commands.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace page_rig;

namespace {

using page_rig::DesignPage;

QString qtText(std::string_view text)
{
    // Passing the length explicitly means the view needs no terminating NUL.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The colour of the selection handles and the rubber band; the pixel checks below compare against
// it.
const QColor markBlue(0, 120, 215);

class EditCommands : public DesignPage {
protected:
    void TearDown() override
    {
        // A menu or dialog left open would take the next test's input.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
        DesignPage::TearDown();
    }

    QMenu* menu() const { return window->editMenu().menu(); }
    // The edit menu's action for a command; the same actions appear in the context menu that the
    // tests open.
    QAction* entry(EditCommand command) const { return window->editMenu().entry(command); }
    DesignOverlay* overlay() const { return host().controls().overlay(); }

    // Numbers come in the order they joined the selection, as the Ctrl/Shift test shows with {1,
    // 2, 4, 3}.
    std::vector<std::int32_t> selected() const { return window->surface().selection().numbers; }

    // The live components' bounds by number.
    std::map<std::int32_t, QRect> liveBounds() const
    {
        // Keyed by number, so two snapshots compare equal whatever the order. Deleted records are
        // left out, so the size counts live widgets.
        std::map<std::int32_t, QRect> all;
        for (const ComponentRecord& record : document.components())
            if (!record.deleted)
                all[record.number] = {record.bounds.left, record.bounds.top, record.bounds.width, record.bounds.height};
        return all;
    }

    void clickWith(const QWidget* widget, QPoint local, Qt::KeyboardModifiers modifiers)
    {
        // The real pointer is moved first, then the click goes through the window handle in window
        // coordinates.
        pointAt(widget, local);
        QTest::mouseClick(handle(), Qt::LeftButton, modifiers, inWindow(widget, local));
    }

    // A right press and release at a point of a widget: the menu opens on
    // the press.
    void rightClick(const QWidget* widget, QPoint local)
    {
        pointAt(widget, local);
        QTest::mousePress(handle(), Qt::RightButton, {}, inWindow(widget, local));
        // An ASSERT here returns only from this helper, so the test goes on after a failure.
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu()->isVisible(); })) << "the menu did not open";
        QTest::mouseRelease(handle(), Qt::RightButton, {}, inWindow(widget, local));
        // The release must not pick an entry or close the menu.
        ASSERT_TRUE(menu()->isVisible()) << "the release closed the menu";
    }

    // Clicks an entry of an open menu with the real pointer.
    void pick(QMenu* from, QAction* action)
    {
        ASSERT_TRUE(from->isVisible());
        const QPoint local = from->actionGeometry(action).center();
        const QPoint global = from->mapToGlobal(local);
        // The real cursor is moved and the test waits until it is reported there, so the entry is
        // under the pointer when the click comes.
        QCursor::setPos(global);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == global; }));
        QWindow* popup = from->windowHandle();
        QTest::mouseMove(popup, local);
        QTest::mouseClick(popup, Qt::LeftButton, {}, local);
    }

    void ctrl(Qt::Key code, Qt::KeyboardModifiers more = Qt::NoModifier)
    {
        // Control is always held; any extra modifiers, such as Shift, are added to it.
        key(code, {}, Qt::ControlModifier | more);
    }

    // The client area as it is drawn, including the overlay's band and handles.
    QImage clientImage() const { return client()->grab().toImage(); }
};

// --- selecting several -------------------------------------------------------------

TEST_F(EditCommands, RubberBandDrawnWithTheMouseSelectsWhatItTouches)
{
    // Widgets are numbered 1, 2, 3 in the order they are placed.
    QWidget* a = place(buttonTool, {20, 20});
    QWidget* b = place(labelTool, {150, 30});
    QWidget* c = place(checkTool, {20, 150});
    ASSERT_TRUE(a && b && c);

    // From a free spot, across the first two and short of the third.
    press(client(), {5, 5});
    // The press starts at (5, 5). Six steps of (40, 12) end at (245, 77), which gives the band 5,5
    // 240x72.
    QPoint at = client()->mapToGlobal(QPoint(5, 5));
    for (int step = 0; step < 6; ++step) {
        at += QPoint(40, 12);
        movePointerTo(at);
    }
    // The band must exist and be visible while the button is still down.
    ASSERT_TRUE(overlay()->band().has_value()) << "no band while dragging";
    EXPECT_EQ(*overlay()->band(), (Rect{5, 5, 240, 72}));
    EXPECT_TRUE(overlay()->isVisible());
    // The band is drawn over the controls, in the marks' blue.
    const QImage shot = clientImage();
    int blue = 0;
    // This counts blue pixels along the band's top edge, y = 5, across its 241 columns.
    for (int x = 5; x < 246; ++x)
        blue += shot.pixelColor(x, 5) == markBlue;
    EXPECT_GT(blue, 60) << "the band's edge is not drawn";
    // The release lands where the pointer was last moved, mapped into the window.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(at));

    EXPECT_FALSE(overlay()->band().has_value());
    // The band reaches y 77, so a at y 20 and b at y 30 are touched, while c at y 150 is not.
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(host().selectionMarks().size(), 2u);
    // The count stays at three, so the drag neither placed nor deleted anything.
    EXPECT_EQ(document.createdCount(), 3) << "the band placed or deleted something";
}

TEST_F(EditCommands, CtrlClickAddsOrTakesOutAndShiftClickAdds)
{
    QWidget* a = place(buttonTool, {20, 20});
    QWidget* b = place(editBoxTool, {20, 70});
    QWidget* c = place(radioTool, {20, 110});
    QWidget* d = place(labelTool, {20, 150});
    ASSERT_TRUE(a && b && c && d);

    // A plain click replaces the selection with a alone.
    click(a, a->rect().center());
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1}));
    clickWith(b, b->rect().center(), Qt::ControlModifier);
    clickWith(d, d->rect().center(), Qt::ShiftModifier);
    clickWith(c, c->rect().center(), Qt::ControlModifier);
    // Ctrl and Shift both append, so the order is a, b, d, c, and c was pressed last.
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(window->surface().entry(), 3) << "the last pressed is current";
    // Ctrl-clicking a selected widget removes it from the selection.
    clickWith(b, b->rect().center(), Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 4, 3}));
    // Shift on an already selected widget keeps the selection and only makes that widget current.
    clickWith(d, d->rect().center(), Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 4, 3})) << "Shift only adds";
    EXPECT_EQ(window->surface().entry(), 4) << "the last pressed is current";
    EXPECT_EQ(document.createdCount(), 4);
    EXPECT_EQ(liveBounds().size(), 4u) << "a click with a modifier deleted a widget";

    // Every selected widget shows its handles, whatever its kind; the current
    // one's are filled, the others' hollow.
    const QImage shot = clientImage();
    // d is current because it was the last one pressed.
    for (QWidget* control : {a, c, d}) {
        const QRect r = control->geometry();
        const bool current = control == d;
        SCOPED_TRACE(control->metaObject()->className());
        // The top-left handle's outline and its middle.
        EXPECT_EQ(shot.pixelColor(r.left() - 3, r.top() - 1), markBlue);
        EXPECT_EQ(shot.pixelColor(r.left() - 1, r.top() - 1), current ? markBlue : QColor(Qt::white));
        // The bottom-right handle, drawn over the widget's own corner.
        EXPECT_EQ(shot.pixelColor(r.right() + 1, r.bottom() + 1), current ? markBlue : QColor(Qt::white));
    }
}

// --- the context menu ------------------------------------------------------------------

TEST_F(EditCommands, ContextMenuOpensAtThePointerWithEveryEntryInOrder)
{
    QWidget* a = place(buttonTool, {20, 20});
    ASSERT_NE(a, nullptr);
    // An empty clipboard is why Paste must be greyed below.
    QGuiApplication::clipboard()->clear();
    rightClick(a, {10, 10});
    // The menu's top-left corner is the pointer's global position.
    EXPECT_EQ(menu()->pos(), a->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1})) << "the right press selects what it pressed";

    // The entries in order, the groups apart, 对齐 a submenu; the accessible
    // names are the visible texts.
    QStringList top;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu());
    ASSERT_NE(accessible, nullptr);
    // One accessible child per action, so separators count as children too.
    ASSERT_EQ(accessible->childCount(), menu()->actions().size());
    for (int i = 0; i < menu()->actions().size(); ++i) {
        QAction* action = menu()->actions()[i];
        // Separators are recorded as "-" so that the group boundaries show in the comparison.
        top << (action->isSeparator() ? u("-") : action->text());
        if (!action->isSeparator()) {
            EXPECT_EQ(accessible->child(i)->text(QAccessible::Name), action->text());
        }
    }
    EXPECT_EQ(top, (QStringList{u("剪切"), u("复制"), u("粘贴"), u("创建副本"), u("删除"), u("全选"), u("-"),
                                u("对齐"), u("-"), u("等宽"), u("等高"), u("水平等距分布"), u("垂直等距分布"),
                                u("-"), u("显示网格"), u("吸附到网格"), u("网格间距…")}));
    QMenu* align = window->editMenu().alignMenu();
    QStringList aligned;
    for (QAction* action : align->actions())
        aligned << action->text();
    EXPECT_EQ(aligned, (QStringList{u("左边对齐"), u("右边对齐"), u("顶边对齐"), u("底边对齐"), u("水平居中对齐"),
                                    u("垂直居中对齐")}));

    // Each entry shows its key; greyed where it cannot act: one widget
    // selected, nothing to paste.
    for (const EditCommandRow& row : editCommandRows) {
        // Rows marked None are not in the menu.
        if (row.place == MenuPlace::None)
            continue;
        SCOPED_TRACE(row.text);
        QAction* action = entry(row.command);
        ASSERT_NE(action, nullptr);
        // The expected key is parsed from the row's portable text, so a typo on either side fails
        // the comparison.
        EXPECT_EQ(action->shortcut(), QKeySequence(qtText(row.shortcut), QKeySequence::PortableText));
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu());
        // With one widget selected and an empty clipboard, the top entries act except Paste. Of
        // the other entries, only the grid ones act.
        const bool canAct = row.place == MenuPlace::Top ? row.command != EditCommand::Paste : row.place == MenuPlace::Grid;
        EXPECT_EQ(action->isEnabled(), canAct);
        EXPECT_EQ(action->isCheckable(), row.checkable);
        // The grid is off by default, so no checkable entry starts checked.
        EXPECT_FALSE(action->isChecked());
    }
    // Aligning needs at least two widgets.
    EXPECT_FALSE(align->menuAction()->isEnabled()) << "nothing to line up with";
    EXPECT_EQ(entry(EditCommand::Copy)->shortcut().toString(QKeySequence::NativeText), u("Ctrl+C"));
    EXPECT_EQ(entry(EditCommand::Delete)->shortcut().toString(QKeySequence::NativeText), u("Del"));

    // Escape closes the menu without acting, so still only one widget exists.
    QTest::keyClick(menu(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu()->isVisible(); }));
    EXPECT_EQ(document.createdCount(), 1);
}

TEST_F(EditCommands, PasteFromTheMenuLandsAtThePointer)
{
    QWidget* a = place(buttonTool, {20, 20});
    QWidget* b = place(buttonTool, {20, 70});
    ASSERT_TRUE(a && b);
    click(a, a->rect().center());
    clickWith(b, b->rect().center(), Qt::ControlModifier);
    // b is already selected, so the right press keeps both widgets selected.
    rightClick(b, {5, 5});
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{1, 2})) << "a right press inside the selection keeps it";
    pick(menu(), entry(EditCommand::Copy));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu()->isVisible(); }));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The copy carries the design's own format as well as plain text.
    EXPECT_TRUE(copied->hasFormat(QString::fromLatin1(QtWorkbenchViews::designMimeType)));
    EXPECT_TRUE(copied->text().contains(u("按钮2")));

    // A free spot, which sets the paste point.
    rightClick(client(), {200, 120});
    EXPECT_TRUE(entry(EditCommand::Paste)->isEnabled());
    pick(menu(), entry(EditCommand::Paste));
    // The paste is waited for because it runs from the menu's action; the two copies become
    // numbers 3 and 4.
    ASSERT_TRUE(QTest::qWaitFor([&] { return document.createdCount() == 4; })) << "nothing pasted";
    ASSERT_NE(widget(3), nullptr);
    ASSERT_NE(widget(4), nullptr);
    // The copies keep their offset from each other: the first sits at the pointer and the second
    // 50 below, as the originals were at y 20 and 70.
    EXPECT_EQ(widget(3)->geometry(), QRect(200, 120, 88, 32));
    EXPECT_EQ(widget(4)->geometry(), QRect(200, 170, 88, 32));
    // The pasted copies replace the selection.
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(parts->selector->count(), 5);
}

TEST_F(EditCommands, AlignSubmenuLinesTheSelectionUpWithTheCurrent)
{
    QWidget* a = place(buttonTool, {20, 20});
    QWidget* b = place(editBoxTool, {60, 80});
    QWidget* c = place(checkTool, {100, 130});
    ASSERT_TRUE(a && b && c);
    click(b, b->rect().center());
    clickWith(c, c->rect().center(), Qt::ControlModifier);
    // a is pressed last, so it becomes current and the others line up with it.
    clickWith(a, a->rect().center(), Qt::ControlModifier);
    rightClick(a, {5, 5});
    QMenu* align = window->editMenu().alignMenu();
    ASSERT_TRUE(align->menuAction()->isEnabled());
    // With three selected, the size and distribute entries act as well.
    for (const EditCommand command : {EditCommand::SameWidth, EditCommand::SameHeight, EditCommand::DistributeHorizontally,
                                      EditCommand::DistributeVertically})
        EXPECT_TRUE(entry(command)->isEnabled()) << rowOf(command).text;
    // Picking the submenu's own action opens the submenu.
    pick(menu(), align->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return align->isVisible(); })) << "the submenu did not open";
    for (QAction* action : align->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Every left edge moves to a's x, 20.
    pick(align, entry(EditCommand::AlignLefts));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu()->isVisible(); }));
    EXPECT_EQ(a->x(), 20);
    EXPECT_EQ(b->x(), 20);
    EXPECT_EQ(c->x(), 20);
    EXPECT_EQ(b->y(), 80) << "only the lefts move";
    // One step.
    ctrl(Qt::Key_Z);
    // A single undo restores every moved left edge, so the align was recorded as one step.
    EXPECT_EQ(b->x(), 60);
    EXPECT_EQ(c->x(), 100);
}

// --- the keys ----------------------------------------------------------------------------

// Every key of an edit command, from each place the focus can be on the
// design page: it acts on the design, never reaches a focused widget (no
// key there deletes it) and deletes nothing but what it cuts.
TEST_F(EditCommands, EveryKeyWorksFromEveryFocusHolderAndDeletesNothing)
{
    QWidget* label = place(labelTool, {10, 10});
    QWidget* edit = place(editBoxTool, {10, 40});
    QWidget* button = place(buttonTool, {10, 70});
    QWidget* radio = place(radioTool, {10, 110});
    QWidget* check = place(checkTool, {10, 140});
    ASSERT_TRUE(label && edit && button && radio && check);
    // The number of live widgets that every holder's round must keep.
    const std::size_t all = 5;

    // Each entry gives the focus to one place and names the widget expected to hold it.
    const struct {
        const char* holder;
        std::function<void()> focus;
        // What has the focus then; null: whatever it is.
        std::function<QWidget*()> focused;
    } holders[] = {
        {"edit box", [&] { click(edit, {5, 5}); }, [&] { return edit; }},
        {"button", [&] { click(button, {5, 5}); }, [&] { return button; }},
        {"radio button", [&] { click(radio, {5, 5}); }, [&] { return radio; }},
        {"check box", [&] { click(check, {5, 5}); }, [&] { return check; }},
        {"label", [&] { click(label, {5, 5}); }, [&]() -> QWidget* { return nullptr; }},
        {"sheet", [&] { click(button, {5, 5}); click(parts->sheet->viewport(), cellCentre(1, 0)); },
         [&]() -> QWidget* { return parts->sheet; }},
        {"selector", [&] { click(button, {5, 5}); parts->selector->setFocus(Qt::TabFocusReason); },
         [&]() -> QWidget* { return parts->selector; }},
        {"event list", [&] { click(button, {5, 5}); parts->eventList->setFocus(Qt::TabFocusReason); },
         [&]() -> QWidget* { return parts->eventList; }},
        {"grey frame", [&] { click(parts->shapeBox, {5, 5}); }, [&]() -> QWidget* { return parts->shapeBox; }},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.holder);
        h.focus();
        // Null means the holder is not checked, as with the label.
        QWidget* holder = h.focused();
        if (holder) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return holder->hasFocus(); })) << "no focus";
        }
        // Remembered to show later that no key moved the focus.
        const QWidget* focusedNow = QApplication::focusWidget();
        // An open cell editor would keep these keys for its text, as the next test shows.
        ASSERT_EQ(cellEditor(), nullptr);
        const std::map<std::int32_t, QRect> start = liveBounds();
        ASSERT_EQ(start.size(), all);

        ctrl(Qt::Key_A);
        EXPECT_EQ(selected().size(), all) << "Ctrl+A";

        // Each change is the total since the start. marginsAdded subtracts left and top, so {-1,
        // 0, 1, 0} moves one pixel right, and with Shift {0, 0, 1, 0} widens by one. The eight
        // keys end where they began.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers more;
            QMargins change;  // of every widget's bounds since the start
        } nudges[] = {
            {Qt::Key_Right, {}, {-1, 0, 1, 0}},               {Qt::Key_Down, {}, {-1, -1, 1, 1}},
            {Qt::Key_Left, {}, {0, -1, 0, 1}},                {Qt::Key_Up, {}, {0, 0, 0, 0}},
            {Qt::Key_Right, Qt::ShiftModifier, {0, 0, 1, 0}}, {Qt::Key_Down, Qt::ShiftModifier, {0, 0, 1, 1}},
            {Qt::Key_Left, Qt::ShiftModifier, {0, 0, 0, 1}},  {Qt::Key_Up, Qt::ShiftModifier, {0, 0, 0, 0}},
        };
        for (const auto& n : nudges) {
            // Each nudge starts from where the previous one left the widgets.
            ctrl(n.key, n.more);
            const std::map<std::int32_t, QRect> now = liveBounds();
            ASSERT_EQ(now.size(), all) << "a nudge deleted a widget";
            for (const auto& [number, bounds] : start)
                EXPECT_EQ(now.at(number), bounds.marginsAdded(n.change)) << number << " after key " << n.key;
        }

        ctrl(Qt::Key_C);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_TRUE(copied->hasFormat(QString::fromLatin1(QtWorkbenchViews::designMimeType))) << "Ctrl+C";
        const int created = document.createdCount();
        // Ctrl+V pastes a copy of all five widgets.
        ctrl(Qt::Key_V);
        // Once: the menu's entries carry the same keys, and fire only in
        // the open menu.
        EXPECT_EQ(liveBounds().size(), 2 * all) << "Ctrl+V";
        EXPECT_EQ(document.createdCount(), created + static_cast<int>(all));
        // The paste is undone first, so the duplicate also adds exactly five.
        ctrl(Qt::Key_Z);
        ctrl(Qt::Key_D);
        EXPECT_EQ(liveBounds().size(), 2 * all) << "Ctrl+D";
        ctrl(Qt::Key_Z);
        // After the duplicate is undone and the nudges have come back to the start, the bounds
        // match the start exactly.
        EXPECT_EQ(liveBounds(), start);
        EXPECT_EQ(QApplication::focusWidget(), focusedNow) << "a key moved the focus";

        // Ctrl+X removes every selected widget, which is all five here.
        ctrl(Qt::Key_X);
        EXPECT_EQ(liveBounds().size(), 0u) << "Ctrl+X";
        ctrl(Qt::Key_Z);
        EXPECT_EQ(liveBounds(), start);
        // Nudges, pastes and copies are undone; the widgets are where they
        // started.
        for (QWidget* control : {label, edit, button, radio, check})
            EXPECT_FALSE(control->isHidden());
    }
}

// An open cell editor keeps the keys for its text: the design does not
// change, the text does.
TEST_F(EditCommands, OpenCellEditorKeepsTheKeysForItsText)
{
    QWidget* a = place(buttonTool, {20, 20});
    QWidget* b = place(buttonTool, {20, 70});
    ASSERT_TRUE(a && b);
    const std::map<std::int32_t, QRect> start = liveBounds();
    // Double-clicking the value column of the named row opens its cell editor.
    doubleClick(parts->sheet->viewport(), cellCentre(sheetRow("标题"), 1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cellEditor() != nullptr; }));
    QLineEdit* editor = cellEditor();
    editor->selectAll();
    key(Qt::Key_Backspace);
    type(u("abc def"));
    ASSERT_EQ(editor->text(), u("abc def"));

    ctrl(Qt::Key_A);
    EXPECT_EQ(editor->selectedText(), u("abc def"));
    // The design's selection stays on widget 2, the last one placed.
    EXPECT_EQ(selected(), (std::vector<std::int32_t>{2})) << "Ctrl+A selected widgets";
    ctrl(Qt::Key_C);
    // The copy is plain text only; the design's format is absent.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u("abc def"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(
        QString::fromLatin1(QtWorkbenchViews::designMimeType)));
    key(Qt::Key_End);
    ctrl(Qt::Key_Left);
    // From the end of "abc def", Ctrl+Left moves to 4, the start of "def", and Ctrl+Right moves
    // back to 7.
    EXPECT_EQ(editor->cursorPosition(), 4) << "Ctrl+Left moves by a word";
    ctrl(Qt::Key_Right);
    EXPECT_EQ(editor->cursorPosition(), 7);
    // Keys that move, resize or duplicate on the design; none of them may reach it while the
    // editor is open.
    for (Qt::Key code : {Qt::Key_Up, Qt::Key_Down, Qt::Key_D})
        ctrl(code);
    for (Qt::Key code : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        ctrl(code, Qt::ShiftModifier);
    EXPECT_EQ(liveBounds(), start) << "a key reached the design";
    EXPECT_EQ(document.createdCount(), 2);
    ASSERT_EQ(cellEditor(), editor) << "the editor closed";
    editor->setCursorPosition(0);
    // Pasting at position 0 puts the copied text in front of the existing text.
    ctrl(Qt::Key_V);
    EXPECT_EQ(editor->text(), u("abc defabc def"));
    editor->selectAll();
    // Cut empties the editor and leaves the design as it was.
    ctrl(Qt::Key_X);
    EXPECT_EQ(editor->text(), u(""));
    EXPECT_EQ(liveBounds(), start);
    key(Qt::Key_Escape);
}

// On the code page the keys are the code view's: Ctrl+A and Ctrl+C copy the
// program, and the design is left alone.
TEST_F(EditCommands, CodePageKeepsItsOwnKeys)
{
    ASSERT_NE(place(buttonTool, {20, 20}), nullptr);
    // The program text shown on the code page, compared below with what Ctrl+A and Ctrl+C copy.
    const std::string program = pressCodeButton();
    click(parts->codeView, {100, 100});
    QGuiApplication::clipboard()->clear();
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), program);
    ctrl(Qt::Key_V);
    ctrl(Qt::Key_D);
    // Ctrl+V and Ctrl+D on the code page create no widget.
    EXPECT_EQ(document.createdCount(), 1);
    // The design's Copy action is disabled while the code page is shown and enabled again on the
    // window page.
    EXPECT_EQ(window->editActions().action(EditCommand::Copy)->isEnabled(), false);
    click(parts->windowButton, parts->windowButton->rect().center());
    EXPECT_TRUE(window->editActions().action(EditCommand::Copy)->isEnabled());
}

// --- the grid ---------------------------------------------------------------------------

TEST_F(EditCommands, GridPreferenceIsKeptAcrossAStart)
{
    // A default GridSettings is the expected start.
    EXPECT_EQ(window->surface().grid(), GridSettings{}) << "off by default, spacing 8";
    rightClick(client(), {100, 100});
    pick(menu(), entry(EditCommand::ShowGrid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->surface().grid().shown; }));
    rightClick(client(), {100, 100});
    // Reopening the menu shows that the entry's check follows the setting.
    EXPECT_TRUE(entry(EditCommand::ShowGrid)->isChecked());
    EXPECT_FALSE(entry(EditCommand::SnapToGrid)->isChecked());
    pick(menu(), entry(EditCommand::SnapToGrid));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->surface().grid().snap; }));

    rightClick(client(), {100, 100});
    pick(menu(), entry(EditCommand::GridSpacing));
    QInputDialog* dialog = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        dialog = window->findChild<QInputDialog*>();
        return dialog && dialog->isVisible();
    })) << "no spacing dialog";
    auto* box = dialog->findChild<QSpinBox*>();
    ASSERT_NE(box, nullptr);
    // The spacing is limited to 2 through 100 and starts at the current 8.
    EXPECT_EQ(box->minimum(), 2);
    EXPECT_EQ(box->maximum(), 100);
    EXPECT_EQ(box->value(), 8);
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        EXPECT_EQ(button->accessibleName(), button->text().remove(QLatin1Char('&')));
    // The dialog must be active so that the typed digits reach the spin box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->surface().grid().spacing == 12; }));
    // The settings after showing, snapping and a spacing of 12.
    const GridSettings chosen{true, true, 12};
    EXPECT_EQ(window->surface().grid(), chosen);
    // The grid's dots are drawn as the client's window texture.
    EXPECT_FALSE(client()->palette().brush(QPalette::Window).texture().isNull()) << "no dots";
    // The preference has been written to a settings file in the test's settings folder.
    EXPECT_TRUE(QDir(settingsFolder.path()).exists(QStringLiteral("Quillform/Quillform.conf")));

    // A new window reads it back, and shows the dots under the controls.
    parts.reset();
    // The parts go before the window they refer into. The document is cleared, but the settings
    // file stays, so the new window can only get the grid from it.
    window.reset();
    document.clear();
    window = std::make_unique<MainWindow>(document);
    parts = std::make_unique<MainWindowParts>(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->surface().grid(), chosen);
    EXPECT_FALSE(client()->palette().brush(QPalette::Window).texture().isNull());
    // Placing snaps to it.
    window->activateWindow();
    // The window must be active for the placing clicks to reach it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* placed = place(buttonTool, {29, 31});
    ASSERT_NE(placed, nullptr);
    // On a 12-pixel grid, 29 rounds to 24 and 31 rounds to 36.
    EXPECT_EQ(placed->pos(), QPoint(24, 36));
}

// --- undo names its step ------------------------------------------------------------------

TEST_F(EditCommands, UndoAndRedoTooltipsNameTheStep)
{
    QWidget* undoButton = namedPart<QWidget>(*window, "撤销按钮");
    QWidget* redoButton = namedPart<QWidget>(*window, "重做按钮");
    // With nothing to undo or redo, the tooltips show only the keys.
    EXPECT_EQ(undoButton->toolTip(), u("撤销 (Ctrl+Z)"));
    EXPECT_EQ(redoButton->toolTip(), u("重做 (Ctrl+Y)"));
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(place(buttonTool, {20, 20 + 40 * i}), nullptr);
    // Only the last of the three placements is named.
    EXPECT_EQ(undoButton->toolTip(), u("撤销 放置 按钮3"));
    ctrl(Qt::Key_A);
    ctrl(Qt::Key_C);
    ctrl(Qt::Key_V);
    EXPECT_EQ(undoButton->toolTip(), u("撤销 粘贴 3 个组件"));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(redoButton->toolTip(), u("重做 粘贴 3 个组件"));
    // Undo moves the paste to Redo, and Undo names the placement again.
    EXPECT_EQ(undoButton->toolTip(), u("撤销 放置 按钮3"));

    QWidget* second = widget(2);
    // The click selects the widget; the drag then moves it 30 right and 4 down.
    click(second, {10, 10});
    press(second, {10, 10});
    movePointerTo(second->mapToGlobal(QPoint(40, 14)));
    // The release is where the pointer really is, mapped back into the widget.
    release(second, second->mapFromGlobal(QCursor::pos()));
    EXPECT_EQ(undoButton->toolTip(), u("撤销 移动 按钮2"));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(redoButton->toolTip(), u("重做 移动 按钮2"));
    // Three more undos remove the three placements, so nothing is left to undo.
    for (int i = 0; i < 3; ++i)
        ctrl(Qt::Key_Z);
    EXPECT_EQ(undoButton->toolTip(), u("撤销 (Ctrl+Z)"));
    EXPECT_FALSE(undoButton->isEnabled());
}

}  // namespace
