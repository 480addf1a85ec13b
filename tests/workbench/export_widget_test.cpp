// The program exported as two files through the real widgets, on an X server
// of its own: the first export through Qt's file dialog, a later one that
// rewrites the generated module only, Ctrl+E from every page and focus
// holder, Shift+F5 running the user's module in its folder, what the user's
// module lacks after an export, and failed writes that leave the earlier
// files whole.

#include "codegen/generate_program.h"
#include "codegen/user_module.h"
#include "host/qt_design_host.h"
#include "shell/export_actions.h"
#include "shell/main_window.h"
#include "shell/program_runs.h"
#include "surface/design_files.h"
#include "tests/support/file_permissions.h"
#include "tests/workbench/main_window_parts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

QString u(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr int dialogWaitMs = 10000;

// Runs each answer on the next modal dialog to show, in turn, from inside
// the dialog's own event loop (the action that opened it is still waiting
// for it); gives up when it goes out of scope.
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(QWidget*)> answer) : DialogAnswer(std::vector{std::move(answer)}) {}
    explicit DialogAnswer(std::vector<std::function<void(QWidget*)>> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == last_.data() || ran_ == answers_.size())
                return;
            last_ = modal;
            answers_[ran_++](modal);
            if (ran_ == answers_.size())
                timer_.stop();
        });
        timer_.start(20);
    }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    bool ran() const { return ran_ == answers_.size(); }

private:
    std::vector<std::function<void(QWidget*)>> answers_;
    QPointer<QWidget> last_;
    QTimer timer_;
    std::size_t ran_ = 0;
};

// Keeps a message box's text and closes it.
std::function<void(QWidget*)> readBox(QString& text, QString* title = nullptr)
{
    return [&text, title](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
        } else {
            text = box->text();
            if (title)
                *title = box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                EXPECT_EQ(b->accessibleName(), b->text());
        }
        modal->close();
    };
}

// Key presses carrying each character, Chinese ones too.
void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QString character = text.mid(at, length);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        at += length - 1;
    }
}

// Types a name into Qt's file dialog and accepts it, as a user does; keeps
// what the dialog offered.
struct FileDialogSeen {
    QString title;
    QStringList filters;
};

std::function<void(QWidget*)> typeIntoFileDialog(const QString& name, FileDialogSeen* seen = nullptr)
{
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected Qt's file dialog, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->filters = dialog->nameFilters();
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit) {
            ADD_FAILURE() << "the file dialog has no name field";
            dialog->reject();
            return;
        }
        const QFileInfo typed(name);
        dialog->setDirectory(typed.absolutePath());
        if (auto* model = dialog->findChild<QFileSystemModel*>()) {
            // The dialog lists the folders and the files its filter takes.
            const QDir shown(typed.absolutePath());
            const int entries = static_cast<int>(shown.entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size() +
                                                 shown.entryList({QStringLiteral("*.py")}, QDir::Files).size());
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return model->rowCount(model->index(typed.absolutePath())) >= entries; }, 5000));
        }
        edit->setFocus();
        edit->clear();
        typeText(edit, typed.fileName());
        if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
            completer->popup()->hide();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept = b;
        if (!accept || !accept->isEnabled()) {
            ADD_FAILURE() << "the file dialog's accept button is missing or disabled";
            dialog->reject();
            return;
        }
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class ExportOnScreen : public ShownMainWindow {
protected:
    void SetUp() override
    {
        ShownMainWindow::SetUp();
        ASSERT_TRUE(folder.isValid());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    QString path(const char* name) const { return folder.filePath(u(name)); }
    PageButton* exportButton() { return namedPart<PageButton>(*window, "导出按钮"); }

    // A button placed on the design window: one step of the history.
    QWidget* placeButton(QPoint at)
    {
        DesignSurface& surface = window->surface();
        surface.history().beginStep(surface.view());
        surface.placeWidget(ComponentKind::Button, {at.x(), at.y()});
        surface.history().endStep(surface.view());
        return static_cast<QWidget*>(
            const_cast<void*>(window->host().controlOf(surface.document().createdCount()).id));
    }

    // Ticks an event row of the design's last component, as the event list does.
    void tick(int row)
    {
        DesignSurface& surface = window->surface();
        surface.history().beginStep(surface.view());
        surface.document().setEventFlag(surface.document().createdCount(), row, true);
        surface.history().endStep(surface.view());
    }

    // 另存为… into the folder, as the file buttons do.
    void saveDesignAs(const char* name)
    {
        const DialogAnswer typed(typeIntoFileDialog(path(name)));
        QTest::mouseClick(namedPart<PageButton>(*window, "另存为按钮"), Qt::LeftButton);
        ASSERT_TRUE(typed.ran()) << "no save dialog";
    }

    // The first export of a design: the button, then the dialog.
    void exportThroughDialog(const QString& typed, FileDialogSeen* seen = nullptr)
    {
        const DialogAnswer answered(typeIntoFileDialog(typed, seen));
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        ASSERT_TRUE(answered.ran()) << "no export dialog";
    }

    QTemporaryDir folder;
};

// --- the first export and the later ones ----------------------------------

TEST_F(ExportOnScreen, TheFirstExportAsksThenWritesBothModules)
{
    ASSERT_NE(exportButton(), nullptr);
    EXPECT_EQ(exportButton()->text(), u("导出…"));
    EXPECT_EQ(exportButton()->accessibleName(), exportButton()->text());
    EXPECT_LE(exportButton()->fontMetrics().horizontalAdvance(exportButton()->text()), exportButton()->width());
    // Beside the file buttons, before 撤销, whatever the window's size; the
    // strip's right end clears 关于 even at the smallest.
    for (const Size outer : {Size{800, 485}, Size{1089, 785}}) {
        SCOPED_TRACE(std::to_string(outer.width));
        window->setOuterSize(outer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->outerSize() == outer; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(namedPart<PageButton>(*window, "另存为按钮")->geometry().right() + 1, exportButton()->x());
        EXPECT_EQ(exportButton()->geometry().right() + 1, namedPart<PageButton>(*window, "撤销按钮")->x());
        EXPECT_GT(namedPart<PageButton>(*window, "新建按钮")->x(), parts->aboutButton->geometry().right());
    }

    placeButton({40, 40});
    tick(0);
    saveDesignAs("登录.quillform");
    ASSERT_FALSE(window->files().hasUnsavedChanges());

    // A name typed without ".py" gets it.
    FileDialogSeen seen;
    exportThroughDialog(path("登录"), &seen);
    EXPECT_EQ(seen.title, u("导出"));
    EXPECT_EQ(seen.filters, QStringList{u("Python 程序 (*.py)")});
    EXPECT_EQ(contentOf(path("登录_ui.py")).toStdString(), generateProgram(document));
    EXPECT_EQ(contentOf(path("登录.py")).toStdString(), generateUserModule(document, "登录_ui"));
    // Holds once the user module is generated: it imports the generated one.
    EXPECT_TRUE(contentOf(path("登录.py")).contains(u("登录_ui").toUtf8()));
    EXPECT_EQ(parts->statusSection->text(), u(" 已导出 登录_ui.py 和 登录.py"));

    // The design keeps the target, relative to its file, and is unsaved
    // until saved, with no step to undo.
    EXPECT_EQ(document.window().exportPath, "登录.py");
    EXPECT_TRUE(window->files().hasUnsavedChanges());
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(window->files().exportTarget(), std::optional(path("登录.py").toStdString()));
}

// A later export asks nothing, rewrites the generated module and leaves the
// user's alone, whatever it holds now.
TEST_F(ExportOnScreen, ALaterExportRewritesOnlyTheGeneratedModule)
{
    placeButton({40, 40});
    saveDesignAs("登录.quillform");
    exportThroughDialog(path("登录.py"));
    ASSERT_TRUE(QFileInfo::exists(path("登录_ui.py")));

    const QByteArray users = "# 用户的代码\nprint('我的')\n";
    put(path("登录.py"), users);
    placeButton({40, 100});
    tick(0);
    const QByteArray earlier = contentOf(path("登录_ui.py"));

    bool asked = false;
    const DialogAnswer noDialog([&](QWidget* modal) {
        asked = qobject_cast<QFileDialog*>(modal) != nullptr;
        modal->close();
    });
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    EXPECT_FALSE(asked) << "a later export asked for the file again";
    const std::string program = generateProgram(document);
    EXPECT_EQ(contentOf(path("登录_ui.py")).toStdString(), program);
    EXPECT_NE(contentOf(path("登录_ui.py")), earlier);
    EXPECT_EQ(contentOf(path("登录.py")), users);
    EXPECT_EQ(parts->statusSection->text(), u(" 已导出 登录_ui.py,登录.py 保持原样"));
}

// Ctrl+E exports from every page whatever holds the focus, and never deletes
// a focused design control.
TEST_F(ExportOnScreen, CtrlEWorksFromEveryPageAndFocusHolder)
{
    QWidget* designButton = placeButton({40, 40});
    saveDesignAs("登录.quillform");
    exportThroughDialog(path("登录.py"));
    const struct {
        const char* what;
        PageButton* page;
        QWidget* focus;
    } holders[] = {
        {"a design button", parts->windowButton, designButton},
        {"the sheet", parts->windowButton, parts->sheet},
        {"the event list", parts->windowButton, parts->eventList},
        {"the code view", parts->codeButton, parts->codeView},
        {"the about text", parts->aboutButton, parts->aboutBox},
    };
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.what);
        ASSERT_TRUE(QFile::remove(path("登录_ui.py")));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(holder.page, Qt::LeftButton);
        holder.focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder.focus->hasFocus(); }));
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+e")}), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(path("登录_ui.py")); }, dialogWaitMs));
    }
    EXPECT_EQ(document.deletedCount(), 0);
    EXPECT_FALSE(designButton->isHidden());
}

// A design without a file has nowhere to keep the target: it asks each time.
TEST_F(ExportOnScreen, ADesignWithoutAFileAsksEveryTime)
{
    placeButton({40, 40});
    for (const char* name : {"甲.py", "乙.py"}) {
        SCOPED_TRACE(name);
        exportThroughDialog(path(name));
        EXPECT_EQ(contentOf(path(name)).toStdString(), generateUserModule(document, QFileInfo(path(name)).completeBaseName().toStdString() + "_ui"));
    }
    EXPECT_EQ(contentOf(path("甲_ui.py")), contentOf(path("乙_ui.py")));
    EXPECT_EQ(document.window().exportPath, "");
}

// --- Shift+F5 -----------------------------------------------------------------

// Runs the user's module, as `python3 登录.py` in its folder: the module
// the user edited, which imports nothing here and writes where it ran.
TEST_F(ExportOnScreen, ShiftF5ExportsThenRunsTheUsersModuleInItsFolder)
{
    placeButton({40, 40});
    saveDesignAs("登录.quillform");
    put(path("登录.py"), "import os, sys\n"
                         "open('运行了.txt', 'w', encoding='utf-8').write(os.getcwd() + '\\n' + sys.argv[0])\n");
    const QString ranIn = path("运行了.txt");

    // No target yet: it asks as 导出… does.
    const DialogAnswer typed(typeIntoFileDialog(path("登录.py")));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift+F5")}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return typed.ran(); }, dialogWaitMs)) << "no export dialog";
    EXPECT_EQ(contentOf(path("登录_ui.py")).toStdString(), generateProgram(document));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(ranIn) && window->runs().openProcessIds().empty(); },
                                dialogWaitMs))
        << "the user's module never ran";
    EXPECT_EQ(contentOf(ranIn), (QDir(folder.path()).canonicalPath() + u("\n登录.py")).toUtf8());

    // The module the user wrote subclasses nothing, which the message after
    // the export says; it waits for no one, and the run goes on.
    if (QDialog* report = window->findChild<QDialog*>(QStringLiteral("导出报告")))
        report->close();

    // Again without asking; a failing module is told with its file and line.
    put(path("登录.py"), "x = 1\nraise ValueError('用户的错')\n");
    // The run's message waits for no one: it is found among the window's.
    QString told;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        for (QMessageBox* box : window->findChildren<QMessageBox*>())
            if (box->isVisible() && told.isEmpty()) {
                told = box->text();
                box->close();
            }
    });
    boxes.start(20);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift+F5")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, dialogWaitMs)) << "no message of the failure";
    EXPECT_TRUE(told.contains(u("登录.py\", line 2"))) << told.toStdString();
    EXPECT_TRUE(told.contains(u("ValueError: 用户的错"))) << told.toStdString();
}

// Replaces Tk's main loop in the exported program: calls the handlers of the
// app the user's main block built, keeps what they printed, and ends.
constexpr const char* handlerHook = R"(
import contextlib, inspect, io, os, sys, threading, tkinter

class FakeEvent:
    keysym, keycode, width, height, x, y, delta = "a", 38, 5, 6, 3, 4, 120

def mainloop(root, n=0):
    app = sys.modules["__main__"].app
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        print(type(app).__name__)
        for name in sorted(dir(type(app))):
            if not name.startswith("按钮1_") or name.endswith("_线程"):
                continue
            method = getattr(app, name)
            method(FakeEvent()) if inspect.signature(method).parameters else method()
            for thread in threading.enumerate():
                if thread is not threading.current_thread():
                    thread.join()
    with open(os.environ["QUILLFORM_EXPORT_RESULT"], "w", encoding="utf-8") as result:
        result.write(out.getvalue())
    root.destroy()

tkinter.Misc.mainloop = mainloop
)";

// What a user does: export, fill a handler in their module, move the button
// and tick another event, export and run again: their code is intact and the
// new handler runs its generated body.
TEST_F(ExportOnScreen, TheUsersCodeSurvivesAChangedDesign)
{
    placeButton({40, 40});
    tick(0);
    saveDesignAs("登录.quillform");
    exportThroughDialog(path("登录.py"));
    QByteArray users = contentOf(path("登录.py"));
    ASSERT_TRUE(users.contains("print('鼠标左键单击')")) << users.toStdString();
    users.replace("print('鼠标左键单击')", "print('用户的代码')");
    put(path("登录.py"), users);

    DesignSurface& surface = window->surface();
    surface.history().beginStep(surface.view());
    ComponentRecord moved = *surface.document().component(1);
    moved.bounds.left += 30;
    surface.document().setComponent(moved);
    surface.history().endStep(surface.view());
    tick(12);

    const QTemporaryDir hook;
    ASSERT_TRUE(hook.isValid());
    put(hook.filePath(QStringLiteral("sitecustomize.py")), handlerHook);
    const QString result = hook.filePath(QStringLiteral("result.txt"));
    qputenv("PYTHONPATH", QFile::encodeName(hook.path()));
    qputenv("QUILLFORM_EXPORT_RESULT", QFile::encodeName(result));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift+F5")}), 0);
    const bool ran = QTest::qWaitFor(
        [&] { return QFileInfo::exists(result) && window->runs().openProcessIds().empty(); }, dialogWaitMs);
    qunsetenv("PYTHONPATH");
    qunsetenv("QUILLFORM_EXPORT_RESULT");
    ASSERT_TRUE(ran) << "the program never ran";

    EXPECT_EQ(contentOf(path("登录.py")), users);
    EXPECT_EQ(contentOf(path("登录_ui.py")).toStdString(), generateProgram(document));
    const QString printed = QString::fromUtf8(contentOf(result));
    EXPECT_TRUE(printed.startsWith(u("用户程序\n"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u("用户的代码\n"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u("鼠标进入组件\n"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u("鼠标左键单击"))) << printed.toStdString();

    // The message after the export names the new handler.
    QDialog* report = window->findChild<QDialog*>(QStringLiteral("导出报告"));
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->findChild<QLabel*>(QStringLiteral("导出报告文字"))->text().contains(u("按钮1_鼠标进入组件")));
    report->close();
}

// --- what the user's module lacks --------------------------------------------

// Holds once the user module's comparison is in: a handler ticked since the
// user module was written is listed with its method, ready to copy.
TEST_F(ExportOnScreen, AHandlerTheUsersModuleLacksIsListedReadyToCopy)
{
    placeButton({40, 40});
    saveDesignAs("登录.quillform");
    exportThroughDialog(path("登录.py"));
    tick(0);
    const UserModuleReport expected = compareUserModule(document, contentOf(path("登录.py")).toStdString());
    ASSERT_FALSE(expected.missing.empty());
    QString methodsText;
    for (const HandlerMethod& method : expected.missing)
        methodsText += (methodsText.isEmpty() ? QString() : QStringLiteral("\r\n")) + u(method.text);

    QApplication::clipboard()->clear();
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    QDialog* report = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        report = window->findChild<QDialog*>(QStringLiteral("导出报告"));
        return report && report->isVisible();
    }, dialogWaitMs));
    const QString text = report->findChild<QLabel*>(QStringLiteral("导出报告文字"))->text();
    EXPECT_TRUE(text.contains(u(expected.missing[0].name))) << text.toStdString();
    auto* methods = report->findChild<QPlainTextEdit*>(QStringLiteral("缺少的方法"));
    ASSERT_NE(methods, nullptr);
    // Shown with the editor's line breaks; copied as the program writes them.
    EXPECT_EQ(methods->toPlainText(), QString(methodsText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QPushButton* copy = nullptr;
    for (QPushButton* b : report->findChildren<QPushButton*>()) {
        EXPECT_EQ(b->accessibleName(), b->text());
        if (b->text() == u("复制"))
            copy = b;
    }
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), methodsText);
    report->close();
}

// A user module that cannot be read is said so; the generated one is still
// written.
TEST_F(ExportOnScreen, AnUnreadableUsersModuleIsSaidSo)
{
    placeButton({40, 40});
    saveDesignAs("登录.quillform");
    exportThroughDialog(path("登录.py"));
    ASSERT_TRUE(QFile::remove(path("登录.py")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(u("登录.py")));
    placeButton({40, 100});
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    EXPECT_EQ(contentOf(path("登录_ui.py")).toStdString(), generateProgram(document));
    QDialog* report = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        report = window->findChild<QDialog*>(QStringLiteral("导出报告"));
        return report && report->isVisible();
    }, dialogWaitMs));
    EXPECT_TRUE(report->findChild<QLabel*>(QStringLiteral("导出报告文字"))->text().contains(u("这是一个文件夹")));
    report->close();
}

// --- failed writes --------------------------------------------------------------

// A write that fails says where and why, and leaves what was there whole.
TEST_F(ExportOnScreen, AFailedWriteNamesThePathAndLeavesTheEarlierFilesWhole)
{
    placeButton({40, 40});
    saveDesignAs("登录.quillform");
    ASSERT_TRUE(QDir(folder.path()).mkdir(u("程序")));
    exportThroughDialog(folder.filePath(u("程序/登录.py")));
    const QByteArray generated = contentOf(folder.filePath(u("程序/登录_ui.py")));
    const QByteArray users = contentOf(folder.filePath(u("程序/登录.py")));
    ASSERT_FALSE(generated.isEmpty());
    placeButton({40, 100});

    const struct {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        const char* reason;
    } cases[] = {
        {"a folder not writable",
         [&] { QFile::setPermissions(folder.filePath(u("程序")), QFile::ReadOwner | QFile::ExeOwner); },
         [&] { QFile::setPermissions(folder.filePath(u("程序")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); },
         "没有在这个文件夹里写入的权限"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FileModesApply modes;
        c.breakIt();
        QString told;
        QString title;
        const DialogAnswer answered(readBox(told, &title));
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        c.mendIt();
        ASSERT_TRUE(answered.ran()) << "no message";
        EXPECT_EQ(title, u("导出"));
        EXPECT_TRUE(told.contains(folder.filePath(u("程序/登录_ui.py")))) << told.toStdString();
        EXPECT_TRUE(told.contains(u(c.reason))) << told.toStdString();
        EXPECT_EQ(contentOf(folder.filePath(u("程序/登录_ui.py"))), generated);
        EXPECT_EQ(contentOf(folder.filePath(u("程序/登录.py"))), users);
        EXPECT_EQ(QDir(folder.filePath(u("程序"))).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "something half-written was left";
    }
}

// A generated module's name taken by a folder: said so, nothing else written.
TEST_F(ExportOnScreen, AGeneratedModuleNameThatIsAFolderIsSaidSo)
{
    placeButton({40, 40});
    ASSERT_TRUE(QDir(folder.path()).mkdir(u("登录_ui.py")));
    QString told;
    const DialogAnswer answered({typeIntoFileDialog(path("登录.py")), readBox(told)});
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    ASSERT_TRUE(answered.ran());
    EXPECT_TRUE(told.contains(path("登录_ui.py"))) << told.toStdString();
    EXPECT_TRUE(told.contains(u("这是一个文件夹"))) << told.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("登录.py")));
}

}  // namespace
