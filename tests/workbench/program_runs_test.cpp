// Running the designed program, on a real X server: F5 or 运行 hands the
// program to python3 in a process of its own, whose window is found on the
// screen by its title; what goes wrong is told; and no run outlives the tool,
// however the tool ends.

#include "host/qt_design_host.h"
#include "shell/main_window.h"
#include "shell/program_runs.h"
#include "surface/design_surface.h"
#include "shell/run_texts.h"
#include "document/names.h"
#include "tests/workbench/main_window_parts.h"
#include "tests/workbench/x_top_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace {

// Turns UTF-8 bytes, such as the hint texts and the Chinese literals below, into a QString for
// comparison with what the widgets show.
QString u(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Upper bound for a run's window to appear; each wait polls and returns as soon as its condition
// holds, so a generous bound costs nothing when things go well.
constexpr int runWaitMs = 30000;  // python3 and Tk start in well under a second; a loaded machine is slow
// Bound for a run or the tool to be gone after its end is asked for.
constexpr int endWaitMs = 5000;

// Running, and not a zombie: a run whose parent died is handed to a process
// that may never reap it.
bool isRunning(qint64 pid)
{
    // /proc/<pid>/stat reads "pid (comm) state ppid ...". A process that has gone has no file, so
    // it counts as not running.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The command name may itself hold ')' or spaces, so the last ')' marks its end. The state
    // letter sits two characters later, after ") ".
    const qsizetype nameEnd = text.lastIndexOf(')');
    // Z (zombie) and X (dead) count as ended, so a reaped or unreaped corpse both read as not
    // running.
    return nameEnd > 0 && nameEnd + 2 < text.size() && text[nameEnd + 2] != 'Z' && text[nameEnd + 2] != 'X';
}

// Lists the live direct children of a process by scanning every /proc entry, because QProcess only
// knows its own child and not the python3 the tool started.
std::vector<qint64> runningChildrenOf(qint64 parent)
{
    std::vector<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        // Only numeric entries are processes; the rest of /proc, such as "self" or "sys", is
        // skipped.
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may end between the directory listing and this open, so a missing file is
        // skipped rather than failed.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // Split after ") ": field 0 is the state and field 1 the parent pid, per the stat layout.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent && isRunning(pid))
            children.push_back(pid);
    }
    return children;
}

// PATH with the python3 that has tkinter first, for as long as it lives.
class PathForRuns {
public:
    explicit PathForRuns(const QByteArray& path) : saved_(qgetenv("PATH")) { qputenv("PATH", path); }
    ~PathForRuns() { qputenv("PATH", saved_); }
    PathForRuns(const PathForRuns&) = delete;
    PathForRuns& operator=(const PathForRuns&) = delete;

    // Puts the directory of the python3 the build names before the current PATH. For example, an
    // interpreter at <dir>/python3 with PATH "/usr/bin" gives "<dir>:/usr/bin", so a bare
    // "python3" finds that interpreter first.
    static QByteArray tkPythonFirst()
    {
        return QFileInfo(QStringLiteral(QUILLFORM_PYTHON)).absolutePath().toUtf8() + ':' + qgetenv("PATH");
    }

private:
    QByteArray saved_;
};

// A key pressed on the keyboard, through the X server to the focused window.
void pressKey(const char* key)
{
    // xdotool sends the key through the X server, so it reaches whatever Qt widget has the focus,
    // exactly as a real keypress would; QTest would instead deliver it to one named widget. A
    // non-zero status fails the test here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromUtf8(key)}), 0);
}

class RunFromTheTool : public ShownMainWindow {
protected:
    void SetUp() override
    {
        // Checked before the base SetUp, so without an X connection no main window is built at
        // all.
        ASSERT_TRUE(screen.connected());
        ShownMainWindow::SetUp();
        // A fatal ASSERT in the base SetUp only returns from that function, so the failure has to
        // be checked here before the window is used.
        if (HasFatalFailure())
            return;
        window->activateWindow();
        // F5 is pressed through X, so the main window must really hold the X focus, not just Qt's
        // idea of it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window's end ends the runs a failed test left open.
        window.reset();
    }

    QString status() const { return parts->statusSection->text(); }
    ProgramRuns& runs() { return window->runs(); }
    PageButton* runButton() { return namedPart<PageButton>(*window, "运行按钮"); }

    bool windowShows(const QString& title)
    {
        // Polls the X server's top-level windows, not Qt's, so only the run's own window, made in
        // another process, can satisfy it.
        return QTest::qWaitFor([&] { return !screen.titled(title.toStdString()).empty(); }, runWaitMs);
    }

    // A control placed on the design window, as the toolbox and a press do.
    static constexpr int editBoxTool = 2;
    // Tool indices as kindFromToolIndex reads them; 2 gives an edit box and 3 a button.
    static constexpr int buttonTool = 3;
    QWidget* placeDesignControl(int tool, QPoint at)
    {
        // Places the control as the toolbox would, through the design surface, so the document,
        // the host and the undo history all see it.
        window->surface().placeWidget(*kindFromToolIndex(tool), {at.x(), at.y()});
        // The newest control is looked up by the document's created count, so the first call
        // returns control 1 and the second control 2. The later renames of entries 1 and 2 rely on
        // this numbering.
        return static_cast<QWidget*>(const_cast<void*>(window->host().controlOf(document.createdCount()).id));
    }

    // As a sheet edit would, one undo step.
    void rename(std::int32_t entry, const std::string& name)
    {
        // The Action lives until the function returns, so the whole record change is one undo
        // step, as an edit in the sheet would make it.
        const DesignSurface::Action step(window->surface(), "rename");
        // Entry 0 is the design window itself; any other number is a component id.
        if (entry == 0) {
            WindowRecord renamed = design().window();
            renamed.name = name;
            design().setWindow(renamed);
        } else {
            ComponentRecord record = *design().component(entry);
            record.name = name;
            design().setComponent(record);
        }
    }

    // Returns the first visible message box among the main window's children, or null when none is
    // shown.
    QMessageBox* openBox() const
    {
        for (QMessageBox* box : window->findChildren<QMessageBox*>())
            if (box->isVisible())
                return box;
        return nullptr;
    }

    // The text of the box the last action opened, which is then closed.
    QString boxText()
    {
        // Waits up to two seconds. A placeholder text is returned instead of null, so a missing
        // box fails the caller's comparison with readable output rather than crashing.
        if (!QTest::qWaitFor([&] { return openBox() != nullptr; }, 2000))
            return QStringLiteral("(no message box)");
        QMessageBox* box = openBox();
        const QString text = box->text();
        // The box is closed so the next case in a loop starts with no box open and openBox finds
        // only the new one.
        box->close();
        return text;
    }

    DesignDocument& design() { return document; }

    // Member order matters: PATH is changed before any run can start and is restored only after
    // screen and the test's state are gone.
    PathForRuns path{PathForRuns::tkPythonFirst()};
    XTopWindows screen;
};

TEST_F(RunFromTheTool, F5RunsTheDesignInAProcessOfItsOwnWhateverHoldsTheFocus)
{
    const QString caption = QStringLiteral("运行中的窗口 Quillform");
    {
        const DesignSurface::Action step(window->surface(), "caption");
        WindowRecord titled = design().window();
        titled.caption = caption.toStdString();
        design().setWindow(titled);
    }
    // A design button and a design edit box are placed because those are the holders that take
    // ordinary keys. F5 must not reach them as a plain key that deletes them.
    QWidget* button = placeDesignControl(buttonTool, {40, 40});
    QWidget* editBox = placeDesignControl(editBoxTool, {40, 100});
    ASSERT_NE(button, nullptr);
    ASSERT_NE(editBox, nullptr);

    // Any key but a shortcut deletes a focused design button or edit box.
    const struct {
        const char* what;
        PageButton* page;
        QWidget* focus;
    } holders[] = {
        {"a design button", parts->windowButton, button},
        {"a design edit box", parts->windowButton, editBox},
        {"the sheet", parts->windowButton, parts->sheet},
        {"the event list", parts->windowButton, parts->eventList},
        {"the code view", parts->codeButton, parts->codeView},
        {"the about text", parts->aboutButton, parts->aboutBox},
    };
    std::size_t opened = 0;
    // Runs pile up across the loop; none is closed, so each F5 must add exactly one window with
    // the design's caption and one open process.
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.what);
        // The tool answers while runs are open.
        QTest::mouseClick(holder.page, Qt::LeftButton);
        holder.focus->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder.focus->hasFocus(); }));
        pressKey("F5");
        // Counts the runs started so far; after the third F5, for example, three windows with the
        // caption must exist.
        ++opened;
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen.titled(caption.toStdString()).size() == opened; }, runWaitMs))
            << "no new window titled as the design window";
        EXPECT_EQ(runs().openProcessIds().size(), opened);
        EXPECT_EQ(status(), u(runStartedHint));
    }
    // None of the F5 presses was taken as a key by a focused design control: nothing was deleted
    // or hidden.
    EXPECT_EQ(design().deletedCount(), 0);
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(editBox->isHidden());
    // The selector still holds three entries after all six presses, so F5 left the list of design
    // items alone.
    EXPECT_EQ(parts->selector->count(), 3);
    // The code view's program holds the caption, which ties the running windows to the program the
    // tool shows.
    EXPECT_NE(parts->codeView->programText().find(caption.toStdString()), std::string::npos);

    const std::vector<qint64> open = runs().openProcessIds();
    for (qint64 pid : open) {
        // Each run is a process of its own and never the tool itself.
        EXPECT_NE(pid, QCoreApplication::applicationPid());
        EXPECT_TRUE(isRunning(pid));
    }
    // The main window goes when the tool ends, and the runs go with it.
    window.reset();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::none_of(open.begin(), open.end(), [](qint64 pid) { return isRunning(pid); }); },
        endWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.titled(caption.toStdString()).empty(); }, endWaitMs));
}

TEST_F(RunFromTheTool, AValueStillBeingTypedIsRunToo)
{
    // The window's rows are shown, 标题 among them.
    QTableWidget* sheet = parts->sheet;
    const QList<QTableWidgetItem*> labels = sheet->findItems(QStringLiteral("标题"), Qt::MatchExactly);
    ASSERT_EQ(labels.size(), 1);
    const int row = labels[0]->row();
    // Opens the 标题 value cell for editing in column 1, as a double click would, so a line editor
    // takes the focus.
    sheet->setCurrentCell(row, 1);
    sheet->editItem(sheet->item(row, 1));
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor != nullptr;
    }));
    const QString typed = QStringLiteral("还没提交的标题");
    // The text is only in the editor and not committed when F5 is pressed. The run's title and the
    // design window's title show that F5 takes in the value first.
    editor->setText(typed);

    pressKey("F5");
    EXPECT_TRUE(windowShows(typed));
    EXPECT_EQ(parts->designWindow->windowTitle(), typed);
}

TEST_F(RunFromTheTool, ANameProblemRunsNothingAndSaysWhich)
{
    QWidget* first = placeDesignControl(buttonTool, {40, 40});
    QWidget* second = placeDesignControl(buttonTool, {40, 100});
    ASSERT_NE(second, nullptr);
    // The tails of the sheet's warnings for a clash with another name and for a clash with a name
    // the generated code uses.
    const std::string sameName = " 与其他组件或窗口重名,生成的代码将无法正常运行";
    const std::string programName = " 与生成的代码所用的名称冲突,生成的代码将无法正常运行";
    // Each case sets all three names, so what an earlier case left behind never leaks into the
    // next one.
    const struct {
        const char* what;
        std::string windowName;
        std::string firstName;
        std::string secondName;
        std::string status;  // how the status text starts
        const char* named;   // the name the status and the box quote
        const char* met;     // the name the box says it meets
    } cases[] = {
        {"window named as no identifier", "启动 窗口", "按钮1", "按钮2", std::string(unusableNameHint), "“启动 窗口”",
         ""},
        {"a keyword", "启动窗口", "class", "按钮2", std::string(unusableNameHint), "“class”", ""},
        {"the first of two", "启动窗口", "1按钮", "按钮-2", std::string(unusableNameHint), "“1按钮”", ""},
        {"window named self", "self", "按钮1", "按钮2", " 注意：类名 self" + programName, "self",
         "代码所用的名称:“self”"},
        {"two of one name", "启动窗口", "按钮1", "按钮1", " 注意：类名 按钮1" + sameName, "按钮1", "重名的类名:“按钮1”"},
        {"a full-width digit", "启动窗口", "按钮1", "按钮１", " 注意：类名 按钮１" + sameName, "按钮１",
         "重名的类名:“按钮1”"},
        {"named as the window", "启动窗口", "启动窗口", "按钮2", " 注意：类名 启动窗口" + sameName, "启动窗口",
         "重名的类名:“启动窗口”"},
        {"the message box", "启动窗口", "按钮1", "信息框", " 注意：类名 信息框" + programName, "信息框",
         "代码所用的名称:“信息框”"},
        {"another's caption", "启动窗口", "按钮1", "按钮1_标题", " 注意：类名 按钮1_标题" + programName, "按钮1_标题",
         "代码所用的名称:“按钮1_标题”"},
    };
    // Every case clicks 运行 and must start no process; the status and the box both quote the
    // offending name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rename(0, c.windowName);
        rename(1, c.firstName);
        rename(2, c.secondName);
        QTest::mouseClick(runButton(), Qt::LeftButton);
        EXPECT_TRUE(status().startsWith(u(c.status))) << status().toStdString();
        EXPECT_TRUE(status().contains(u(c.named))) << status().toStdString();
        const QString box = boxText();
        EXPECT_TRUE(box.contains(u(c.named))) << box.toStdString();
        EXPECT_TRUE(box.contains(u(c.met))) << box.toStdString();
        EXPECT_TRUE(runs().openProcessIds().empty());
    }

    // A deleted component is not in the program: its name does not count.
    rename(0, "启动窗口");
    // Component 1 gets a name that alone would stop the run. Deleting it must take the name out of
    // the check, so the run then goes ahead.
    rename(1, "1按钮");
    rename(2, "按钮2");
    const std::int32_t deleted[] = {1};
    window->surface().deleteComponents(deleted);
    ASSERT_TRUE(first->isHidden());
    QTest::mouseClick(runButton(), Qt::LeftButton);
    // The run shows a window with this title and no box appears.
    EXPECT_TRUE(windowShows(QStringLiteral("Quillform_DesignWindow")));
    EXPECT_EQ(openBox(), nullptr);
}

TEST_F(RunFromTheTool, WithoutPython3NothingRunsAndTheUserIsToldWhatToInstall)
{
    // Empty PATH for this test only, so python3 cannot be found. The fixture's PATH comes back
    // when this object ends.
    const PathForRuns empty("");
    QTest::mouseClick(runButton(), Qt::LeftButton);
    EXPECT_EQ(status(), u(pythonMissingHint));
    EXPECT_EQ(boxText(), u(pythonMissingMessage));
    EXPECT_TRUE(runs().openProcessIds().empty());
}

TEST_F(RunFromTheTool, RunButtonStandsAtTheRightEndOfThePageStrip)
{
    PageButton* run = runButton();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->text(), QStringLiteral("运行"));
    EXPECT_EQ(run->accessibleName(), QStringLiteral("运行"));
    EXPECT_EQ(run->toolTip(), QStringLiteral("运行 (F5)"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(run);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("运行"));

    // The union of the first and last page buttons covers the whole strip of page buttons; the run
    // button must stay clear of it.
    const QRect pageButtons = parts->windowButton->geometry() | parts->aboutButton->geometry();
    // The last size repeats the first, so the window ends the loop at the size it started with.
    for (const Size outer : {Size{1089, 785}, Size{800, 485}, Size{1500, 900}, Size{1089, 785}}) {
        SCOPED_TRACE(outer.width);
        window->setOuterSize(outer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->outerSize() == outer; }));
        // Pinned to the right edge: 80 by 21 at x = width − 80, whatever the outer size. The page
        // buttons keep their places from the left.
        EXPECT_EQ(run->geometry(), QRect(window->width() - 80, 0, 80, 21));
        EXPECT_FALSE(run->geometry().intersects(pageButtons));
        EXPECT_EQ(parts->windowButton->geometry(), QRect(-1, 0, 80, 21));
        EXPECT_EQ(parts->aboutButton->geometry(), QRect(159, 0, 80, 21));
    }
}

// ProgramRuns on its own: what the user is told when the program fails.
class FailedRun : public testing::Test {
protected:
    // Runs the program and waits for the first notice with a message.
    RunNotice failureOf(const std::string& program)
    {
        // Declared before runs, so runs is destroyed first and its callback can never write to a
        // gone optional.
        std::optional<RunNotice> failure;
        ProgramRuns runs([&failure](const RunNotice& notice) {
            // Notices with an empty message, such as the start notice, are skipped; only one that
            // opens a message box counts as the failure.
            if (!notice.message.empty())
                failure = notice;
        });
        runs.run(program);
        if (!QTest::qWaitFor([&] { return failure.has_value(); }, runWaitMs))
            return {"(no notice)", "(no notice)"};
        return *failure;
    }

    PathForRuns path{PathForRuns::tkPythonFirst()};
};

TEST_F(FailedRun, ToldWithTheLineOfTheProgramAndItsLastWords)
{
    const struct {
        const char* what;
        std::string program;
        std::string_view status;   // the status starts with it
        std::string_view holds;    // both the status and the message hold it
    } cases[] = {
        {"runtime error", "import tkinter as tk\r\n\r\ndef f():\r\n    return 1/0\r\n\r\nf()\r\n", runFailedHint,
         "第 4 行"},
        {"syntax error", "import tkinter as tk\r\nclass 窗口:\r\n    def\r\n", runFailedHint, "第 3 行"},
        {"exit status", "import sys\r\nsys.exit(7)\r\n", runFailedHint, "退出码 7"},
        {"Tk refuses", "import tkinter as tk\r\nroot = tk.Tk(screenName='nowhere:99')\r\n", runFailedHint,
         "TclError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunNotice notice = failureOf(c.program);
        EXPECT_EQ(notice.status.substr(0, c.status.size()), c.status) << notice.status;
        EXPECT_NE(notice.status.find(c.holds), std::string::npos) << notice.status;
        EXPECT_NE(notice.message.find(c.holds), std::string::npos) << notice.message;
    }
}

TEST_F(FailedRun, APythonWithoutTkinterNamesPython3Tk)
{
    // A python3 as a machine without python3-tk has it: no _tkinter module.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile python(bin.filePath(QStringLiteral("python3")));
    ASSERT_TRUE(python.open(QIODevice::WriteOnly));
    // A python3 shell script that runs the real interpreter with every lib-dynload path removed,
    // so the _tkinter extension cannot be imported, as on a machine without python3-tk. It reads
    // the program from standard input and runs it.
    python.write("#!/bin/sh\nexec " QUILLFORM_PYTHON
                 " -c \"import sys; sys.path = [p for p in sys.path if 'lib-dynload' not in p]; "
                 "exec(compile(sys.stdin.read(), '<stdin>', 'exec'))\"\n");
    python.close();
    // Owner read and execute only; the script must be executable to be found as python3 on PATH.
    python.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // PATH holds only the fake directory for the rest of the test, so this script is the only
    // python3 found.
    const PathForRuns withoutTk(bin.path().toUtf8());

    const RunNotice notice = failureOf("import tkinter as tk\r\nimport time\r\n");
    EXPECT_EQ(notice.status, tkinterMissingHint);
    EXPECT_EQ(notice.message, tkinterMissingMessage);
}

TEST_F(FailedRun, APython3ThatCannotStartIsSaidSo)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile python(bin.filePath(QStringLiteral("python3")));
    ASSERT_TRUE(python.open(QIODevice::WriteOnly));
    // The script's interpreter does not exist, so starting python3 fails before any Python runs;
    // only the start-failed texts' openings are compared.
    python.write("#!/no/such/interpreter\n");
    python.close();
    python.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const PathForRuns broken(bin.path().toUtf8());

    const RunNotice notice = failureOf("import tkinter as tk\r\n");
    EXPECT_EQ(notice.status.substr(0, startFailedHint.size()), startFailedHint) << notice.status;
    EXPECT_EQ(notice.message.substr(0, startFailedMessage.size()), startFailedMessage) << notice.message;
}

// The tool as its own process, on this test's X server: a run ends with it
// whether its window is closed or it is killed outright.
enum class ToolEnd { WindowClosed, Killed };

class RunOfTheTool : public testing::TestWithParam<ToolEnd> {
protected:
    void TearDown() override
    {
        // A tool still running after a failed test is killed and waited for, so it cannot outlive
        // the test or leave its windows on the X server.
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished(endWaitMs);
        }
    }

    QProcess tool;
    XTopWindows screen;
};

TEST_P(RunOfTheTool, EndsWithTheTool)
{
    ASSERT_TRUE(screen.connected());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QString::fromUtf8(PathForRuns::tkPythonFirst()));
    // The tool runs under Qt's X backend, so its windows are X top-level windows that screen can
    // find.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(QUILLFORM_TOOL), {});
    ASSERT_TRUE(tool.waitForStarted(endWaitMs));

    std::vector<std::uint32_t> main;
    // Waits for exactly one top-level window with the tool's title; it is kept for focusing and
    // for the close request below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (main = screen.titled("Quillform  2.0")).size() == 1; }, runWaitMs));
    const QString mainId = QString::number(main[0]);
    // windowfocus --sync waits until the main window holds the X focus before F5 is sent, so the
    // key cannot go elsewhere.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                             mainId, QStringLiteral("key"), QStringLiteral("F5")}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.titled("Quillform_DesignWindow").empty(); }, runWaitMs))
        << "F5 opened no window titled as the design window";
    // The run must be a direct, live child of the tool; exactly one is expected after one F5.
    const std::vector<qint64> runs = runningChildrenOf(tool.processId());
    ASSERT_EQ(runs.size(), 1u);
    const qint64 run = runs[0];
    ASSERT_NE(run, tool.processId());

    if (GetParam() == ToolEnd::WindowClosed) {
        // Asks the window manager route to close the main window. The tool must then exit normally
        // with status 0.
        screen.askToClose(main[0]);
        ASSERT_TRUE(tool.waitForFinished(endWaitMs)) << "the tool did not end when its window was closed";
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0);
    } else {
        ::kill(static_cast<pid_t>(tool.processId()), SIGKILL);
        ASSERT_TRUE(tool.waitForFinished(endWaitMs));
    }
    // isRunning counts a zombie as ended, because a run left without its parent may be handed to a
    // process that never reaps it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isRunning(run); }, endWaitMs)) << "the run outlived the tool";
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.titled("Quillform_DesignWindow").empty(); }, endWaitMs));
}

INSTANTIATE_TEST_SUITE_P(Ends, RunOfTheTool, testing::Values(ToolEnd::WindowClosed, ToolEnd::Killed),
                         [](const testing::TestParamInfo<ToolEnd>& end) {
                             // Readable names for the two cases in the test list and in failure
                             // output.
                             return end.param == ToolEnd::WindowClosed ? "WindowClosed" : "Killed";
                         });

}  // namespace
