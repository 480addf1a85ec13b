// What the runs write, in the 运行输出 panel of the main window, on a real X
// server: shown as it comes, one section per run with its start and its
// end, characters whole however the pipe cuts them, and a flood kept to the
// panel's bound while the tool goes on answering.

#include "shell/main_window.h"
#include "shell/program_runs.h"
#include "shell/run_output.h"
#include "shell/run_output_texts.h"
#include "tests/workbench/main_window_parts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

// Turns UTF-8 bytes into a QString for comparison with the panel's text.
QString u(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

constexpr int runWaitMs = 30000;  // python3 starts in well under a second; a loaded machine is slow

// PATH with the python3 that has tkinter first, for as long as it lives.
class PathForRuns {
public:
    // Puts the directory of the build's python3 ahead of the current PATH for the fixture's life,
    // and restores the saved PATH on destruction.
    PathForRuns()
        : saved_(qgetenv("PATH"))
    {
        qputenv("PATH", QFileInfo(QStringLiteral(QUILLFORM_PYTHON)).absolutePath().toUtf8() + ':' + saved_);
    }
    ~PathForRuns() { qputenv("PATH", saved_); }
    PathForRuns(const PathForRuns&) = delete;
    PathForRuns& operator=(const PathForRuns&) = delete;

private:
    QByteArray saved_;
};

class RunOutput : public ShownMainWindow {
protected:
    void SetUp() override
    {
        ShownMainWindow::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // The window's end ends the runs a failed test left open.
    void TearDown() override { window.reset(); }

    // The panel's whole text as shown, section marks included.
    QString shown() { return window->runOutput().shownText(); }
    bool shows(const QString& text, int waitMs = runWaitMs)
    {
        // Polls until the text shows up or waitMs passes; output arrives asynchronously through
        // the pipe.
        return QTest::qWaitFor([&] { return shown().contains(text); }, waitMs);
    }
    // Paths inside the fixture's temporary folder; the programs wait on such files to pace
    // themselves to the test.
    QString file(const char* name) const { return folder.filePath(u(name)); }
    static void touch(const QString& path)
    {
        // Creating the empty file is enough; the programs only test whether it exists.
        QFile made(path);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    // Python's text for a path inside the folder.
    std::string pythonPath(const char* name) const { return "r'" + file(name).toStdString() + "'"; }

    // The mark the panel places on both sides of a section note, such as a continuation line.
    static QString mark(const QString& words) { return u(runSectionMark) + ' ' + words + ' ' + u(runSectionMark); }

    PathForRuns path;
    QTemporaryDir folder;
};

TEST_F(RunOutput, ThePanelOpensAndClosesFromItsButtonAndTakesThePagesLowerPart)
{
    auto* toggle = namedPart<QToolButton>(*window, "运行输出按钮");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), u("运行输出"));
    EXPECT_EQ(toggle->accessibleName(), toggle->text());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), u("运行输出"));
    EXPECT_TRUE(toggle->isVisible());
    // Three pixels in from the status bar's right end.
    EXPECT_EQ(toggle->geometry().right(), parts->statusBar->width() - 3) << "at the status bar's right end";

    RunOutputPanel& panel = window->runOutput();
    EXPECT_FALSE(panel.isVisible()) << "closed at start";
    // The pages' layout with the panel closed, compared at the end once the panel is closed again.
    const QRect pagesClosed = parts->horizontalScroll->geometry();

    for (const Size outer : {Size{1089, 785}, Size{800, 485}, Size{1500, 1000}}) {
        SCOPED_TRACE(outer.width);
        window->setOuterSize(outer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->outerSize() == outer; }));
        QTest::mouseClick(toggle, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }));
        EXPECT_TRUE(toggle->isChecked());
        EXPECT_TRUE(window->runOutputShown());
        EXPECT_EQ(panel.accessibleName(), u("运行输出"));
        // Between the pages and the status bar, the whole width.
        EXPECT_EQ(panel.geometry().bottom() + 1, parts->statusBar->geometry().top());
        EXPECT_EQ(panel.width(), window->width());
        const QPoint scrollBottom = parts->horizontalScroll->mapTo(window.get(), parts->horizontalScroll->rect().bottomLeft());
        EXPECT_LT(scrollBottom.y(), panel.geometry().top()) << "the design page's scroll bar stays in sight";

        QTest::mouseClick(toggle, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.isVisible(); }));
        EXPECT_FALSE(toggle->isChecked());
    }
    // Back to the starting size, so the pages' geometry can be compared with the one taken before
    // any opening.
    window->setOuterSize({1089, 785});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->outerSize() == Size{1089, 785}; }));
    EXPECT_EQ(parts->horizontalScroll->geometry(), pagesClosed) << "closed, the pages are as before";
}

TEST_F(RunOutput, ShownAsItComesInOneSectionPerRun)
{
    // Prints, waits for the test to see it, prints again: the second line
    // cannot be shown before the first was. A character is cut between two
    // writes, the first together with text the panel must show first.
    const std::string program =
        "import os, sys, time\n"
        "def wait_for(path):\n"
        "    while not os.path.exists(path):\n"
        "        time.sleep(0.01)\n"
        "print('第一行 输出', flush=True)\n"
        "wait_for(" + pythonPath("go1") + ")\n"
        "sys.stdout.buffer.write('前:'.encode() + '中'.encode()[:1]); sys.stdout.flush()\n"
        "wait_for(" + pythonPath("go2") + ")\n"
        "sys.stdout.buffer.write('中'.encode()[1:] + b'\\n'); sys.stdout.flush()\n"
        "print('错误输出 一行', file=sys.stderr, flush=True)\n"
        "wait_for(" + pythonPath("go3") + ")\n"
        "print('第二行')\n"
        "sys.exit(3)\n";
    // The panel is opened before the run, so output is shown while the run goes on.
    window->showRunOutput(true);
    window->runs().run(program);

    ASSERT_TRUE(shows(u("第一行 输出\n")));
    QString text = shown();
    EXPECT_TRUE(text.startsWith(u("—— 运行 1,开始于 "))) << text.toStdString();
    // The first line is the run's heading, naming run 1 and ending with how it was started.
    EXPECT_TRUE(text.section('\n', 0, 0).endsWith(u(":python3 运行设计的程序 (F5) ——"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("结束于"))) << "still running";

    touch(file("go1"));
    ASSERT_TRUE(shows(u("前:")));
    EXPECT_FALSE(shown().contains(QChar::ReplacementCharacter)) << "half a character is held back, not shown";
    touch(file("go2"));
    ASSERT_TRUE(shows(u("前:中\n")));
    ASSERT_TRUE(shows(u("错误输出 一行\n")));
    // go3 does not exist yet, so 第二行 cannot have been written; this proves the earlier lines were
    // shown as they came.
    EXPECT_FALSE(shown().contains(u("第二行")));

    touch(file("go3"));
    ASSERT_TRUE(shows(u("退出码 3")));
    text = shown();
    const QStringList lines = text.split('\n');
    ASSERT_GE(lines.size(), 6) << text.toStdString();
    EXPECT_EQ(lines[1], u("第一行 输出"));
    EXPECT_EQ(lines[2], u("前:中"));
    EXPECT_EQ(lines[3], u("错误输出 一行"));
    EXPECT_EQ(lines[4], u("第二行"));
    EXPECT_TRUE(lines[5].startsWith(u("—— 运行 1,结束于 "))) << lines[5].toStdString();
    EXPECT_TRUE(lines[5].endsWith(u(":退出码 3 ——"))) << lines[5].toStdString();
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));

    // The next run has a section of its own, after this one.
    window->runs().run("print('再一次')\n");
    ASSERT_TRUE(shows(u("运行 2,结束于")));
    text = shown();
    EXPECT_LT(text.indexOf(u("运行 1,结束于")), text.indexOf(u("运行 2,开始于")));
    EXPECT_LT(text.indexOf(u("运行 2,开始于")), text.indexOf(u("再一次\n")));
    EXPECT_LT(text.indexOf(u("再一次\n")), text.indexOf(u("运行 2,结束于")));
    EXPECT_TRUE(text.contains(u(":退出码 0 ——")));

    // 清空 empties the panel.
    auto* clear = window->runOutput().findChild<QAbstractButton*>(QStringLiteral("清空运行输出按钮"));
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), u("清空"));
    EXPECT_EQ(clear->accessibleName(), clear->text());
    QTest::mouseClick(clear, Qt::LeftButton);
    // Clearing takes effect at once, with no wait.
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RunOutput, RunsOpenAtOnceSayWhoseTurnItIsAndAKilledRunSaysSo)
{
    const std::string waiting = "import os, time\n"
                                "print('{}开始', flush=True)\n"
                                "while not os.path.exists({}):\n"
                                "    time.sleep(0.01)\n"
                                "print('{}继续', flush=True)\n"
                                "time.sleep(600)\n";
    // Fills the three "{}" in order: each find takes the first one still left, giving the name,
    // the path to wait for, and the name again.
    const auto program = [&](const char* who, const char* go) {
        std::string text = waiting;
        for (const std::string& piece : {std::string(who), pythonPath(go), std::string(who)})
            text.replace(text.find("{}"), 2, piece);
        return text;
    };
    window->runs().run(program("甲", "go甲"));
    ASSERT_TRUE(shows(u("甲开始\n")));
    window->runs().run(program("乙", "go乙"));
    ASSERT_TRUE(shows(u("乙开始\n")));
    touch(file("go甲"));
    ASSERT_TRUE(shows(u("甲继续\n")));
    const QString text = shown();
    // Run 1's later output comes after run 2 has written, so it goes under a continuation mark
    // naming run 1 rather than into run 2's section.
    EXPECT_LT(text.indexOf(u("乙开始")), text.indexOf(mark(u("运行 1 的输出(续)"))));
    EXPECT_LT(text.indexOf(mark(u("运行 1 的输出(续)"))), text.indexOf(u("甲继续")));

    const std::vector<qint64> open = window->runs().openProcessIds();
    ASSERT_EQ(open.size(), 2u);
    // Both runs are killed outright; each end line must then say 被终止 rather than an exit code.
    for (qint64 pid : open)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(shows(u("运行 1,结束于")));
    ASSERT_TRUE(shows(u("运行 2,结束于")));
    EXPECT_EQ(shown().count(u(":被终止 ——")), 2) << shown().toStdString();
}

TEST_F(RunOutput, AFloodIsKeptToTheBoundAndTheToolAnswersMeanwhile)
{
    // Far more than the panel keeps, as fast as Python writes.
    const std::string program = "import sys\n"
                                "for i in range(400000):\n"
                                "    print('第', i, '行 ……………………')\n"
                                "print('最后一行')\n";
    window->showRunOutput(true);
    window->runs().run(program);
    // The tool answers while the flood comes: a timer queued behind it runs.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    // Two minutes for 400000 lines; the end line follows soon after the last line.
    ASSERT_TRUE(shows(u("最后一行\n"), 120000));
    ASSERT_TRUE(shows(u("结束于"), runWaitMs));
    EXPECT_GT(ticks, 0);
    const QString text = shown();
    // The panel keeps at most keptCharacters, with 1000 characters of slack for the marks and end
    // line.
    EXPECT_LE(text.size(), RunOutputPanel::keptCharacters + 1000);
    // Either the panel says output was dropped or the first line is gone; both mean the oldest
    // text gave way.
    EXPECT_TRUE(text.contains(u(droppedOutputWords)) || !text.contains(u("第 0 行"))) << "the oldest output went";
    EXPECT_TRUE(text.contains(u("第 399999 行")));
    EXPECT_TRUE(text.contains(u(":退出码 0 ——")));
}

TEST_F(RunOutput, AnExportedProgramsRunSaysWhichFileInWhichFolder)
{
    const QString program = file("登录.py");
    {
        QFile made(program);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("import os\nprint('在', os.getcwd())\n");
    }
    // runFile runs a saved file, not the design. The printed working directory shows where it ran.
    window->runs().runFile(program);
    ASSERT_TRUE(shows(u(":退出码 0 ——")));
    const QString text = shown();
    // The heading names the file and the folder in the platform's native separators.
    EXPECT_TRUE(text.contains(u(":python3 登录.py (Shift+F5),文件夹 ") + QDir::toNativeSeparators(folder.path()) +
                              u(" ——")))
        << text.toStdString();
    // The run's working directory is the file's folder. The canonical path is compared because the
    // temporary folder may be reached through a symbolic link.
    EXPECT_TRUE(text.contains(u("在 ") + QDir(folder.path()).canonicalPath() + '\n')) << text.toStdString();
}

TEST_F(RunOutput, F5RunsAreSectionedToo)
{
    auto* run = namedPart<QAbstractButton>(*window, "运行按钮");
    ASSERT_NE(run, nullptr);
    QTest::mouseClick(run, Qt::LeftButton);
    ASSERT_TRUE(shows(u(":python3 运行设计的程序 (F5) ——")));
    const std::vector<qint64> open = window->runs().openProcessIds();
    ASSERT_EQ(open.size(), 1u);
    ::kill(static_cast<pid_t>(open[0]), SIGKILL);
    ASSERT_TRUE(shows(u(":被终止 ——")));
}

}  // namespace
