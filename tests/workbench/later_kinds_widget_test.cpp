// The later kinds and the containers through the real widgets: the toolbox's
// tools, placing into a frame, dragging into and out of one, the greyed look,
// the sheet's drop-down and lines editors, and the design view's places of
// the controls inside containers against the running program's in Tk.

#include "tests/workbench/design_page_fixture.h"

#include "codegen/generate_program.h"
#include "document/component_kind.h"
#include "document/event_rows.h"
#include "host/design_tk_controls.h"
#include "shell/lines_dialog.h"
#include "tests/design_edits.h"

#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStyledItemDelegate>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

using namespace page_rig;

namespace {

using page_rig::DesignPage;

// Toolbox row 0 is the pointer, so each kind's tool is its kind index plus one: the kind at index
// 0 is tool 1, matching the row lookup in the toolbox test.
int toolOf(ComponentKind kind)
{
    return kindIndex(kind) + 1;
}

// The kind's word is a string_view, so its length is passed explicitly rather than relying on a
// terminating null.
QString word(ComponentKind kind)
{
    const std::string_view w = kindWord(kind);
    return QString::fromUtf8(w.data(), static_cast<qsizetype>(w.size()));
}

// Eight kinds, placed four to a row by the placing test, so the design window must hold two rows
// of them.
constexpr ComponentKind laterKinds[] = {ComponentKind::Frame,   ComponentKind::GroupBox, ComponentKind::ListBox,
                                        ComponentKind::ComboBox, ComponentKind::SpinBox, ComponentKind::Scale,
                                        ComponentKind::ProgressBar, ComponentKind::Canvas};

// Fixture for these tests. Its helpers act on the one design page the base fixture sets up.
class LaterKinds : public DesignPage {
protected:
    // A design window large enough for a control of each kind side by side.
    void widenDesignWindow()
    {
        // Setting the 宽度 and 高度 rows through the sheet should resize the design client, which the
        // assertion below checks as 700 by 300.
        edit("宽度", u("700"));
        edit("高度", u("300"));
        ASSERT_EQ(client()->size(), QSize(700, 300));
    }

    // Looks up the document record by the number the design control carries and dereferences it,
    // so the control must be a placed one that has a record.
    const ComponentRecord& record(const QWidget* control) const
    {
        return *document.component(QtDesignControls::numberOf(control));
    }
};

// Checks that the toolbox has one row per kind plus the pointer, that each row's text and
// accessible text agree, and that no two icons render alike.
TEST_F(LaterKinds, ToolboxOffersEveryKindWithAnIconOfItsOwn)
{
    QListWidget* tools = parts->toolbox->tools();
    ASSERT_EQ(tools->count(), componentKindCount + 1);
    std::vector<QImage> pictures;
    for (int row = 0; row < tools->count(); ++row) {
        QListWidgetItem* item = tools->item(row);
        // Row 0 is the pointer; row r shows allComponentKinds[r - 1].
        const QString bare = row == 0 ? u("指针") : word(allComponentKinds[static_cast<std::size_t>(row - 1)]);
        // The shown text is compared after trimming, so only surrounding spaces may differ from
        // the bare word.
        EXPECT_EQ(item->text().trimmed(), bare) << row;
        EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), bare) << row;
        // Icons are rendered at one fixed size so that two images can be compared for equality.
        const QImage picture = item->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull()) << row;
        // Each new picture is compared with every earlier one, so any pair of identical icons
        // fails.
        for (std::size_t other = 0; other < pictures.size(); ++other)
            EXPECT_NE(picture, pictures[other]) << "tools " << other << " and " << row << " look alike";
        pictures.push_back(picture);
    }
}

// The event list must hold the eventRows table's texts in order, and its value-changed row must
// hide and show through the views.
TEST_F(LaterKinds, EventListEndsWithTheValueChangedRow)
{
    QTreeWidget* list = parts->eventList;
    ASSERT_EQ(list->topLevelItemCount(), eventRowCount);
    for (int row = 0; row < eventRowCount; ++row) {
        const std::string_view text = eventRows[static_cast<std::size_t>(row)].listText;
        EXPECT_EQ(list->topLevelItem(row)->text(0), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    EXPECT_EQ(list->topLevelItem(valueChangedRow)->text(0), u("值被改变"));
    // Hiding the row must both hide the tree item and change what the host reports, and showing it
    // must undo that.
    host().views().setRowShown(valueChangedRow, false);
    EXPECT_TRUE(list->topLevelItem(valueChangedRow)->isHidden());
    EXPECT_FALSE(host().isRowShown(valueChangedRow));
    host().views().setRowShown(valueChangedRow, true);
    EXPECT_TRUE(host().isRowShown(valueChangedRow));
}

TEST_F(LaterKinds, EachToolPlacesItsKindWherePressed)
{
    widenDesignWindow();
    int placed = 0;
    for (const ComponentKind kind : laterKinds) {
        SCOPED_TRACE(word(kind).toStdString());
        // Places the controls on a grid four wide, 170 apart across and 140 down. For example, the
        // fifth control (placed = 4) goes to (10, 150), and the eighth goes to (520, 150).
        const QPoint at(10 + 170 * (placed % 4), 10 + 140 * (placed / 4));
        QWidget* made = place(toolOf(kind), at);
        ASSERT_NE(made, nullptr);
        // Incremented before the checks, so it equals the selector index of the control just made;
        // the first control is at index 1.
        ++placed;
        EXPECT_EQ(host().kindOf(ControlRef{made}), kind);
        EXPECT_NE(dynamic_cast<DesignTkControl*>(made), nullptr);
        EXPECT_EQ(made->parentWidget(), client());
        EXPECT_TRUE(made->isVisible());
        // A freshly placed control takes its kind's fresh size, with its top-left corner at the
        // press point.
        const Size size = freshSize(kind);
        EXPECT_EQ(bounds(made), QRect(at, QSize(size.width, size.height)));
        // Design controls take no keyboard focus, even after a press.
        EXPECT_EQ(made->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(made->hasFocus());
        EXPECT_EQ(host().currentTool(), pointerTool) << "the tool falls back to the pointer";
        // The selector names the new control as its word, the count 1 and the kind in brackets,
        // for example 框架1 (框架).
        EXPECT_EQ(selectorText(), word(kind) + u("1 (") + word(kind) + u(")"));
        EXPECT_EQ(parts->selector->currentIndex(), placed);
    }
    // A press on a drawn control selects it, as on a label.
    QWidget* first = widget(1);
    // widget(1) is the first control placed, the frame at (10, 10), so (30, 30) lies inside it.
    click(first, {30, 30});
    EXPECT_EQ(parts->selector->currentIndex(), 1);
    EXPECT_EQ(selectorText(), u("框架1 (框架)"));
    EXPECT_FALSE(first->hasFocus());
}

// Greying a control recolours its text to Tk's disabled colour but keeps the widget enabled, so
// the design surface still receives presses on it.
TEST_F(LaterKinds, DisabledControlsShowTkGreyedTextAndStillTakePresses)
{
    QWidget* button = place(buttonTool, {20, 20});
    ASSERT_NE(button, nullptr);
    // Captured before greying so the test can check that un-greying restores exactly this colour.
    const QColor normal = button->palette().color(QPalette::Active, QPalette::ButtonText);
    edit("是否禁止", u("真"));
    EXPECT_TRUE(host().isGreyed(ControlRef{button}));
    EXPECT_TRUE(button->isEnabled());
    // Both the Active and Inactive colour groups are set, so the greyed look does not change with
    // window focus.
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), tk_look::disabledText);
    EXPECT_EQ(button->palette().color(QPalette::Inactive, QPalette::ButtonText), tk_look::disabledText);

    // A second control is placed to move the selection away; the click below selects the button
    // again so the next edit applies to it.
    QWidget* label = place(labelTool, {20, 80});
    ASSERT_NE(label, nullptr);
    click(button, {10, 10});
    EXPECT_EQ(selectorText(), u("按钮1 (按钮)"));
    // Setting the row back to 假 must undo the greying.
    edit("是否禁止", u("假"));
    EXPECT_FALSE(host().isGreyed(ControlRef{button}));
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), normal);
}

// Placing into a container and dropping into one on release are the
// surface's: a press with a tool on a free spot of a frame puts the new
// control inside it.
TEST_F(LaterKinds, ToolPressedOnAFramePlacesInsideIt)
{
    QWidget* frame = place(toolOf(ComponentKind::Frame), {20, 20});
    ASSERT_NE(frame, nullptr);
    // With a tool chosen, a press on a free spot inside the frame places the new control there.
    chooseTool(labelTool);
    click(frame, {30, 40});
    // The document now holds two controls: the frame and the label.
    ASSERT_EQ(document.createdCount(), 2);
    QWidget* label = widget(2);
    EXPECT_EQ(label->parentWidget(), frame);
    // Bounds are in the frame's coordinates: the press point (30, 40) and the label's fresh size
    // of 72 by 20.
    EXPECT_EQ(bounds(label), QRect(QPoint(30, 40), QSize(72, 20)));
    // A child's record stores its container's number as its parent.
    EXPECT_EQ(record(label).parent, QtDesignControls::numberOf(frame));
    EXPECT_EQ(host().containerOf(ControlRef{label}), ControlRef{frame});
    // The sheet shows the child's place in its container.
    EXPECT_EQ(sheetGeometry(), QRect(30, 40, 72, 20));
    // A press on it is the child's, not the frame's.
    click(frame, {35, 45});
    // (35, 45) falls inside the label, which spans (30, 40) to (102, 60), so the press selects the
    // label and not the frame.
    EXPECT_EQ(selectorText(), u("标签1 (标签)"));
}

TEST_F(LaterKinds, DragIntoAndOutOfAContainer)
{
    QWidget* frame = place(toolOf(ComponentKind::Frame), {150, 20});
    ASSERT_NE(frame, nullptr);
    QWidget* label = place(labelTool, {20, 150});
    ASSERT_NE(label, nullptr);
    // Into the frame: released with the label wholly inside it.
    const QPoint grip(10, 10);
    press(label, grip);
    // The pointer first moves to an intermediate point, so the drag is under way before the
    // pointer reaches the frame.
    movePointerTo(client()->mapToGlobal(QPoint(100, 100)));
    movePointerTo(frame->mapToGlobal(QPoint(30, 30) + grip));
    // Released on the window at the cursor's current place, mapped from global coordinates.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
    // Waits, because the control is reparented only after the release has been processed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->parentWidget() == frame; })) << "not dropped into the frame";
    EXPECT_EQ(bounds(label).topLeft(), QPoint(30, 30));
    EXPECT_EQ(record(label).parent, QtDesignControls::numberOf(frame));
    // In client coordinates the label sits at the frame's (150, 20) plus (30, 30), which is (180,
    // 50).
    EXPECT_EQ(label->mapTo(client(), QPoint(0, 0)), QPoint(180, 50));

    // And out again onto the window.
    press(label, grip);
    movePointerTo(frame->mapToGlobal(QPoint(80, 60)));
    movePointerTo(client()->mapToGlobal(QPoint(20, 160) + grip));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, window->mapFromGlobal(QCursor::pos()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->parentWidget() == client(); })) << "not dropped onto the window";
    EXPECT_EQ(bounds(label).topLeft(), QPoint(20, 160));
    // A parent of 0 marks a control that lies directly on the window.
    EXPECT_EQ(record(label).parent, 0);
}

// A Choice row offers its choices in a drop-down and still takes typed text;
// a Lines row opens the 项目 dialog. The rows are set here as the sheet's
// logic sets them.
TEST_F(LaterKinds, SheetDropDownAndLinesEditors)
{
    QWidget* button = place(buttonTool, {20, 20});
    ASSERT_NE(button, nullptr);
    // Rows are found by their name, and the same row index is used for the editor and the cell.
    const int disabledRow = sheetRow("是否禁止");
    const std::string_view yesNo[] = {"真", "假"};
    // Turns the row into a drop-down of 真 and 假, as the sheet's logic would.
    host().views().setCellEditor(disabledRow, CellEditor::Choice, yesNo);

    // Picked from the drop-down: committed at once.
    doubleClick(parts->sheet->viewport(), cellCentre(disabledRow, 1));
    QComboBox* box = nullptr;
    // The editor opens after the double-click has been processed, so the test waits for the cell's
    // index widget to appear.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        box = qobject_cast<QComboBox*>(parts->sheet->indexWidget(parts->sheet->model()->index(disabledRow, 1)));
        return box != nullptr;
    })) << "no drop-down opened";
    ASSERT_EQ(box->count(), 2);
    EXPECT_TRUE(box->isEditable());
    // The drop-down starts at 假 because the button is not yet disabled.
    EXPECT_EQ(box->currentText(), u("假"));
    // Commits are counted by closed editors, so each step snapshots the count and waits for it to
    // rise.
    const int closedBefore = closedEditors;
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    // Through the drop-down's own window, as the selector's list is clicked.
    const QPoint at = list->viewport()->mapToGlobal(list->visualRect(list->model()->index(0, 0)).center());
    QCursor::setPos(at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == at; }));
    // The clicks go to the popup's own window, because the list lives in that separate window.
    QWindow* popup = list->viewport()->window()->windowHandle();
    QTest::mouseMove(popup, popup->mapFromGlobal(at));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->mapFromGlobal(at));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedEditors > closedBefore; })) << "the pick was not committed";
    // Processing events once more lets any second, late commit show up in the count before it is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(closedEditors, closedBefore + 1) << "the sheet was applied more than once";
    EXPECT_EQ(sheetValue("是否禁止"), u("真"));
    EXPECT_EQ(record(button).disabled.str(), "真");
    EXPECT_TRUE(host().isGreyed(ControlRef{button}));

    // Typed, as into a text cell.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    doubleClick(parts->sheet->viewport(), cellCentre(disabledRow, 1));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return qobject_cast<QComboBox*>(parts->sheet->indexWidget(parts->sheet->model()->index(disabledRow, 1)));
    }));
    auto* typed = qobject_cast<QComboBox*>(parts->sheet->indexWidget(parts->sheet->model()->index(disabledRow, 1)));
    // Selecting all and deleting clears the current text before typing.
    typed->lineEdit()->selectAll();
    key(Qt::Key_Backspace);
    type(u("假"));
    EXPECT_EQ(typed->currentText(), u("假"));
    const int closedBeforeTyping = closedEditors;
    // Return commits typed text, just as a pick from the list does.
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedEditors > closedBeforeTyping; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(closedEditors, closedBeforeTyping + 1) << "the sheet was applied more than once";
    EXPECT_EQ(record(button).disabled.str(), "假");

    // A list box's items as lines: 确定 keeps them, 取消 leaves the row.
    QWidget* listBox = place(toolOf(ComponentKind::ListBox), {20, 100});
    ASSERT_NE(listBox, nullptr);
    const int captionRow = sheetRow("项目");
    // Double-clicks the 项目 cell, then searches the top-level widgets for a visible lines dialog.
    // On timeout it records a failure and returns null.
    const auto openLines = [&]() -> LinesDialog* {
        doubleClick(parts->sheet->viewport(), cellCentre(captionRow, 1));
        LinesDialog* dialog = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* found = dynamic_cast<LinesDialog*>(top); found && found->isVisible())
                    dialog = found;
            return dialog != nullptr;
        });
        EXPECT_TRUE(opened) << "no 项目 dialog";
        return dialog;
    };
    LinesDialog* dialog = openLines();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), u("项目"));
    // The dialog opens empty because a new list box has no items.
    EXPECT_EQ(dialog->lines(), QString());
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    for (QPushButton* b : buttons) {
        // Each button's accessible name must equal its shown text.
        EXPECT_EQ(b->accessibleName(), b->text());
        if (b->text() == u("确定"))
            ok = b;
        if (b->text() == u("取消"))
            cancel = b;
    }
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    dialog->editor()->setPlainText(u("甲\n乙 丙\n丁"));
    const int closedBeforeLines = closedEditors;
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedEditors > closedBeforeLines; }));
    // Each line becomes one item, and the space inside 乙 丙 stays part of that item.
    const std::vector<std::string> items{"甲", "乙 丙", "丁"};
    EXPECT_EQ(record(listBox).items, items);
    // The sheet cell keeps the items joined by newlines.
    EXPECT_EQ(host().sheetCell(captionRow, 1), "甲\n乙 丙\n丁");
    // Shown on the cell's one line.
    const QModelIndex cell = parts->sheet->model()->index(captionRow, 1);
    // The delegate's display text is what the cell shows; it must keep to one line yet still show
    // the items.
    const QString shown =
        static_cast<QStyledItemDelegate*>(parts->sheet->itemDelegate())->displayText(cell.data(), QLocale());
    EXPECT_FALSE(shown.contains(QLatin1Char('\n'))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u("乙 丙"))) << shown.toStdString();

    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Reopening shows the items that were kept.
    dialog = openLines();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->lines(), u("甲\n乙 丙\n丁"));
    dialog->editor()->setPlainText(u("不要"));
    const int closedBeforeCancel = closedEditors;
    // 取消 still closes the editor, which raises the count, but it must leave the items as they
    // were.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == u("取消"))
            QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedEditors > closedBeforeCancel; }));
    EXPECT_EQ(record(listBox).items, items);
}

// --- the design view against the running program --------------------------

// Where each named widget of the program lies from its window's top-left
// corner, as Tk places it: "name x y" lines.
std::map<std::string, QPoint> tkPlaces(const std::string& program, const std::vector<std::string>& names,
                                       std::string& trouble)
{
    // The script reads the program as UTF-8 from standard input, runs it, builds the Quillform
    // class on a Tk root, and updates the root so geometry is settled. It then prints each
    // requested widget's offset from the root.
    std::string script =
        "import sys, tkinter as tk\n"
        "source = sys.stdin.buffer.read().decode('utf-8')\n"
        "namespace = {'__name__': 'quillform_program'}\n"
        "exec(compile(source, 'program', 'exec'), namespace)\n"
        "root = tk.Tk()\n"
        "app = namespace['Quillform'](root)\n"
        "root.update()\n"
        "for name in sys.argv[1:]:\n"
        "    w = getattr(app, name)\n"
        "    print(name, w.winfo_rootx() - root.winfo_rootx(), w.winfo_rooty() - root.winfo_rooty())\n"
        "root.destroy()\n";
    // The widget names follow the script as its sys.argv[1:].
    QStringList arguments{QStringLiteral("-c"), QString::fromStdString(script)};
    for (const std::string& name : names)
        arguments.push_back(QString::fromStdString(name));
    QProcess python;
    // The interpreter's path comes from the QUILLFORM_TK_PYTHON macro.
    python.start(QStringLiteral(QUILLFORM_TK_PYTHON), arguments);
    std::map<std::string, QPoint> places;
    // On any failure, trouble is set and an empty map is returned. Both the start and the run are
    // allowed 60 seconds.
    if (!python.waitForStarted(60000)) {
        trouble = "python did not start";
        return places;
    }
    // Closing the write channel ends the script's read of standard input.
    python.write(program.data(), static_cast<qint64>(program.size()));
    python.closeWriteChannel();
    // A timeout or a non-zero exit reports the interpreter's standard error as the trouble.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        trouble = python.readAllStandardError().toStdString();
        return places;
    }
    // Only lines of exactly three space-separated fields are kept; others are skipped.
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3)
            places[parts[0].toStdString()] = QPoint(parts[1].toInt(), parts[2].toInt());
    }
    return places;
}

TEST_F(LaterKinds, ControlsInsideContainersLieWhereTkPlacesThem)
{
    // A frame holding a label; a group box holding a button and a sunken
    // frame that holds a check box.
    window->surface().replaceDesign([](DesignDocument& d) {
        editWindow(d, [](WindowRecord& w) { w.clientSize = {560, 260}; });
        // Numbers are assigned in creation order, 1 to 6, so the parents below refer to earlier
        // lines. Number 5, the inner frame, gets the 凹 relief.
        const auto add = [&](ComponentKind kind, std::int32_t parent, Rect bounds) {
            return addEdited(d, kind, [&](ComponentRecord& r) {
                r.parent = parent;
                r.bounds = bounds;
                if (r.number == 5)
                    r.relief = "凹";
            });
        };
        // The frame is number 1, the group box 2, the label 3 inside 1, the button 4 inside 2, the
        // inner frame 5 inside 2, and the check box 6 inside 5.
        add(ComponentKind::Frame, 0, {20, 20, 200, 150});
        add(ComponentKind::GroupBox, 0, {260, 20, 240, 200});
        add(ComponentKind::Label, 1, {10, 15, 72, 20});
        add(ComponentKind::Button, 2, {10, 30, 88, 32});
        add(ComponentKind::Frame, 2, {10, 80, 160, 100});
        add(ComponentKind::CheckBox, 5, {5, 5, 64, 20});
    });
    QWidget* frame = widget(1);
    QWidget* group = widget(2);
    QWidget* label = widget(3);
    QWidget* button = widget(4);
    QWidget* inner = widget(5);
    QWidget* check = widget(6);
    ASSERT_EQ(label->parentWidget(), frame);
    ASSERT_EQ(button->parentWidget(), group);
    ASSERT_EQ(inner->parentWidget(), group);
    ASSERT_EQ(check->parentWidget(), inner);

    const std::vector<std::string> names{"框架1", "分组框1", "标签1", "按钮1", "框架2", "复选框1"};
    const std::vector<QWidget*> controls{frame, group, label, button, inner, check};
    std::string trouble;
    // The design is generated as a program and laid out by real Tk for comparison.
    const std::map<std::string, QPoint> places = tkPlaces(generateProgram(document), names, trouble);
    // An empty trouble string means the interpreter started and exited with code 0.
    ASSERT_EQ(trouble, "");
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(places.contains(names[i]));
        // The program places a check box's widget 13 pixels left of its
        // design control, whose mark is drawn further in than Tk's.
        const QPoint shift(controls[i] == check ? 13 : 0, 0);
        // Each control's place in client coordinates, minus the shift, must equal Tk's offset from
        // the root.
        EXPECT_EQ(controls[i]->mapTo(client(), QPoint(0, 0)) - shift, places.at(names[i]));
    }
    // The check box lies at the group's (260, 20) plus the inner frame's (10, 80) plus its own (5,
    // 5), which is (275, 105).
    EXPECT_EQ(check->mapTo(client(), QPoint(0, 0)), QPoint(260 + 10 + 5, 20 + 80 + 5));
}

}  // namespace
