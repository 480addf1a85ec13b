// The design as a file, headless on the in-memory host: saved designs built
// by random user actions come back the same in a fresh tool; the question
// about unsaved changes and each of its answers; failed reads and writes
// change nothing; a recovered design is unsaved.

#include "codegen/generate_program.h"
#include "files/design_file_writer.h"
#include "document/names.h"
#include "properties/status_texts.h"
#include "properties/event_list.h"
#include "surface/design_files.h"
#include "surface/file_texts.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using K = ComponentKind;

// Reads the whole file in binary mode so saved bytes compare exactly; a file that cannot be opened
// yields an empty string instead of an error.
std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The user's answers, given in advance, and what the tool asked and said.
struct ScriptedPrompts final : FilePrompts {
    // Answers are taken front first, one per question; once they run out, every further question
    // gets Cancel.
    std::deque<UnsavedAnswer> answers;
    // Both dialogs draw from this one queue in call order; an empty entry is a cancelled dialog,
    // and an empty queue cancels too.
    std::deque<std::optional<std::string>> chosen;  // for open and save dialogs alike
    // While empty, writes really land on disk; any text makes every write return it as the failure
    // reason and leave the file untouched.
    std::string failWrites;                         // a reason: every write fails with it
    std::vector<std::string> questions;
    std::vector<std::string> told;
    std::vector<std::string> dialogs;  // "open" or "save", in order
    // Each (copied, total) report in call order, so a test can check where the sequence starts,
    // where it ends and how it rises.
    std::vector<std::pair<std::int32_t, std::int32_t>> progress;

    // The question is recorded before it is answered, so tests can count prompts even when the
    // default Cancel is returned.
    UnsavedAnswer askToSaveChanges(std::string_view question) override
    {
        questions.emplace_back(question);
        const UnsavedAnswer answer = answers.empty() ? UnsavedAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    // Shared by both dialog overrides; it records which dialog was shown, so a test can tell a
    // save that asked for a path from one that did not.
    std::optional<std::string> choose(const char* which)
    {
        dialogs.emplace_back(which);
        std::optional<std::string> path = chosen.empty() ? std::nullopt : chosen.front();
        if (!chosen.empty())
            chosen.pop_front();
        return path;
    }
    std::optional<std::string> chooseFileToOpen(const std::optional<std::string>&) override { return choose("open"); }
    std::optional<std::string> chooseFileToSave(const std::optional<std::string>&) override { return choose("save"); }
    // An empty returned string means success, the same convention the failure branch uses with its
    // reason.
    std::string writeFile(const std::string& path, std::string_view text) override
    {
        if (!failWrites.empty())
            return failWrites;
        std::ofstream(path, std::ios::binary) << text;
        return {};
    }
    // Only the message is kept; the first argument is dropped.
    void tell(std::string_view, std::string_view message) override { told.emplace_back(message); }
    void showOpenProgress(std::int32_t copied, std::int32_t total) override { progress.emplace_back(copied, total); }
};

// A started tool on the in-memory host with its file actions.
struct Tool {
    MemoryWorkbench bench;
    ScriptedPrompts prompts;
    // Declared after bench and prompts, so both are already constructed when files is built from
    // references to them.
    DesignFiles files{bench.surface, prompts, bench.host};
    int changes = 0;

    // Every onChanged notification from the file actions increments changes.
    Tool() { files.onChanged = [this] { ++changes; }; }
    const DesignDocument& document() const { return bench.document; }
    // The generated program is a compact way to compare two designs' content.
    std::string program() const { return generateProgram(bench.document); }
};

class DesignFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps parallel test processes apart; TearDown removes
        // the folder with everything in it.
        folder = fs::temp_directory_path() / ("quillform_design_files_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    // Saves through 另存为 into a new file; returns its path.
    std::string saveAs(Tool& tool, const std::string& name)
    {
        // The queued path answers the next save dialog; if saveAs returns false, EXPECT_TRUE
        // records a failure without stopping the test.
        tool.prompts.chosen.push_back(path(name));
        EXPECT_TRUE(tool.files.saveAs());
        return path(name);
    }

    fs::path folder;
};

// Random moves a user makes on the design page, through the host's hit test
// and the one input path: place, drag, type into any row, tick, pick, delete
// by key, undo and redo.
class RandomUser {
public:
    explicit RandomUser(std::uint32_t seed) : random_(seed) {}

    // One random move per call. While nothing has ever been created, only case 0 is drawn, so the
    // first move always tries to place. After that, placing takes 4 of 12 draws, typing 2, and
    // event rows, drag, click-and-key, pick, undo and redo 1 each.
    void act(MemoryWorkbench& bench)
    {
        const std::int32_t created = bench.document.createdCount();
        switch (created == 0 ? 0 : below(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            // A click with a kind's tool: on a free spot it places one.
            bench.chooseTool(toolIndex(allComponentKinds[below(allComponentKinds.size())]));
            bench.click(bench.screen({x(), y()}));
            return;
        case 4:
        case 5: typeInto(bench); return;
        // Picks a random event row; the flag is true on two draws in three (below(3) is 1 or 2).
        case 6: bench.surface.eventRowChanged(static_cast<int>(below(eventRowCount)), below(3) > 0); return;
        case 7: {
            const std::int32_t number = anyLive(bench);
            if (number > 0)
                bench.drag(bench.screenOf(number, {8, 8}), bench.screen({x(), y()}));
            return;
        }
        case 8: {
            const std::int32_t number = anyLive(bench);
            if (number > 0) {
                bench.clickOn(number);
                // Delete on half the draws, another key on the rest.
                bench.host.pressKey(below(2) ? MemoryHost::Key::Delete : MemoryHost::Key::Other);
            }
            return;
        }
        // Passes 0 when no component is live.
        case 9: bench.pick(anyLive(bench)); return;
        case 10: bench.surface.undo(); return;
        default: bench.surface.redo(); return;
        }
    }

private:
    // Draws a value in [0, n). Every call site passes a nonzero n: fixed sizes, or counts guarded
    // against zero.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    // Mostly on the design window's client area, as it starts.
    int x() { return static_cast<int>(below(360)) - 10; }
    int y() { return static_cast<int>(below(240)) - 10; }

    // Collects the numbers of records not marked deleted and returns one at random, or 0 when
    // there are none.
    std::int32_t anyLive(const MemoryWorkbench& bench)
    {
        std::vector<std::int32_t> live;
        for (const ComponentRecord& record : bench.document.components())
            if (!record.deleted)
                live.push_back(record.number);
        return live.empty() ? 0 : live[below(live.size())];
    }

    // Joins zero to four pieces, so the text can be empty. The pieces include quotes, a backslash,
    // newline, tab, multibyte text, a keyword and braces.
    std::string text()
    {
        static constexpr std::string_view pieces[] = {"a", "_", "7", " ", "'", "\"", "\\", "标签", "真", "é",
                                                      "\xF0\x9F\x98\x80", "\n", "\t", "-12", "300", "纵横",
                                                      "居中", "密码输入", "class", "{", "}"};
        std::string typed;
        for (std::size_t n = below(5); n > 0; --n)
            typed += pieces[below(std::size(pieces))];
        return typed;
    }

    // Row 0 is never chosen. A row from 1 to rows-1 is picked, and its column-0 cell is used as
    // the label to type into. With fewer than two rows there is nothing to pick.
    void typeInto(MemoryWorkbench& bench)
    {
        const int rows = bench.host.sheetRowCount();
        if (rows < 2)
            return;
        const std::string label = bench.host.cell(1 + static_cast<int>(below(static_cast<std::size_t>(rows - 1))), 0);
        bench.type(label, text());
    }

    // Seeded once in the constructor, so the same seed always draws the same numbers.
    std::mt19937 random_;
};

// What the user sees of a design: every control, the design window and the
// selector, as two tools show it.
void expectSameScreen(const MemoryHost& opened, const MemoryHost& original, std::int32_t created)
{
    // Every number from 1 to created is checked, deleted ones included, so both tools must still
    // have a control for each number.
    EXPECT_EQ(opened.controlCount(), original.controlCount());
    for (std::int32_t number = 1; number <= created; ++number) {
        const ControlRef a = opened.controlOf(number);
        const ControlRef b = original.controlOf(number);
        ASSERT_TRUE(a && b) << "component " << number;
        EXPECT_EQ(opened.kindOf(a), original.kindOf(b)) << number;
        EXPECT_EQ(opened.isVisible(a), original.isVisible(b)) << number;
        EXPECT_EQ(opened.bounds(a), original.bounds(b)) << number;
        EXPECT_EQ(opened.caption(a), original.caption(b)) << number;
        EXPECT_EQ(opened.fontName(a), original.fontName(b)) << number;
        EXPECT_EQ(opened.fontSize(a), original.fontSize(b)) << number;
        EXPECT_EQ(opened.isChecked(a), original.isChecked(b)) << number;
        EXPECT_EQ(opened.isMultiline(a), original.isMultiline(b)) << number;
        EXPECT_EQ(opened.scrollBars(a), original.scrollBars(b)) << number;
        EXPECT_EQ(opened.alignment(a), original.alignment(b)) << number;
        EXPECT_EQ(opened.inputMode(a), original.inputMode(b)) << number;
    }
    EXPECT_EQ(opened.designWindowCaption(), original.designWindowCaption());
    EXPECT_EQ(opened.designWindowClientSize(), original.designWindowClientSize());
    ASSERT_EQ(opened.itemCount(), original.itemCount());
    for (int item = 0; item < opened.itemCount(); ++item)
        EXPECT_EQ(opened.itemText(item), original.itemText(item));
    // After an open, the selector must be at index 0, which the message calls the window entry.
    EXPECT_EQ(opened.currentIndex(), 0) << "an opened design shows the window entry";
}

TEST_F(DesignFilesTest, SavedDesignsComeBackTheSameInAFreshTool)
{
    // For 25 seeds: 150 random moves, then save. The saved file is opened in a fresh tool and
    // saved again, and the two files must match byte for byte. Both tools must also generate the
    // same program and show the same screen.
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Tool first;
        RandomUser user(seed);
        for (int action = 0; action < 150; ++action)
            user.act(first.bench);
        const std::string saved = saveAs(first, "first.quillform");

        Tool second;
        ASSERT_TRUE(second.files.openFile(saved));
        EXPECT_TRUE(second.prompts.told.empty());
        EXPECT_EQ(second.files.file(), saved);
        EXPECT_FALSE(second.files.hasUnsavedChanges());
        // An opened design starts with no undo history.
        EXPECT_FALSE(second.bench.surface.history().canUndo());
        const std::string again = saveAs(second, "second.quillform");
        EXPECT_EQ(contentOf(again), contentOf(saved)) << "saved again, the same bytes";
        EXPECT_EQ(second.program(), first.program());
        expectSameScreen(second.bench.host, first.bench.host, first.document().createdCount());
        // Opened over a design of its own, the same again.
        Tool third;
        // The third tool gets a design of its own (a random move plus an edit box) before opening.
        // The queued Discard answers the question the open asks about its changes.
        RandomUser(seed + 1000).act(third.bench);
        third.bench.surface.placeWidget(K::EditBox, {100, 100});
        third.prompts.answers = {UnsavedAnswer::Discard};
        ASSERT_TRUE(third.files.openFile(saved));
        expectSameScreen(third.bench.host, first.bench.host, first.document().createdCount());

        // Placed where the random design left room or not: what the tool
        // does once a press has found a free spot.
        for (const K kind : allComponentKinds) {
            // Placing every kind at the same spot in both tools must give the same number and
            // name, so the opened design goes on naming exactly where the original does.
            first.bench.surface.placeWidget(kind, {300, 200});
            second.bench.surface.placeWidget(kind, {300, 200});
            const std::int32_t a = first.document().createdCount();
            ASSERT_EQ(second.document().createdCount(), a);
            EXPECT_EQ(first.bench.record(a).kind, kind);
            EXPECT_EQ(first.bench.record(a).name, second.bench.record(a).name);
        }
    }
}

TEST_F(DesignFilesTest, TitleNamesTheFileAndShowsTheMarkOnlyWithOne)
{
    // Without a file the title is bare; with one it shows only the file name (no folders) followed
    // by the [*] mark placeholder.
    EXPECT_EQ(mainWindowTitle(std::nullopt), "Quillform  2.0");
    EXPECT_EQ(mainWindowTitle("/home/u/设计/登录.quillform"), "登录.quillform[*] - Quillform  2.0");
    EXPECT_EQ(mainWindowTitle("relative.quillform"), "relative.quillform[*] - Quillform  2.0");

    Tool tool;
    EXPECT_EQ(tool.files.title(), "Quillform  2.0");
    tool.bench.place(K::Button);
    EXPECT_TRUE(tool.files.hasUnsavedChanges());
    // There are changes but no file, so the mark is not shown: it goes only with a file.
    EXPECT_FALSE(tool.files.showsUnsavedMark());
    const std::string saved = saveAs(tool, "登录.quillform");
    EXPECT_EQ(tool.files.title(), "登录.quillform[*] - Quillform  2.0");
    EXPECT_FALSE(tool.files.showsUnsavedMark());
    EXPECT_EQ(tool.bench.host.statusText(), " 已保存 登录.quillform");
    tool.bench.place(K::Label, 200, 100);
    EXPECT_TRUE(tool.files.showsUnsavedMark());
    // Undoing back to the saved state clears the mark, so unsaved state follows the history
    // position rather than counting edits.
    tool.bench.surface.undo();
    EXPECT_FALSE(tool.files.showsUnsavedMark()) << "undone back to the saved design";
    // No answer is queued, so any question would get Cancel and newDesign would fail; its success
    // shows no question was asked.
    ASSERT_TRUE(tool.files.newDesign());
    EXPECT_EQ(tool.files.title(), "Quillform  2.0");
    EXPECT_EQ(tool.document().createdCount(), 0);
}

// 新建, 打开 and closing, each with unsaved changes, each answer.
TEST_F(DesignFilesTest, UnsavedChangesAreAskedAboutAndEachAnswerDoesItsPart)
{
    enum class Action { New, Open, Close };
    // goesOn is the value the action must return; written says whether the target file must
    // change.
    struct Case {
        const char* what;
        Action action;
        bool hasFile;
        UnsavedAnswer answer;
        bool saveDialogCancelled;
        bool writeFails;
        bool goesOn;
        bool written;
    };
    using U = UnsavedAnswer;
    const Case cases[] = {
        {"new, save to its file", Action::New, true, U::Save, false, false, true, true},
        {"new, save asks for a file", Action::New, false, U::Save, false, false, true, true},
        {"new, save dialog cancelled", Action::New, false, U::Save, true, false, false, false},
        {"new, save fails", Action::New, true, U::Save, false, true, false, false},
        {"new, don't save", Action::New, true, U::Discard, false, false, true, false},
        {"new, cancel", Action::New, true, U::Cancel, false, false, false, false},
        {"open, save", Action::Open, true, U::Save, false, false, true, true},
        {"open, save fails", Action::Open, false, U::Save, false, true, false, false},
        {"open, don't save", Action::Open, false, U::Discard, false, false, true, false},
        {"open, cancel", Action::Open, true, U::Cancel, false, false, false, false},
        {"close, save", Action::Close, true, U::Save, false, false, true, true},
        {"close, save asks for a file", Action::Close, false, U::Save, false, false, true, true},
        {"close, save dialog cancelled", Action::Close, false, U::Save, true, false, false, false},
        {"close, save fails", Action::Close, true, U::Save, false, true, false, false},
        {"close, don't save", Action::Close, false, U::Discard, false, false, true, false},
        {"close, cancel", Action::Close, true, U::Cancel, false, false, false, false},
    };
    // A separate saved design with a check box for the open cases to load; its program differs
    // from the button designs below.
    Tool other;
    other.bench.place(K::CheckBox);
    const std::string otherFile = saveAs(other, "other.quillform");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tool tool;
        std::optional<std::string> file;
        if (c.hasFile)
            file = saveAs(tool, "current.quillform");
        // Whether or not a first save happened, placing a button leaves unsaved changes, so every
        // action must ask exactly once.
        tool.bench.place(K::Button);
        const std::string program = tool.program();
        const std::string before = file ? contentOf(*file) : "";

        tool.prompts.answers = {c.answer};
        // Only a Save answer without a file needs the save dialog. Its queued entry is a path, or
        // empty for a cancelled dialog.
        if (!file && c.answer == U::Save)
            tool.prompts.chosen.push_back(c.saveDialogCancelled ? std::nullopt : std::optional(path("asked.quillform")));
        if (c.writeFails)
            tool.prompts.failWrites = "disk full";
        // The open dialog's path is queued after any save-dialog entry. The question and its save
        // must come before the open dialog, or the two paths would be taken in the wrong order.
        if (c.action == Action::Open)
            tool.prompts.chosen.push_back(otherFile);

        bool wentOn = false;
        switch (c.action) {
        case Action::New: wentOn = tool.files.newDesign(); break;
        case Action::Open: wentOn = tool.files.open(); break;
        case Action::Close: wentOn = tool.files.mayClose(); break;
        }
        EXPECT_EQ(tool.prompts.questions.size(), 1u);
        EXPECT_EQ(wentOn, c.goesOn);
        // A Save answer writes to the current file, or to the path given to the save dialog.
        const std::string target = file ? *file : path("asked.quillform");
        if (c.written) {
            EXPECT_NE(contentOf(target), before);
            // The written design must hold the placed button, which appears in the file as this
            // kind text.
            EXPECT_NE(contentOf(target).find("\"kind\": \"按钮\""), std::string::npos);
        } else if (file) {
            EXPECT_EQ(contentOf(*file), before) << "the file is as it was";
        }
        if (c.writeFails) {
            ASSERT_EQ(tool.prompts.told.size(), 1u);
            // A failed write is told exactly once, in the text saveFailure builds from the target
            // path and the reason.
            EXPECT_EQ(tool.prompts.told[0], saveFailure(target, "disk full"));
        }
        // Any refusal keeps the design, its unsaved state and its undo history.
        if (!c.goesOn) {
            EXPECT_EQ(tool.program(), program) << "the design stays";
            EXPECT_TRUE(tool.files.hasUnsavedChanges());
            EXPECT_TRUE(tool.bench.surface.history().canUndo());
        } else if (c.action == Action::New) {
            EXPECT_EQ(tool.document().createdCount(), 0);
            EXPECT_EQ(tool.files.file(), std::nullopt);
        } else if (c.action == Action::Open) {
            EXPECT_EQ(tool.files.file(), otherFile);
            EXPECT_EQ(tool.program(), other.program());
        }
        if (c.goesOn && c.action != Action::Close) {
            EXPECT_FALSE(tool.bench.surface.history().canUndo()) << "a new or opened design has no history";
        }
        // Both paths are removed so the next case starts without them; a missing file is simply
        // skipped.
        fs::remove(path("asked.quillform"));
        fs::remove(path("current.quillform"));
    }
}

TEST_F(DesignFilesTest, ADesignWithoutChangesIsNeverAskedAbout)
{
    Tool tool;
    // Three Cancels are queued, so any question would stop the action; every step passing shows
    // none was asked.
    tool.prompts.answers = {UnsavedAnswer::Cancel, UnsavedAnswer::Cancel, UnsavedAnswer::Cancel};
    EXPECT_TRUE(tool.files.mayClose()) << "as started";
    tool.bench.place(K::Label);
    const std::string saved = saveAs(tool, "a.quillform");
    EXPECT_TRUE(tool.files.mayClose()) << "as saved";
    tool.bench.place(K::Label, 200, 100);
    tool.bench.surface.undo();
    EXPECT_TRUE(tool.files.mayClose()) << "undone back to the saved design";
    EXPECT_TRUE(tool.files.newDesign());
    EXPECT_TRUE(tool.files.openFile(saved));
    EXPECT_TRUE(tool.files.mayClose()) << "as opened";
    EXPECT_TRUE(tool.prompts.questions.empty());
}

TEST_F(DesignFilesTest, SaveWithAFileWritesThereAndSaveAsAlwaysAsks)
{
    Tool tool;
    tool.bench.place(K::Button);
    tool.prompts.chosen = {std::nullopt};
    // With no file, save opens the save dialog; cancelling it makes save return false and leaves
    // the changes unsaved.
    EXPECT_FALSE(tool.files.save()) << "no file: asks for one, and the user cancels";
    EXPECT_EQ(tool.prompts.dialogs, std::vector<std::string>{"save"});
    EXPECT_TRUE(tool.files.hasUnsavedChanges());

    const std::string first = saveAs(tool, "first.quillform");
    tool.bench.place(K::Label, 200, 100);
    EXPECT_TRUE(tool.files.save());
    // Both dialogs came from the two saveAs calls; the save in between added none.
    EXPECT_EQ(tool.prompts.dialogs.size(), 2u) << "a design with a file is saved without a dialog";
    // The file holds exactly what designFileText produces for the current document.
    EXPECT_EQ(contentOf(first), designFileText(tool.document()));

    const std::string second = saveAs(tool, "second.quillform");
    EXPECT_EQ(tool.files.file(), second);
    EXPECT_EQ(tool.prompts.dialogs.size(), 3u);
}

TEST_F(DesignFilesTest, AFailedWriteKeepsTheDesignUnsavedAndItsFile)
{
    Tool tool;
    tool.bench.place(K::Button);
    const std::string saved = saveAs(tool, "kept.quillform");
    const std::string before = contentOf(saved);
    tool.bench.place(K::Label, 200, 100);
    tool.prompts.failWrites = "没有权限";
    // Two writes fail in a row: save to the current file, then saveAs to a new path. The failed
    // saveAs keeps the old file name, the mark stays, and the old bytes are untouched.
    EXPECT_FALSE(tool.files.save());
    tool.prompts.chosen = {path("elsewhere.quillform")};
    EXPECT_FALSE(tool.files.saveAs());
    EXPECT_EQ(tool.files.file(), saved);
    EXPECT_TRUE(tool.files.showsUnsavedMark());
    EXPECT_EQ(contentOf(saved), before);
    ASSERT_EQ(tool.prompts.told.size(), 2u);
    EXPECT_EQ(tool.prompts.told[1], saveFailure(path("elsewhere.quillform"), "没有权限"));
    EXPECT_NE(tool.prompts.told[1].find("没有权限"), std::string::npos);
}

// A bad file is told before anything is asked, and changes nothing.
TEST_F(DesignFilesTest, ABadFileChangesNothing)
{
    Tool tool;
    tool.bench.place(K::Button);
    const std::string saved = saveAs(tool, "good.quillform");
    tool.bench.place(K::Label, 200, 100);
    const std::string program = tool.program();
    const std::size_t undo = tool.bench.surface.history().undoCount();
    const std::string bad = path("bad.quillform");
    // window.outerWidth is written as a string where a number is expected.
    std::ofstream(bad, std::ios::binary) << "{\"window\": {\"outerWidth\": \"wide\"}}";

    // openFile fails without asking anything. open then asks first, gets Discard, shows its dialog
    // and fails on the same file, so two failures are told and one question was asked.
    EXPECT_FALSE(tool.files.openFile(bad));
    tool.prompts.answers = {UnsavedAnswer::Discard};
    tool.prompts.chosen = {bad};
    EXPECT_FALSE(tool.files.open());
    ASSERT_EQ(tool.prompts.told.size(), 2u);
    EXPECT_NE(tool.prompts.told[0].find(bad), std::string::npos);
    EXPECT_NE(tool.prompts.told[0].find("window.outerWidth：应为 32 位整数"), std::string::npos);
    EXPECT_EQ(tool.prompts.questions.size(), 1u) << "only 打开… asks, before its dialog";
    EXPECT_EQ(tool.program(), program);
    EXPECT_EQ(tool.files.file(), saved);
    EXPECT_TRUE(tool.files.hasUnsavedChanges());
    // The undo count is unchanged, so a failed open leaves the history as it was.
    EXPECT_EQ(tool.bench.surface.history().undoCount(), undo);
}

TEST_F(DesignFilesTest, UnusableNamesOpenWithTheWarningTypingOneGives)
{
    const std::string file = path("names.quillform");
    // A window name with a space and a component named class: the file still opens, keeps the
    // names as written, and the status shows the unusable-name hint.
    std::ofstream(file, std::ios::binary)
        << "{\"window\": {\"name\": \"my window\"}, \"components\": [{\"kind\": \"按钮\", \"name\": \"class\"}]}";
    Tool tool;
    ASSERT_TRUE(tool.files.openFile(file));
    EXPECT_EQ(tool.bench.host.statusText(), unusableNameHint);
    EXPECT_EQ(tool.bench.record(1).name, "class");

    // Rewriting the same file with no names at all gives the plain opened status, so the hint is
    // not left over from the earlier open.
    std::ofstream(file, std::ios::binary) << "{\"components\": [{\"kind\": \"按钮\"}]}";
    ASSERT_TRUE(tool.files.openFile(file));
    EXPECT_EQ(tool.bench.host.statusText(), " 已打开 names.quillform");
}

TEST_F(DesignFilesTest, NamesThatMeetOpenWithTheWarningTypingOneGives)
{
    const struct {
        const char* design;
        const char* status;
    } cases[] = {
        {R"({"components": [{"kind": "单选框", "name": "单选框1"}, {"kind": "单选框", "name": "单选框1"}]})",
         " 注意：类名 单选框1 与其他组件或窗口重名,生成的代码将无法正常运行"},
        {R"({"window": {"name": "主窗口"}, "components": [{"kind": "标签", "name": "主窗口"}]})",
         " 注意：类名 主窗口 与其他组件或窗口重名,生成的代码将无法正常运行"},
        {R"({"components": [{"kind": "按钮", "name": "信息框"}]})",
         " 注意：类名 信息框 与生成的代码所用的名称冲突,生成的代码将无法正常运行"},
        {R"({"window": {"name": "tk"}})", " 注意：类名 tk 与生成的代码所用的名称冲突,生成的代码将无法正常运行"},
        // Deleted components are not in the program.
        {R"({"components": [{"kind": "按钮", "name": "按钮1", "deleted": true}, {"kind": "按钮", "name": "按钮1"}]})",
         " 已打开 names.quillform"},
    };
    // Each case overwrites the same file and opens it in a fresh tool. Duplicates and clashes with
    // the window or with names used by the generated code give their warnings; a deleted duplicate
    // gives none.
    for (const auto& c : cases) {
        const std::string file = path("names.quillform");
        std::ofstream(file, std::ios::binary) << c.design;
        Tool tool;
        ASSERT_TRUE(tool.files.openFile(file)) << c.design;
        EXPECT_EQ(tool.bench.host.statusText(), c.status) << c.design;
    }
}

TEST_F(DesignFilesTest, ProgressRunsFromNoneToEveryComponent)
{
    Tool maker;
    // The expected total is componentKindCount, which means one component is placed per kind.
    maker.bench.placeEveryKind();
    const std::string saved = saveAs(maker, "thirteen.quillform");
    Tool tool;
    ASSERT_TRUE(tool.files.openFile(saved));
    const auto& progress = tool.prompts.progress;
    // Progress must start at (0, total), end at (total, total), and its copied count must never go
    // down.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), std::make_pair(0, componentKindCount));
    EXPECT_EQ(progress.back(), std::make_pair(componentKindCount, componentKindCount));
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1].first, progress[i].first);
}

TEST_F(DesignFilesTest, ARecoveredDesignIsUnsavedWithItsFile)
{
    Tool maker;
    maker.bench.place(K::EditBox);
    maker.bench.type("内容", "恢复的内容");
    Tool tool;
    // Restores another tool's document together with a file path, without reading the file.
    tool.files.restore(maker.document(), path("登录.quillform"));
    EXPECT_EQ(tool.program(), maker.program());
    EXPECT_EQ(tool.files.file(), path("登录.quillform"));
    EXPECT_TRUE(tool.files.hasUnsavedChanges());
    EXPECT_TRUE(tool.files.showsUnsavedMark());
    EXPECT_FALSE(tool.bench.surface.history().canUndo());
    EXPECT_EQ(tool.bench.host.statusText(), recoveredStatus);
    tool.prompts.answers = {UnsavedAnswer::Cancel};
    EXPECT_FALSE(tool.files.mayClose());
    // The question names the restored file, so closing asks even though nothing was edited in this
    // tool.
    EXPECT_EQ(tool.prompts.questions, std::vector<std::string>{"设计“登录.quillform”有未保存的更改。要先保存吗？"});

    Tool fileless;
    // Without a path the design is still unsaved, and the title stays bare.
    fileless.files.restore(maker.document(), std::nullopt);
    EXPECT_TRUE(fileless.files.hasUnsavedChanges());
    EXPECT_EQ(fileless.files.title(), "Quillform  2.0");
}

TEST_F(DesignFilesTest, NothingIsReplacedWhileAPressIsHeld)
{
    Tool tool;
    const std::int32_t number = tool.bench.place(K::Button);
    // While the press is held, newDesign returns false and the component stays. After release,
    // with Discard queued for the question, it succeeds.
    tool.bench.host.pressAt(tool.bench.screenOf(number, {8, 8}));
    EXPECT_FALSE(tool.files.newDesign());
    EXPECT_EQ(tool.document().createdCount(), 1);
    tool.bench.host.releaseAt(tool.bench.screenOf(number, {8, 8}));
    tool.prompts.answers = {UnsavedAnswer::Discard};
    EXPECT_TRUE(tool.files.newDesign());
}

}  // namespace
