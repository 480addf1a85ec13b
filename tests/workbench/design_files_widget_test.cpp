// The design as a file through the real widgets, on an X server of its own:
// the buttons at the strip's right end and the keys, Qt's file dialog driven
// by typing, the title and its unsaved mark, the question on closing with
// each answer, a dropped file, bad files and failed writes, and recovery
// copies: one per tool, and the offer to bring a stale one back.

#include "document/names.h"
#include "files/design_file_writer.h"
#include "files/recovery_text.h"
#include "host/qt_design_host.h"
#include "shell/file_dialogs.h"
#include "shell/main_window.h"
#include "shell/recovery_copies.h"
#include "surface/design_files.h"
#include "surface/file_texts.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_permissions.h"
#include "tests/workbench/main_window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

QString u(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr int dialogWaitMs = 10000;

// Runs `answer` on the next modal dialog to show, other than `passed`, from
// inside the dialog's own event loop (the action that opened it is still
// waiting for it); gives up when it goes out of scope.
class DialogAnswer {
public:
    // The answer is run at most once: the first modal widget that is visible and is not `passed`
    // stops the timer, and no later dialog is handled by this object. `passed` is held in a
    // QPointer, so if that dialog is destroyed the comparison is against null and cannot match a
    // dead pointer.
    explicit DialogAnswer(std::function<void(QWidget*)> answer, QWidget* passed = nullptr)
        : answer_(std::move(answer)), passed_(passed)
    {
        // Polling every 20 ms keeps firing inside any nested event loop, including the loop of the
        // dialog under test. That is how the answer reaches a dialog whose opener is still blocked
        // in exec().
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == passed_.data())
                return;
            // The timer stops and `ran_` is set before the answer runs. An answer that opens a
            // further modal dialog therefore cannot trigger this object again, and `ran()` already
            // reads true while that nested loop runs.
            timer_.stop();
            ran_ = true;
            answer_(modal);
        });
        timer_.start(20);
    }
    // Copying is deleted because the timeout connection captures `this`. A copy would own a timer
    // with no connection, and the original's lambda would still point at the original.
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    bool ran() const { return ran_; }

private:
    std::function<void(QWidget*)> answer_;
    QPointer<QWidget> passed_;
    QTimer timer_;
    bool ran_ = false;
};

// Searches all descendants, not only direct children, and returns the first visible button whose
// text matches exactly. It returns nullptr when none matches, so callers must check before
// clicking.
QAbstractButton* buttonNamed(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Answers a message box by its button's text; keeps what it said.
struct BoxSeen {
    // Filled in by answerBox before it clicks, so the test can examine the box after the modal
    // loop has ended.
    QString title;
    QString text;
    QStringList buttons;
    QStringList accessibleNames;
};

// The returned function captures `button` and `seen` by value. Sharing `seen` through a shared_ptr
// lets the caller keep its copy and read what the box showed once the DialogAnswer has run.
std::function<void(QWidget*)> answerBox(const QString& button, std::shared_ptr<BoxSeen> seen = nullptr)
{
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // A wrong kind of dialog is recorded as a failure and closed, so the action that
            // opened it returns instead of hanging the test.
            ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        if (seen) {
            seen->title = box->windowTitle();
            seen->text = box->text();
            for (QAbstractButton* b : box->buttons()) {
                seen->buttons << b->text();
                seen->accessibleNames << b->accessibleName();
            }
        }
        // No text: the box's only button.
        QAbstractButton* chosen = button.isEmpty() ? box->buttons().value(0) : buttonNamed(box, button);
        if (!chosen) {
            ADD_FAILURE() << "no button " << button.toStdString() << " in: " << box->text().toStdString();
            // done(0) ends the box's event loop even though no button matched, so the blocked
            // caller resumes and the test can go on.
            box->done(0);
            return;
        }
        // Clicking the real button lets QMessageBox report that button's role to its opener, just
        // as a user's choice would.
        chosen->click();
    };
}

// Key presses carrying each character, Chinese ones too (QTest's own typing
// knows only ASCII).
void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A character outside the Basic Multilingual Plane takes two UTF-16 units, a high
        // surrogate followed by a low one. Such a pair is sent as one key text. For example, at
        // index 3 with a high surrogate, `length` is 2, `mid(3, 2)` sends both units, and `at +=
        // 1` plus the loop's `++at` moves on to index 5.
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(at, length);
        // Key_unknown with explicit text makes the line edit insert the text itself, with no key
        // code that could trigger a shortcut.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        at += length - 1;
    }
}

// Types a name into Qt's file dialog and presses Return, as a user does;
// a null name cancels it.
std::function<void(QWidget*)> typeIntoFileDialog(const std::optional<QString>& name)
{
    // `name` is captured by value, so the optional outlives the call that built this function.
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected Qt's file dialog, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        if (!name) {
            // An empty optional models the user cancelling: reject() makes the opener's dialog
            // call report no file.
            dialog->reject();
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "the file dialog has no name field";
            dialog->reject();
            return;
        }
        // The user goes to the folder, sees what it holds, then types the
        // name. (A file the dialog preselects is selected only once its
        // folder is read, and a selection in the list wins over a typed
        // name: typing before that would be undone.)
        const QFileInfo typed(*name);
        // Both the folder and the file name come from the one typed path. For `/tmp/x/登录`, the
        // dialog is pointed at `/tmp/x`, and only `登录` is typed below.
        dialog->setDirectory(typed.absolutePath());
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            // The folder's entry count, read directly from disk, gives the least number of rows
            // the dialog's model must show before its listing counts as loaded.
            const int entries = static_cast<int>(
                QDir(typed.absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return model->rowCount(model->index(typed.absolutePath())) >= entries; }, 5000))
                << "the dialog never showed the folder's files";
        }
        // Focus and clear come first, so the typed keys land in the name field and nothing
        // preselected is left in front of them.
        edit->setFocus();
        edit->clear();
        typeText(edit, typed.fileName());
        // Typing a path opens a list of completions, which takes the next
        // key or click for itself; a user dismisses it first.
        if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
            completer->popup()->hide();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* accept = nullptr;
        // If `buttons` is null the loop runs over an empty list and `accept` stays null. If
        // several buttons had the accept role, the last one would win.
        for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept = b;
        if (!accept || !accept->isEnabled()) {
            ADD_FAILURE() << "the file dialog's accept button is missing or disabled";
            dialog->reject();
            return;
        }
        // A real mouse click, rather than calling accept(), goes through the dialog's own handling
        // of the typed name. That handling includes adding the default suffix and any overwrite
        // question.
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty array here. The failed-save test relies on
    // this when it asserts that the saved file is not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT inside a void helper returns only from this helper, not from the test. The test goes
    // on, but it is marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

std::string threeComponents()
{
    // Builds three components in order: a button, an edit box and a label. The label is number 3,
    // and its bounds and caption are the values the open test later finds on the third control's
    // widget.
    DesignDocument design;
    design.addComponent(ComponentKind::Button);
    design.addComponent(ComponentKind::EditBox);
    // A copy of the record is edited and written back through setComponent. Changing the copy
    // alone would leave the design as it was.
    ComponentRecord label = *design.component(design.addComponent(ComponentKind::Label));
    label.bounds = {120, 80, 72, 20};
    label.caption = "打开的标签";
    design.setComponent(label);
    return designFileText(design);
}

QWidget* placeOn(MainWindow& tool, ComponentKind kind, QPoint at)
{
    DesignSurface& surface = tool.surface();
    // The beginStep/endStep pair around the placement makes it exactly one undo step. This is what
    // marks the window modified and lets undo return to the saved state.
    surface.history().beginStep(surface.view());
    surface.placeWidget(kind, {at.x(), at.y()});
    surface.history().endStep(surface.view());
    // The host's handle for the newest control, whose number equals the created count, is stored
    // as a const void pointer. Here it is cast back to the QWidget that the on-screen tests click
    // and inspect.
    return static_cast<QWidget*>(
        const_cast<void*>(tool.host().controlOf(surface.document().createdCount()).id));
}

class DesignFilesOnScreen : public ShownMainWindow {
protected:
    void SetUp() override
    {
        // The window must be active before any test runs, because shortcuts and focus checks only
        // reach an active window.
        ShownMainWindow::SetUp();
        ASSERT_TRUE(folder.isValid());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The window, and its recovery copies, go before their folder.
    void TearDown() override { window.reset(); }

    // Every file a test makes lives in the per-test temporary folder, which is removed when the
    // fixture ends.
    QString path(const char* name) const { return folder.filePath(u(name)); }
    PageButton* button(const char* name) { return namedPart<PageButton>(*window, name); }
    DesignFiles& files() { return window->files(); }

    // A control placed on the design window as the toolbox and a press do:
    // one step of the history, a change to save.
    QWidget* place(ComponentKind kind, QPoint at)
    {
        // The change goes through the same history as a user's placement, so the title mark and
        // the unsaved question respond to it.
        return placeOn(*window, kind, at);
    }

    // Saves into the folder through 另存为… and the dialog.
    QString saveAs(const char* name)
    {
        // The answer is armed before the click, because the click does not return until the modal
        // save dialog closes.
        const DialogAnswer typed(typeIntoFileDialog(path(name)));
        QTest::mouseClick(button("另存为按钮"), Qt::LeftButton);
        EXPECT_TRUE(typed.ran()) << "no save dialog";
        // Returns the intended path even if no dialog ran; the EXPECT above records that case.
        return path(name);
    }

    // Derived members are destroyed before base members, so this folder would go before the base's
    // window. That ordering is why TearDown resets the window early.
    QTemporaryDir folder;
};

// --- the strip's right end --------------------------------------------------

TEST_F(DesignFilesOnScreen, FileButtonsComeBeforeUndoRedoAndRunWithoutMovingThePageButtons)
{
    const char* names[] = {"新建按钮", "打开按钮", "保存按钮", "另存为按钮", "撤销按钮", "重做按钮", "运行按钮"};
    const char* texts[] = {"新建", "打开…", "保存", "另存为…", "撤销", "重做", "运行"};
    // The page buttons' positions are taken once, at the starting size. Every later size is
    // checked against them.
    const QRect pageButtons[] = {parts->windowButton->geometry(), parts->codeButton->geometry(),
                                 parts->aboutButton->geometry()};
    for (const Size outer : {Size{1089, 785}, Size{800, 485}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(outer.width) + " x " + std::to_string(outer.height));
        window->setOuterSize(outer);
        // Resizing is applied asynchronously by the window system, so the loop waits until the new
        // outer size has been reported.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->outerSize() == outer; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(parts->windowButton->geometry(), pageButtons[0]);
        EXPECT_EQ(parts->codeButton->geometry(), pageButtons[1]);
        EXPECT_EQ(parts->aboutButton->geometry(), pageButtons[2]);

        // `left` walks the strip from the about button's right edge, and each button must start at
        // or after the previous right edge plus one. For example, if the about button's geometry
        // ends at x = 300, the next button must start at x ≥ 301.
        int left = parts->aboutButton->geometry().right() + 1;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            PageButton* b = button(names[i]);
            ASSERT_NE(b, nullptr) << names[i];
            EXPECT_EQ(b->text(), u(texts[i]));
            EXPECT_EQ(b->accessibleName(), b->text());
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->y(), 0);
            EXPECT_GE(b->x(), left) << names[i] << " overlaps what stands left of it";
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << names[i] << " cut short";
            left = b->geometry().right() + 1;
        }
        // After the last button, `left` is one past its right edge. Equality with the window width
        // means the strip fills up to the right edge exactly, with no gap.
        EXPECT_EQ(left, window->width()) << "the last button ends at the window's right edge";
    }
    // The label ends in the single horizontal ellipsis character rather than three periods, and
    // this check guards against the three-period form.
    EXPECT_EQ(u("打开…").back(), QChar(0x2026));
}

// Each key from every page and whatever holds the focus opens what it
// should, and a focused design control is never deleted by it.
TEST_F(DesignFilesOnScreen, KeysWorkFromEveryPageAndFocusHolder)
{
    // Two controls are placed first, so the design has unsaved changes. New and open must then ask
    // the question, while save and save-as go straight to the save dialog, because the design has
    // no file yet.
    QWidget* designButton = place(ComponentKind::Button, {40, 40});
    QWidget* designEditBox = place(ComponentKind::EditBox, {40, 100});
    const struct {
        const char* what;
        PageButton* page;
        QWidget* focus;
    } holders[] = {
        {"a design button", parts->windowButton, designButton},
        {"a design edit box", parts->windowButton, designEditBox},
        {"the sheet", parts->windowButton, parts->sheet},
        {"the event list", parts->windowButton, parts->eventList},
        {"the code view", parts->codeButton, parts->codeView},
        {"the about text", parts->aboutButton, parts->aboutBox},
    };
    const struct {
        const char* key;
        bool asks;  // the unsaved question first, else the save dialog
    } keys[] = {{"ctrl+n", true}, {"ctrl+o", true}, {"ctrl+s", false}, {"ctrl+shift+s", false}};
    for (const auto& holder : holders) {
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(holder.what) + ", " + key.key);
            // Without a window manager the main window is not made active
            // again when a dialog closes.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QTest::mouseClick(holder.page, Qt::LeftButton);
            holder.focus->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return holder.focus->hasFocus(); }));
            QString shown;
            const DialogAnswer answered([&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    shown = QStringLiteral("question");
                    // Cancelling the question leaves the design untouched, so every case in the
                    // loop starts from the same two controls.
                    buttonNamed(box, QStringLiteral("取消"))->click();
                } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    shown = dialog->acceptMode() == QFileDialog::AcceptSave ? QStringLiteral("save") : QStringLiteral("open");
                    dialog->reject();
                } else {
                    modal->close();
                }
            });
            // xdotool sends real key events through the X server. The shortcut then travels the
            // same focus route a user's key press would, which QTest's direct events would bypass.
            // A nonzero exit code fails the case before any waiting starts.
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key.key)}), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return answered.ran(); }, dialogWaitMs)) << "nothing opened";
            EXPECT_EQ(shown, key.asks ? QStringLiteral("question") : QStringLiteral("save"));
        }
    }
    // No deletions and an unchanged count of two show that no key reached a focused design control
    // as a delete.
    EXPECT_EQ(document.deletedCount(), 0);
    EXPECT_EQ(document.createdCount(), 2);
    EXPECT_FALSE(designButton->isHidden());
    EXPECT_FALSE(designEditBox->isHidden());
}

// --- saving, the title and its mark -------------------------------------------

TEST_F(DesignFilesOnScreen, SaveAsksForAFileAndTheTitleFollows)
{
    // With no file, the title has no `[*]` placeholder, so Qt has nowhere to show the modified
    // mark.
    EXPECT_EQ(window->windowTitle(), u("Quillform  2.0"));
    place(ComponentKind::Button, {40, 40});
    EXPECT_EQ(window->windowTitle(), u("Quillform  2.0")) << "no file: no mark either";
    EXPECT_FALSE(window->isWindowModified());

    // 保存 on a design without a file asks for one; a typed name gets the
    // extension.
    const DialogAnswer typed(typeIntoFileDialog(folder.path() + u("/登录")));
    QTest::mouseClick(button("保存按钮"), Qt::LeftButton);
    ASSERT_TRUE(typed.ran());
    const QString saved = path("登录.quillform");
    EXPECT_EQ(contentOf(saved).toStdString(), designFileText(document));
    // `[*]` is Qt's placeholder, shown only while isWindowModified() is true. Here it is present
    // but hidden because the design was just saved.
    EXPECT_EQ(window->windowTitle(), u("登录.quillform[*] - Quillform  2.0"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(parts->statusSection->text(), u(" 已保存 登录.quillform"));

    place(ComponentKind::Label, {200, 100});
    EXPECT_TRUE(window->isWindowModified()) << "changed since saved";
    window->undo();
    // Undoing back to the saved state clears the mark, so modification is compared against the
    // saved history point rather than merely counting changes.
    EXPECT_FALSE(window->isWindowModified()) << "undone back to the saved design";
    window->redo();
    EXPECT_TRUE(window->isWindowModified());

    // 保存 with a file writes there without a dialog.
    QTest::mouseClick(button("保存按钮"), Qt::LeftButton);
    // No DialogAnswer is armed here. If a dialog opened, the click would block the test.
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(contentOf(saved).toStdString(), designFileText(document));

    // 另存为… always asks; a name with the extension keeps just the one.
    saveAs("副本.quillform");
    EXPECT_TRUE(QFile::exists(path("副本.quillform")));
    // A typed name that already ends in the suffix does not get it a second time.
    EXPECT_FALSE(QFile::exists(path("副本.quillform.quillform")));
    EXPECT_EQ(window->windowTitle(), u("副本.quillform[*] - Quillform  2.0"));
}

TEST_F(DesignFilesOnScreen, TheFileDialogIsQtsOwnForDesignFiles)
{
    for (const char* which : {"打开按钮", "另存为按钮"}) {
        SCOPED_TRACE(which);
        QStringList filters;
        QString suffix;
        bool qtsOwn = false;
        const DialogAnswer looked([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            // The option shows that Qt's own widget-based dialog is used. That matters because
            // typeIntoFileDialog needs its `fileNameEdit` child, which a native dialog would not
            // provide.
            qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        QTest::mouseClick(button(which), Qt::LeftButton);
        ASSERT_TRUE(looked.ran());
        EXPECT_EQ(filters, QStringList{u("Quillform 设计 (*.quillform)")});
        EXPECT_TRUE(qtsOwn);
        if (std::string_view(which) == "另存为按钮") {
            EXPECT_EQ(suffix, u("quillform"));
        }
    }
    EXPECT_EQ(window->windowTitle(), u("Quillform  2.0")) << "cancelled: nothing changed";
}

TEST_F(DesignFilesOnScreen, OpenShowsTheDesignWithoutHistory)
{
    const QString file = path("三个.quillform");
    put(file, QByteArray::fromStdString(threeComponents()));
    const DialogAnswer typed(typeIntoFileDialog(file));
    QTest::mouseClick(button("打开按钮"), Qt::LeftButton);
    ASSERT_TRUE(typed.ran());
    // The opened design matches the file text exactly, so reading it back loses nothing.
    EXPECT_EQ(designFileText(document), threeComponents());
    EXPECT_EQ(window->windowTitle(), u("三个.quillform[*] - Quillform  2.0"));
    EXPECT_FALSE(window->isWindowModified());
    // Opening starts an empty history, so the first undo cannot go back past the open.
    EXPECT_FALSE(button("撤销按钮")->isEnabled());
    // Three components give four selector entries, one more than the component count, just as the
    // empty design in the new-design test gives one entry.
    EXPECT_EQ(parts->selector->count(), 4);
    EXPECT_EQ(parts->selector->currentIndex(), 0);
    EXPECT_EQ(parts->statusSection->text(), u(" 已打开 三个.quillform"));
    const auto* label = static_cast<QWidget*>(const_cast<void*>(window->host().controlOf(3).id));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->geometry(), QRect(120, 80, 72, 20));
}

// --- the question before the design is set aside ---------------------------

TEST_F(DesignFilesOnScreen, ClosingAsksAboutUnsavedChangesAndEachAnswerDoesItsPart)
{
    // The fixture's window is removed, so each case below builds and closes its own MainWindow
    // over a fresh design.
    window.reset();
    struct Case {
        const char* what;
        bool hasFile;
        const char* answer;
        std::optional<QString> typed;  // into the save dialog, when one shows
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"取消", true, "取消", std::nullopt, false, false},
        {"不保存", true, "不保存", std::nullopt, true, false},
        {"保存, to its file", true, "保存", std::nullopt, true, true},
        {"保存, asks for a file", false, "保存", u("asked"), true, true},
        {"保存, dialog cancelled", false, "保存", std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignDocument design;
        MainWindow tool(design);
        tool.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
        const QString file = path("closing.quillform");
        // Old output from earlier cases is removed, so the written and not-written checks only see
        // what this case did.
        QFile::remove(file);
        QFile::remove(path("asked.quillform"));
        if (c.hasFile) {
            // A minimal `{}` file is enough to open and gives the tool a file of its own, so 保存
            // can write without a dialog.
            put(file, "{}");
            ASSERT_TRUE(tool.openFile(file));
        }
        placeOn(tool, ComponentKind::Button, {30, 30});
        const QByteArray before = contentOf(file);

        auto box = std::make_shared<BoxSeen>();
        std::unique_ptr<DialogAnswer> saveDialog;
        const DialogAnswer asked([&](QWidget* modal) {
            // When there is no file, 保存 opens a save dialog from inside the click on the box. The
            // second answer is armed there, with the box passed over, so it waits for the save
            // dialog rather than answering the still-visible box again.
            if (!c.hasFile && std::string_view(c.answer) == "保存")
                saveDialog = std::make_unique<DialogAnswer>(
                    typeIntoFileDialog(c.typed ? std::optional(folder.path() + u("/") + *c.typed) : std::nullopt), modal);
            answerBox(u(c.answer), box)(modal);
        });
        // close() returns false when the close event was ignored, which happens for 取消 and for a
        // cancelled save dialog.
        const bool closed = tool.close();
        EXPECT_TRUE(asked.ran());
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(tool.isVisible(), !c.closes);
        EXPECT_EQ(box->title, u("未保存的更改"));
        QStringList buttons = box->buttons;
        buttons.sort();
        QStringList expected{u("保存"), u("不保存"), u("取消")};
        expected.sort();
        EXPECT_EQ(buttons, expected);
        // Each button's accessible name equals its visible text, so screen readers read out the
        // same words.
        EXPECT_EQ(box->accessibleNames, box->buttons);
        // With a file, the question names it. Without one, the question speaks of the current
        // design.
        EXPECT_TRUE(box->text.contains(c.hasFile ? u("closing.quillform") : u("当前设计"))) << box->text.toStdString();
        const QString target = c.hasFile ? file : path("asked.quillform");
        if (c.written) {
            EXPECT_EQ(contentOf(target).toStdString(), designFileText(design));
        } else if (c.hasFile) {
            EXPECT_EQ(contentOf(file), before);
        } else {
            EXPECT_FALSE(QFile::exists(target));
        }
        if (!c.closes) {
            EXPECT_EQ(design.createdCount(), 1) << "the design stays";
        }
    }

    // A design without changes since it was started or opened never asks.
    DesignDocument design;
    MainWindow tool(design);
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    // The answer closes any dialog that might appear, so an unexpected question cannot block
    // close().
    const DialogAnswer asked([](QWidget* modal) { modal->close(); });
    EXPECT_TRUE(tool.close());
    // 300 ms gives the 20 ms timer many chances to see a question, so `ran()` staying false means
    // none was shown.
    QTest::qWait(300);
    EXPECT_FALSE(asked.ran());
}

TEST_F(DesignFilesOnScreen, NewAndOpenAskFirstToo)
{
    place(ComponentKind::Button, {40, 40});
    {
        const DialogAnswer asked(answerBox(u("取消")));
        QTest::mouseClick(button("新建按钮"), Qt::LeftButton);
        EXPECT_TRUE(asked.ran());
    }
    // Cancelling 新建 keeps the one placed control.
    EXPECT_EQ(document.createdCount(), 1);

    const DialogAnswer discarded(answerBox(u("不保存")));
    QTest::mouseClick(button("新建按钮"), Qt::LeftButton);
    EXPECT_TRUE(discarded.ran());
    EXPECT_EQ(document.createdCount(), 0);
    // After 不保存 the design is reset to the empty state: no components, one selector entry, no
    // undo, and the untitled title.
    EXPECT_EQ(parts->selector->count(), 1);
    EXPECT_FALSE(button("撤销按钮")->isEnabled());
    EXPECT_EQ(window->windowTitle(), u("Quillform  2.0"));
}

// --- a dropped file ---------------------------------------------------------

TEST_F(DesignFilesOnScreen, ADroppedDesignFileOpensAfterTheQuestion)
{
    const QString file = path("拖入.quillform");
    put(file, QByteArray::fromStdString(threeComponents()));
    QWidget* target = place(ComponentKind::EditBox, {40, 40});  // takes dropped text otherwise

    // The enter event is sent first, and the drop only when the enter was accepted, as Qt's drag
    // handling does. The return value reports whether the target took the drag.
    const auto drop = [&](const QString& dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped_(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (accepted)
            QApplication::sendEvent(target, &dropped_);
        return accepted;
    };

    const QString text = path("notes.txt");
    put(text, "hello");
    // A plain text file is refused at drag-enter, so nothing is dropped and no question is asked.
    EXPECT_FALSE(drop(text)) << "only design files are taken";

    const DialogAnswer asked(answerBox(u("不保存")));
    EXPECT_TRUE(drop(file));
    // The wait covers both the question being answered and the three components arriving, because
    // the open may finish after drop() has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.ran() && document.createdCount() == 3; }, dialogWaitMs));
    EXPECT_EQ(designFileText(document), threeComponents());
    EXPECT_EQ(window->windowTitle(), u("拖入.quillform[*] - Quillform  2.0"));
}

// --- bad files and failed writes ----------------------------------------------

TEST_F(DesignFilesOnScreen, ABadFileIsToldAndChangesNothing)
{
    const QString saved = saveAs("good.quillform");
    place(ComponentKind::Label, {200, 100});
    const std::string design = designFileText(document);
    const QString title = window->windowTitle();
    // The design, title, undo depth and file are recorded so every failed open can be checked
    // against them.
    const std::size_t undo = window->surface().history().undoCount();

    QDir(folder.path()).mkdir(u("folder.quillform"));
    const std::string good = threeComponents();
    const QString huge = path("huge.quillform");
    put(huge, "");
    // Resizing an empty file to 300 << 20 bytes, which is 314572800, makes it 300 MB in units of
    // 2^20 bytes. That is the size the expected message reports.
    QFile(huge).resize(300ll << 20);
    const QString locked = path("locked.quillform");
    put(locked, QByteArray::fromStdString(good));
    // Clearing every permission makes the file unreadable, even by its owner.
    QFile::setPermissions(locked, {});

    struct Case {
        const char* what;
        QString file;
        QByteArray bytes;  // written first unless empty and kept
        const char* reason;
    };
    const Case cases[] = {
        {"not UTF-8", path("latin1.quillform"), "{\"window\": {\"name\": \"caf\xe9\"}}", "第 1 行第 26 列：JSON 语法错误"},
        {"not JSON", path("text.quillform"), "登录窗口", "第 1 行第 1 列：JSON 语法错误"},
        {"a wrong type", path("type.quillform"), "{\"window\": {\"outerWidth\": \"wide\"}}",
         "window.outerWidth：应为 32 位整数"},
        {"an unknown field", path("field.quillform"), "{\"components\": [{\"kind\": \"按钮\", \"colour\": 1}]}",
         "components[0]：未知字段 \"colour\""},
        {"a newer format", path("newer.quillform"), "{\"format\": 3}", "format：格式 3 太新，本工具最高只能读取格式 2"},
        {"truncated", path("cut.quillform"), QByteArray::fromStdString(good.substr(0, good.size() / 2)), "第 "},
        {"a control character in a name", path("name.quillform"),
         "{\"components\": [{\"kind\": \"标签\", \"name\": \"a\\u0007b\"}]}",
         "components[0].name：含有控制字符或换行符"},
        {"empty", path("empty.quillform"), "", "文件是空的"},
        {"a folder", path("folder.quillform"), "", "这是一个文件夹"},
        {"unreadable", locked, "", "没有读取这个文件的权限"},
        {"hundreds of megabytes", huge, "", "文件有 300.0 MB，超过了设计文件的上限 64.0 MB"},
        {"missing", path("nothing.quillform"), "", "文件不存在"},
    };
    const FileModesApply modes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases with bytes are written first. The `empty` case is written as a zero-length file on
        // purpose. The other cases with no bytes use a folder, a locked or huge file prepared
        // above, or a path that does not exist.
        if (!c.bytes.isEmpty())
            put(c.file, c.bytes);
        else if (std::string_view(c.what) == "empty")
            put(c.file, "");
        auto box = std::make_shared<BoxSeen>();
        // An empty button text makes answerBox click the box's only button.
        const DialogAnswer told(answerBox({}, box));
        // openFile reports failure through its return value as well as through the message box.
        EXPECT_FALSE(window->openFile(c.file));
        ASSERT_TRUE(told.ran()) << "no message";
        EXPECT_EQ(box->title, u("打开设计"));
        EXPECT_TRUE(box->text.contains(c.file)) << "names the file: " << box->text.toStdString();
        EXPECT_TRUE(box->text.contains(u(c.reason))) << box->text.toStdString();
        EXPECT_EQ(box->buttons.size(), 1);
        EXPECT_EQ(box->accessibleNames, box->buttons);
        EXPECT_EQ(designFileText(document), design);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(window->isWindowModified());
        EXPECT_EQ(window->surface().history().undoCount(), undo);
        // After a failed open, the tool still points at the file it saved earlier.
        EXPECT_EQ(files().file(), std::optional(saved.toStdString()));
    }
}

TEST_F(DesignFilesOnScreen, AFailedSaveIsToldAndKeepsTheMarkAndTheFile)
{
    QDir(folder.path()).mkdir(u("locked"));
    const QString file = folder.filePath(u("locked/设计.quillform"));
    place(ComponentKind::Button, {40, 40});
    {
        // The file is first saved while the folder is still writable, so there is an older copy on
        // disk to compare with after the failed save.
        const DialogAnswer typed(typeIntoFileDialog(file));
        QTest::mouseClick(button("保存按钮"), Qt::LeftButton);
        ASSERT_TRUE(typed.ran());
    }
    const QByteArray before = contentOf(file);
    ASSERT_FALSE(before.isEmpty());
    place(ComponentKind::Label, {200, 100});
    ASSERT_TRUE(window->isWindowModified());

    // Taking write permission away from the folder, while the file itself stays writable, makes
    // the save fail on the folder.
    QFile::setPermissions(folder.filePath(u("locked")), QFile::ReadOwner | QFile::ExeOwner);
    auto box = std::make_shared<BoxSeen>();
    {
        const FileModesApply modes;
        const DialogAnswer told(answerBox({}, box));
        QTest::mouseClick(button("保存按钮"), Qt::LeftButton);
        EXPECT_TRUE(told.ran());
    }
    // Write permission is restored before the checks, so reading works and the temporary folder
    // can be removed at the end.
    QFile::setPermissions(folder.filePath(u("locked")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(box->title, u("保存设计"));
    EXPECT_TRUE(box->text.contains(file)) << box->text.toStdString();
    EXPECT_TRUE(box->text.contains(u("没有在这个文件夹里写入的权限"))) << box->text.toStdString();
    // The file keeps its earlier bytes: a failed save does not leave it half-written.
    EXPECT_EQ(contentOf(file), before);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), u("设计.quillform[*] - Quillform  2.0"));
}

TEST_F(DesignFilesOnScreen, UnusableNamesOpenWithTheSheetsWarning)
{
    const QString file = path("names.quillform");
    put(file, "{\"components\": [{\"kind\": \"按钮\", \"name\": \"class\"}]}");
    // A name that cannot be used still opens, and the design keeps it as written. The status line
    // shows the sheet's hint instead.
    ASSERT_TRUE(window->openFile(file));
    EXPECT_EQ(parts->statusSection->text(), u(unusableNameHint));
    EXPECT_EQ(document.component(1)->name, "class");
}

TEST_F(DesignFilesOnScreen, ALargeDesignIsShownWhole)
{
    DesignDocument large;
    // Cycles through every component kind by index modulo the number of kinds. For example, with
    // 10 kinds, component 11 has the same kind as component 1.
    for (int i = 0; i < 2000; ++i)
        large.addComponent(allComponentKinds[static_cast<std::size_t>(i) % allComponentKinds.size()]);
    const QString file = path("large.quillform");
    put(file, QByteArray::fromStdString(designFileText(large)));
    // Made on a visible client area, each control would be drawn on its own.
    struct Visibility : QObject {
        int hidden = 0;
        int shown = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Adding the bool result of each comparison counts one for every Hide or Show event.
            // Returning false passes the event on, so the client area still handles it.
            hidden += event->type() == QEvent::Hide;
            shown += event->type() == QEvent::Show;
            return false;
        }
    } visibility;
    parts->designWindow->clientArea()->installEventFilter(&visibility);
    ASSERT_TRUE(window->openFile(file));
    QCoreApplication::processEvents();
    parts->designWindow->clientArea()->removeEventFilter(&visibility);
    // Exactly one Hide and one Show show that the client area was hidden for the whole build of
    // the controls and shown once at the end.
    EXPECT_EQ(visibility.hidden, 1) << "the controls were made on a client area in view";
    EXPECT_EQ(visibility.shown, 1);
    EXPECT_TRUE(parts->designWindow->clientArea()->isVisible());
    int shown = 0;
    for (std::int32_t number = 1; number <= 2000; ++number)
        shown += static_cast<QWidget*>(const_cast<void*>(window->host().controlOf(number).id))->isVisible();
    EXPECT_EQ(shown, 2000);
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty()) << "the progress dialog is gone";
}

// The progress shown while a large design's controls are made: it waits
// half a second before it shows, cannot be cancelled halfway, keeps the main
// window from input, and goes at the end. (The controls are made on a hidden
// client area: the design page's logic brackets the change as a bulk one.)
TEST_F(DesignFilesOnScreen, OpeningShowsProgressAfterHalfASecond)
{
    // The progress display is driven directly with numbers, so no real file is needed.
    FileDialogs dialogs(window.get());
    dialogs.showOpenProgress(0, 10000);
    // Opening stays true while the value is below the maximum; reaching the maximum ends it and
    // removes the dialog.
    EXPECT_TRUE(dialogs.opening());
    const QList<QProgressDialog*> progress = window->findChildren<QProgressDialog*>();
    ASSERT_EQ(progress.size(), 1);
    // A minimum duration of 500 ms keeps the dialog hidden for opens that finish sooner.
    EXPECT_EQ(progress[0]->minimumDuration(), 500);
    EXPECT_EQ(progress[0]->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress[0]->findChild<QPushButton*>(), nullptr) << "no cancel button";
    EXPECT_EQ(progress[0]->maximum(), 10000);
    dialogs.showOpenProgress(5000, 10000);
    dialogs.showOpenProgress(10000, 10000);
    EXPECT_FALSE(dialogs.opening());
    EXPECT_TRUE(window->findChildren<QProgressDialog*>().isEmpty());
}

// --- recovery copies ------------------------------------------------------------

// The desktop finds the tool's entry by this name, and the recovery copies
// go where the manual page says.
TEST(DesignFilesSetUp, TheApplicationIsNamedForItsEntryAndDataFolder)
{
    EXPECT_EQ(QCoreApplication::applicationName(), u("Quillform"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), u("io.github.quillform.Quillform"));
    EXPECT_TRUE(recoveryFolder().endsWith(u("/Quillform/recovery"))) << recoveryFolder().toStdString();
}

// A copy left by a tool that is no longer running: its lock names a process
// that does not exist.
void leaveStaleCopy(const QString& folder, const QString& session, const std::string& text)
{
    // mkpath creates the recovery folder and any missing parents.
    QDir().mkpath(folder);
    put(folder + u("/") + session + u(".quillform-recovery"), QByteArray::fromStdString(text));
    // The lock's lines give a process number, the program name and this machine's host name.
    put(folder + u("/") + session + u(".lock"), "2147483000\nquillform\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// The offer at the right end of the status bar, and its buttons.
QWidget* offerBar(MainWindow& window)
{
    // The offer is found by its object name, so it returns null before any offer has been made.
    return window.findChild<QWidget*>(u("恢复提示"));
}

bool offerShown(MainWindow& window)
{
    return offerBar(window) && offerBar(window)->isVisible();
}

QAbstractButton* offerButton(MainWindow& window, const QString& text)
{
    // Dereferences offerBar without checking it. Callers use it only after offerShown has
    // confirmed the bar exists.
    for (QAbstractButton* button : offerBar(window)->findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

std::string recoveredText(const std::optional<std::string>& file)
{
    DesignDocument design;
    // A single button with its own caption and bounds makes a restored design easy to tell apart
    // from one the test placed itself.
    ComponentRecord button = *design.component(design.addComponent(ComponentKind::Button));
    button.caption = "恢复的按钮";
    button.bounds = {50, 60, 88, 32};
    design.setComponent(button);
    // The optional file is stored with the design. Tests pass a path to check that the restored
    // design keeps it, or nullopt for a design that had no file.
    return recoveryText(design, file);
}

TEST_F(DesignFilesOnScreen, EachToolKeepsItsOwnCopyAndNeverOffersALivingOne)
{
    const QString copies = path("recovery");
    window->keepRecoveryCopies(copies);
    RecoveryCopies* mine = window->recoveryCopies();
    ASSERT_TRUE(mine && mine->active());
    // A new, unchanged design has no copy on disk yet.
    EXPECT_FALSE(QFile::exists(mine->copyPath())) << "nothing unsaved yet";

    place(ComponentKind::Button, {40, 40});
    // The copy appears some time after the change rather than inside place(), so the test waits
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mine->copyPath()); }, dialogWaitMs));
    DesignDocument copied;
    std::optional<std::string> copiedFile;
    EXPECT_EQ(readRecoveryText(contentOf(mine->copyPath()).toStdString(), copied, copiedFile), std::nullopt);
    EXPECT_EQ(designFileText(copied), designFileText(document));

    DesignDocument otherDesign;
    MainWindow other(otherDesign);
    other.keepRecoveryCopies(copies);
    // Two tools sharing one folder get different copy paths, so neither overwrites the other.
    ASSERT_NE(other.recoveryCopies()->copyPath(), mine->copyPath());
    // The first tool is still alive, so its copy is not claimed as stale and no offer is shown.
    EXPECT_TRUE(other.recoveryCopies()->claimStaleCopies().empty()) << "a living tool's copy is not stale";
    other.offerRecoveredDesigns();
    EXPECT_FALSE(offerShown(other));

    // Saved, there is nothing to recover: the copy goes.
    saveAs("saved.quillform");
    // After a save there is nothing unsaved, so the copy is removed. The next change writes a new
    // copy that records the saved file's path.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(mine->copyPath()); }, dialogWaitMs));
    place(ComponentKind::Label, {200, 100});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mine->copyPath()); }, dialogWaitMs));
    EXPECT_EQ(readRecoveryText(contentOf(mine->copyPath()).toStdString(), copied, copiedFile), std::nullopt);
    EXPECT_EQ(copiedFile, path("saved.quillform").toStdString());

    // A normal end removes the copy and the lock.
    const QString copy = mine->copyPath();
    // Destroying the window is the normal end. Its copy goes, and no recovery file is left in the
    // folder.
    window.reset();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(QDir(copies).entryList({u("*.quillform-recovery")}, QDir::Files).size(), 0);
}

// The offer waits at the right end of the status bar, covering nothing and
// taking no keys, until it is answered by a click.
TEST_F(DesignFilesOnScreen, AStaleCopyIsOfferedAndRestoredUnsavedWithItsFile)
{
    const QString copies = path("recovery");
    const std::string file = path("登录.quillform").toStdString();
    leaveStaleCopy(copies, u("crashed"), recoveredText(file));
    window->keepRecoveryCopies(copies);
    // The focused widget is recorded before the offer, to check that showing the offer does not
    // move focus.
    QWidget* focused = QApplication::focusWidget();
    window->offerRecoveredDesigns();
    ASSERT_TRUE(offerShown(*window));
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the offer took the focus";
    EXPECT_TRUE(offerBar(*window)->toolTip().contains(u("登录.quillform"))) << offerBar(*window)->toolTip().toStdString();
    // The bar's rectangle in window coordinates must not overlap the status section and must lie
    // wholly inside the window.
    const QRect bar(offerBar(*window)->mapTo(window.get(), QPoint(0, 0)), offerBar(*window)->size());
    EXPECT_FALSE(bar.intersects(QRect(parts->statusSection->mapTo(window.get(), QPoint(0, 0)),
                                      parts->statusSection->size())));
    EXPECT_TRUE(window->rect().contains(bar));
    // The offer alone changes nothing; the design stays empty until a button is clicked.
    EXPECT_EQ(document.createdCount(), 0) << "nothing changes before the answer";

    QAbstractButton* restore = offerButton(*window, u("恢复"));
    ASSERT_NE(restore, nullptr);
    EXPECT_EQ(restore->accessibleName(), u("恢复"));
    EXPECT_EQ(offerButton(*window, u("丢弃"))->accessibleName(), u("丢弃"));
    QTest::mouseClick(restore, Qt::LeftButton);
    EXPECT_FALSE(offerShown(*window));

    DesignDocument expected;
    std::optional<std::string> expectedFile;
    // The same recovery text is parsed independently, which gives the design the restored one must
    // equal.
    ASSERT_EQ(readRecoveryText(recoveredText(file), expected, expectedFile), std::nullopt);
    EXPECT_EQ(designFileText(document), designFileText(expected));
    EXPECT_EQ(files().file(), file);
    EXPECT_EQ(window->windowTitle(), u("登录.quillform[*] - Quillform  2.0"));
    // A restored design counts as unsaved even though it has a file, so the mark shows.
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(parts->statusSection->text(), u(recoveredStatus));
    EXPECT_FALSE(QFile::exists(copies + u("/crashed.quillform-recovery")));
    EXPECT_FALSE(QFile::exists(copies + u("/crashed.lock")));
    // The stale copy and its lock are gone, and the restored design is now kept in this tool's own
    // copy.
    EXPECT_TRUE(QFile::exists(window->recoveryCopies()->copyPath())) << "the copy is this tool's now";

    // Closing now asks: the recovered design was never saved.
    const DialogAnswer closing(answerBox(u("取消")));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(closing.ran());
}

// 恢复 over a design with changes asks about them first, as opening does.
TEST_F(DesignFilesOnScreen, RestoringOverUnsavedChangesAsksFirst)
{
    const QString copies = path("recovery");
    leaveStaleCopy(copies, u("crashed"), recoveredText(std::nullopt));
    window->keepRecoveryCopies(copies);
    window->offerRecoveredDesigns();
    ASSERT_TRUE(offerShown(*window));
    // The label placed after the offer is an unsaved change, so 恢复 must ask first.
    place(ComponentKind::Label, {40, 40});
    {
        const DialogAnswer asked(answerBox(u("取消")));
        QTest::mouseClick(offerButton(*window, u("恢复")), Qt::LeftButton);
        ASSERT_TRUE(asked.ran());
    }
    // After 取消, both the offer and the design remain; component 1 is still the placed label.
    EXPECT_TRUE(offerShown(*window)) << "a cancelled question keeps the offer";
    EXPECT_EQ(document.component(1)->kind, ComponentKind::Label);
    {
        const DialogAnswer asked(answerBox(u("不保存")));
        QTest::mouseClick(offerButton(*window, u("恢复")), Qt::LeftButton);
        ASSERT_TRUE(asked.ran());
    }
    EXPECT_FALSE(offerShown(*window));
    // After 不保存, the restored design replaces the label, and component 1 is the recovered button.
    EXPECT_EQ(document.component(1)->caption, "恢复的按钮");
}

TEST_F(DesignFilesOnScreen, AStaleCopyDiscardedIsGoneAndADamagedOneIsKeptAside)
{
    const QString copies = path("recovery");
    leaveStaleCopy(copies, u("crashed"), recoveredText(std::nullopt));
    // The damaged copy's text ends partway through its JSON, so it cannot be read.
    leaveStaleCopy(copies, u("damaged"), "quillform-recovery 1\nfile:\n{\"format\": 1,");
    window->keepRecoveryCopies(copies);

    window->offerRecoveredDesigns();
    ASSERT_TRUE(offerShown(*window));
    // The tooltip speaks of an unsaved design, because the readable copy has no file.
    EXPECT_TRUE(offerBar(*window)->toolTip().contains(u("一份未保存的设计")));
    QTest::mouseClick(offerButton(*window, u("丢弃")), Qt::LeftButton);
    EXPECT_FALSE(offerShown(*window));
    EXPECT_EQ(document.createdCount(), 0) << "丢弃 leaves the design as it was";
    EXPECT_FALSE(QFile::exists(copies + u("/crashed.quillform-recovery")));
    // The unreadable copy is renamed with a `.damaged` suffix instead of being deleted, and the
    // status line reports that it could not be read.
    EXPECT_TRUE(QFile::exists(copies + u("/damaged.quillform-recovery.damaged")));
    EXPECT_TRUE(parts->statusSection->text().contains(u("无法读取"))) << parts->statusSection->text().toStdString();

    window->offerRecoveredDesigns();
    // Both copies have been dealt with, one removed and one renamed aside, so a second call finds
    // nothing to offer.
    EXPECT_FALSE(offerShown(*window)) << "nothing is offered twice";
}

}  // namespace
