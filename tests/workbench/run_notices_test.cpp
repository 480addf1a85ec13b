// What the user is told about a run of the program, read off what Python
// wrote to standard error (texts as Python 3 writes them).

#include "document/names.h"
#include "shell/run_notices.h"
#include "shell/run_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr std::string_view zeroDivision = R"(Traceback (most recent call last):
  File "<stdin>", line 5, in <module>
  File "<stdin>", line 4, in f
ZeroDivisionError: division by zero
)";

// CR LF line ends; the <stdin> frame has no "in ..." part, as Python writes syntax errors.
constexpr std::string_view syntaxError = "  File \"<stdin>\", line 2\r\n    y = = 2\r\n        ^\r\nSyntaxError: invalid syntax\r\n";

// A handler failed inside Tk's call; the program went on and was closed.
constexpr std::string_view handlerFailed = R"(Exception in Tkinter callback
Traceback (most recent call last):
  File "/usr/lib/python3.11/tkinter/__init__.py", line 1948, in __call__
    return self.func(*args)
           ^^^^^^^^^^^^^^^^
  File "<stdin>", line 44, in 按钮1_被鼠标左键单击
ValueError: 坏了
)";

// Two failures: the second one is what the user is told about.
constexpr std::string_view twoFailures = R"(Exception in Tkinter callback
Traceback (most recent call last):
  File "<stdin>", line 44, in 按钮1_被鼠标左键单击
ValueError: first
Traceback (most recent call last):
  File "<stdin>", line 90, in <module>
  File "/usr/lib/python3.11/tkinter/__init__.py", line 2326, in __init__
    self.tk = _tkinter.create(screenName, baseName, className, interactive, wantobjects, useTk, sync, use)
_tkinter.TclError: couldn't connect to display ""
)";

// The import fails inside tkinter's own __init__, so the program's line is 1 and the module named
// is _tkinter.
constexpr std::string_view noTkinter = R"(Traceback (most recent call last):
  File "<stdin>", line 1, in <module>
  File "/usr/lib/python3.11/tkinter/__init__.py", line 38, in <module>
    import _tkinter # If this fails your Python may not be configured for Tk
    ^^^^^^^^^^^^^^^
ModuleNotFoundError: No module named '_tkinter'
)";

constexpr std::string_view noTkinterPackage = R"(Traceback (most recent call last):
  File "<stdin>", line 1, in <module>
ModuleNotFoundError: No module named 'tkinter'
)";

// True when part occurs anywhere in text.
bool holds(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

TEST(FailingLine, IsTheProgramsInnermostFrameOfTheLastTraceback)
{
    // Frames from any file but <stdin> are ignored; with no <stdin> frame, no number or a cut-off
    // frame line, there is no line. A number too big for an int is capped at one billion.
    const struct {
        const char* what;
        std::string_view errorOutput;
        std::optional<int> line;
    } cases[] = {
        {"runtime error", zeroDivision, 4},
        {"syntax error, CR LF", syntaxError, 2},
        {"handler failed in Tk", handlerFailed, 44},
        {"two tracebacks", twoFailures, 90},
        {"no tkinter", noTkinter, 1},
        {"no frame of the program", "Traceback (most recent call last):\n  File \"x.py\", line 3\nE: e\n", std::nullopt},
        {"nothing", "", std::nullopt},
        {"no number", "  File \"<stdin>\", line ?\n", std::nullopt},
        {"cut off after the frame text", "  File \"<stdin>\", line ", std::nullopt},
        {"absurd number", "  File \"<stdin>\", line 99999999999999999999\n", 1'000'000'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failingLine(c.errorOutput), c.line);
    }
}

TEST(LastLines, SkipBlankLinesAndLineEnds)
{
    // Lines that are empty or hold only spaces are dropped, and so are CR and LF. Of a, b and c
    // the last two, b and c, remain.
    EXPECT_EQ(lastLines("a\r\n\r\n  \nb\r\nc\n\n", 2), (std::vector<std::string_view>{"b", "c"}));
    // Fewer lines than asked for gives all of them; a text without a line end is one line.
    EXPECT_EQ(lastLines("only", 5), (std::vector<std::string_view>{"only"}));
    EXPECT_TRUE(lastLines("\n \n", 5).empty());
    EXPECT_TRUE(lastLines("", 5).empty());
}

TEST(RunEndNotice, SaysWhatTheUserNeedsAndNoMore)
{
    // Each RunEnd is given as in the cases: true first only for the crashed case, then the code
    // quoted as 退出码, then what Python wrote to standard error.
    const struct {
        const char* what;
        RunEnd end;
        std::string_view status;   // the status text starts with this
        std::vector<std::string_view> statusHolds;
        std::vector<std::string_view> messageHolds;  // empty: no message box
    } cases[] = {
        {"closed", {false, 0, ""}, runEndedHint, {}, {}},
        {"closed, a warning on the way", {false, 0, "<stdin>:3: DeprecationWarning: old\n"}, runEndedHint, {}, {}},
        {"runtime error", {false, 1, zeroDivision}, runFailedHint,
         {"第 4 行", "ZeroDivisionError: division by zero"},
         {"第 4 行", "File \"<stdin>\", line 5", "ZeroDivisionError: division by zero"}},
        {"syntax error", {false, 1, syntaxError}, runFailedHint, {"第 2 行", "SyntaxError: invalid syntax"},
         {"第 2 行", "y = = 2", "SyntaxError: invalid syntax"}},
        {"a handler failed, the window was then closed", {false, 0, handlerFailed}, runFailedHint,
         {"第 44 行", "ValueError: 坏了"}, {"第 44 行", "ValueError: 坏了"}},
        {"no _tkinter", {false, 1, noTkinter}, tkinterMissingHint, {"python3-tk"}, {"python3-tk"}},
        {"no tkinter", {false, 1, noTkinterPackage}, tkinterMissingHint, {"python3-tk"}, {"python3-tk"}},
        {"exit code, nothing said", {false, 3, ""}, runFailedHint, {"退出码 3"}, {"退出码 3"}},
        {"an error without a line", {false, 2, "fatal: no memory\n"}, runFailedHint, {"fatal: no memory"},
         {"fatal: no memory"}},
        {"crashed", {true, 11, ""}, runCrashedHint, {}, {"异常结束"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunNotice notice = runEndNotice(c.end);
        EXPECT_EQ(notice.status.substr(0, c.status.size()), c.status) << notice.status;
        // The status is always one line, whatever the error output holds.
        EXPECT_EQ(notice.status.find('\n'), std::string::npos) << notice.status;
        for (std::string_view part : c.statusHolds)
            EXPECT_TRUE(holds(notice.status, part)) << notice.status << " lacks " << part;
        // An empty messageHolds means no message box, so the message must be empty exactly then.
        EXPECT_EQ(notice.message.empty(), c.messageHolds.empty()) << notice.message;
        for (std::string_view part : c.messageHolds)
            EXPECT_TRUE(holds(notice.message, part)) << notice.message << " lacks " << part;
    }
}

TEST(RunEndNotice, ShowsOnlyTheLastLinesOfALongError)
{
    std::string errorOutput;
    // Five hundred numbered lines, far more than the message shows.
    for (int i = 1; i <= 500; ++i)
        errorOutput += "line " + std::to_string(i) + "\n";
    const RunNotice notice = runEndNotice({false, 1, errorOutput});
    EXPECT_TRUE(holds(notice.message, "line 500"));
    EXPECT_TRUE(holds(notice.message, "line " + std::to_string(500 - shownErrorLines + 1) + "\n"));
    EXPECT_FALSE(holds(notice.message, "line " + std::to_string(500 - shownErrorLines) + "\n"));
}

TEST(OtherNotices, NameWhatToInstallOrWhichName)
{
    const RunNotice python = pythonMissingNotice();
    EXPECT_TRUE(holds(python.status, "python3 软件包"));
    EXPECT_TRUE(holds(python.message, "apt install python3"));

    const RunNotice failed = startFailedNotice("Permission denied");
    EXPECT_TRUE(holds(failed.status, "Permission denied"));
    EXPECT_TRUE(holds(failed.message, "Permission denied"));

    // The sheet's warning, then the name; one line however the name reads.
    const struct {
        std::string_view name;
        std::string_view shown;
    } names[] = {
        {"1按钮", "“1按钮”"},
        {"", "“”"},
        {"a\nb\tc", "“a b c”"},
        {"名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名",
         "“名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名名…”"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        const RunNotice notice = unusableNameNotice(n.name);
        EXPECT_EQ(notice.status.substr(0, unusableNameHint.size()), unusableNameHint);
        EXPECT_TRUE(holds(notice.status, n.shown)) << notice.status;
        EXPECT_EQ(notice.status.find('\n'), std::string::npos);
        EXPECT_TRUE(holds(notice.message, n.shown)) << notice.message;
        // An Unusable name problem must give exactly the notice unusableNameNotice gives.
        const RunNotice problem = nameProblemNotice({NameProblemKind::Unusable, 1, std::string(n.name), {}});
        EXPECT_EQ(problem.status, notice.status);
        EXPECT_EQ(problem.message, notice.message);
    }

    // A name that meets another: the sheet's warning, then in the box the
    // name it meets, which may be spelt otherwise.
    const RunNotice same = nameProblemNotice({NameProblemKind::SameName, 2, "按钮１", "按钮1"});
    // The status is the sheet's warning, leading space included. The message drops the space and
    // adds on a second line the name met, here 按钮1 as the other component spells it.
    EXPECT_EQ(same.status, " 注意：类名 按钮１ 与其他组件或窗口重名,生成的代码将无法正常运行");
    EXPECT_EQ(same.message, "注意：类名 按钮１ 与其他组件或窗口重名,生成的代码将无法正常运行\n重名的类名:“按钮1”");
    const RunNotice program = nameProblemNotice({NameProblemKind::ProgramName, 0, "ｓｅｌｆ", "self"});
    EXPECT_EQ(program.status, " 注意：类名 ｓｅｌｆ 与生成的代码所用的名称冲突,生成的代码将无法正常运行");
    EXPECT_EQ(program.message,
              "注意：类名 ｓｅｌｆ 与生成的代码所用的名称冲突,生成的代码将无法正常运行\n代码所用的名称:“self”");
}

}  // namespace
