// Where a design's program is exported, headless on the in-memory host: the
// path kept relative to the design file, kept through undo and redo and
// through 另存为… into another folder, and what a design without a file
// keeps (nothing: it asks every time).

#include "files/design_file_loading.h"
#include "surface/design_files.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Answers every file prompt with no person: both choosers take the next queued path, unsaved
// changes are always discarded, and writes go straight to disk, returning an empty string.
struct SavingPrompts final : FilePrompts {
    // Paths handed out oldest first; once the queue is empty, each chooser returns nullopt.
    std::deque<std::string> chosen;

    UnsavedAnswer askToSaveChanges(std::string_view) override { return UnsavedAnswer::Discard; }
    std::optional<std::string> choose()
    {
        if (chosen.empty())
            return std::nullopt;
        std::string path = chosen.front();
        chosen.pop_front();
        return path;
    }
    std::optional<std::string> chooseFileToOpen(const std::optional<std::string>&) override { return choose(); }
    std::optional<std::string> chooseFileToSave(const std::optional<std::string>&) override { return choose(); }
    std::string writeFile(const std::string& path, std::string_view text) override
    {
        // Binary mode writes the text's bytes with no newline translation, so loadDesignFile later
        // reads exactly what was saved.
        std::ofstream(path, std::ios::binary) << text;
        return {};
    }
    void tell(std::string_view, std::string_view) override {}
    void showOpenProgress(std::int32_t, std::int32_t) override {}
};

// Each case goes both ways: exportPathFor gives the kept path, and exportedProgram resolves it
// back to the normalized program. For example, /srv/登录.py from /home/u/设计 climbs three folders
// (设计, u, home), giving ../../../srv/登录.py.
TEST(ExportPath, IsRelativeToTheDesignFilesFolder)
{
    const struct {
        const char* design;
        const char* program;
        const char* kept;
    } cases[] = {
        {"/home/u/设计/登录.quillform", "/home/u/设计/登录.py", "登录.py"},
        {"/home/u/设计/登录.quillform", "/home/u/设计/程序/登录.py", "程序/登录.py"},
        {"/home/u/设计/登录.quillform", "/home/u/程序/登录.py", "../程序/登录.py"},
        {"/home/u/设计/登录.quillform", "/srv/登录.py", "../../../srv/登录.py"},
        {"/home/u/设计/./a/../登录.quillform", "/home/u/设计/b/../登录.py", "登录.py"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.design) + " -> " + c.program);
        EXPECT_EQ(exportPathFor(c.design, c.program), c.kept);
        // The round trip is compared with lexically_normal, so the last case's "." and ".." still
        // match a plain path.
        EXPECT_EQ(exportedProgram(c.design, c.kept), fs::path(c.program).lexically_normal().string());
    }
}

// The design moves and the program stays. For example, 程序/登录.py kept beside /u/设计 becomes
// ../../程序/登录.py from /u/设计/深/更深, two folders deeper.
TEST(ExportPath, SavedIntoAnotherFolderItPointsToTheSameProgram)
{
    const struct {
        const char* kept;
        const char* from;
        const char* to;
        const char* rebased;
    } cases[] = {
        {"登录.py", "/u/设计/登录.quillform", "/u/设计/副本.quillform", "登录.py"},
        {"登录.py", "/u/设计/登录.quillform", "/u/备份/登录.quillform", "../设计/登录.py"},
        {"../程序/登录.py", "/u/设计/登录.quillform", "/u/程序/登录.quillform", "登录.py"},
        {"程序/登录.py", "/u/设计/登录.quillform", "/u/设计/深/更深/登录.quillform", "../../程序/登录.py"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kept) + ": " + c.from + " -> " + c.to);
        EXPECT_EQ(rebasedExportPath(c.kept, c.from, c.to), c.rebased);
        // Resolving the rebased path from the new design must reach the same program as the kept
        // path from the old one.
        EXPECT_EQ(exportedProgram(c.to, c.rebased), exportedProgram(c.from, c.kept));
    }
}

class ExportTarget : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes run at once from sharing a
        // folder.
        folder = fs::temp_directory_path() / ("quillform_export_target_" + std::to_string(::getpid()));
        // The ofstream in writeFile makes no folders, so both design folders must exist before any
        // save.
        fs::create_directories(folder / "设计");
        fs::create_directories(folder / "备份");
        // As the main window has it: the files follow every change of the history.
        bench.surface.history().onChanged = [this] { files.followHistory(); };
    }
    void TearDown() override
    {
        // The callback captures this, and files is destroyed before bench, so it is cleared first.
        bench.surface.history().onChanged = nullptr;
        fs::remove_all(folder);
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void saveAs(const std::string& name)
    {
        // Queues the full path for the next save chooser, so saveAs takes it without asking.
        prompts.chosen.push_back(path(name));
        ASSERT_TRUE(files.saveAs());
    }
    // One undo step that renames the window.
    void renameWindow(const std::string& name)
    {
        // beginStep and endStep bracket the change as one undo step; the whole window record is
        // replaced, export path included.
        DesignHistory& history = bench.surface.history();
        history.beginStep(bench.surface.view());
        WindowRecord window = bench.document.window();
        window.name = name;
        bench.document.setWindow(window);
        history.endStep(bench.surface.view());
    }

    MemoryWorkbench bench;
    SavingPrompts prompts;
    // Members are built in declaration order, so bench and prompts exist before files is given
    // their parts.
    DesignFiles files{bench.surface, prompts, bench.host};
    fs::path folder;
};

// With no design file there is no folder to hold a relative path, so nothing is stored and nothing
// becomes unsaved.
TEST_F(ExportTarget, ADesignWithoutAFileKeepsNone)
{
    files.setExportTarget(path("设计/登录.py"));
    EXPECT_EQ(files.exportTarget(), std::nullopt);
    EXPECT_EQ(bench.document.window().exportPath, "");
    EXPECT_FALSE(files.hasUnsavedChanges());
}

TEST_F(ExportTarget, SettingItIsNoStepButLeavesTheDesignUnsaved)
{
    saveAs("设计/登录.quillform");
    ASSERT_FALSE(files.hasUnsavedChanges());
    files.setExportTarget(path("设计/程序/登录.py"));
    EXPECT_EQ(bench.document.window().exportPath, "程序/登录.py");
    EXPECT_EQ(files.exportTarget(), path("设计/程序/登录.py"));
    // Neither saveAs nor setExportTarget opened a history step, so there is nothing to undo.
    EXPECT_FALSE(bench.surface.history().canUndo());
    EXPECT_TRUE(files.hasUnsavedChanges());

    // The same target again changes nothing.
    ASSERT_TRUE(files.save());
    // The same path as the one just saved leaves the design saved.
    files.setExportTarget(path("设计/程序/登录.py"));
    EXPECT_FALSE(files.hasUnsavedChanges());
}

// Undo and redo put back whole window records, each with the export path of
// its time: the target stays the one last set.
TEST_F(ExportTarget, UndoAndRedoKeepTheTarget)
{
    saveAs("设计/登录.quillform");
    renameWindow("甲");
    files.setExportTarget(path("设计/登录.py"));
    renameWindow("乙");
    files.setExportTarget(path("设计/新的.py"));
    // Two undos go back before 甲 and two redos return to 乙. Through each step, exportPath stays
    // 新的.py, the last set. The second round shows that redo did not disturb it.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(bench.surface.undo());
        EXPECT_EQ(bench.document.window().name, "甲");
        EXPECT_EQ(bench.document.window().exportPath, "新的.py");
        ASSERT_TRUE(bench.surface.undo());
        EXPECT_EQ(bench.document.window().exportPath, "新的.py");
        ASSERT_TRUE(bench.surface.redo());
        ASSERT_TRUE(bench.surface.redo());
        EXPECT_EQ(bench.document.window().name, "乙");
        EXPECT_EQ(bench.document.window().exportPath, "新的.py");
    }
    // The history is back at its latest step, yet the target set after the save still counts as
    // unsaved.
    EXPECT_TRUE(files.hasUnsavedChanges());
}

TEST_F(ExportTarget, SaveAsIntoAnotherFolderPointsToTheSameProgram)
{
    saveAs("设计/登录.quillform");
    files.setExportTarget(path("设计/登录.py"));
    renameWindow("甲");
    // From 备份, the program in 设计 is one folder up and then down again: ../设计/登录.py. This save
    // clears the unsaved mark.
    saveAs("备份/登录.quillform");
    EXPECT_EQ(bench.document.window().exportPath, "../设计/登录.py");
    EXPECT_EQ(files.exportTarget(), path("设计/登录.py"));
    EXPECT_FALSE(files.hasUnsavedChanges());
    // The rebased path is kept through undo too, and the saved state is
    // reached again by redo.
    ASSERT_TRUE(bench.surface.undo());
    // Undoing the rename keeps the rebased path, not the one from before the save.
    EXPECT_EQ(bench.document.window().exportPath, "../设计/登录.py");
    ASSERT_TRUE(bench.surface.redo());
    EXPECT_FALSE(files.hasUnsavedChanges());

    // The file holds it, and a design opened from it points there too.
    DesignDocument read;
    // A nullopt result is what this check takes as a good read.
    ASSERT_EQ(loadDesignFile(path("备份/登录.quillform"), read), std::nullopt);
    EXPECT_EQ(read.window().exportPath, "../设计/登录.py");

    // Saving back into 设计 first means the open below switches files. The opened file's ../设计/登录.py
    // resolves from 备份 to the same program.
    saveAs("设计/登录.quillform");
    ASSERT_TRUE(files.openFile(path("备份/登录.quillform")));
    EXPECT_EQ(files.exportTarget(), path("设计/登录.py"));
    renameWindow("乙");
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.document.window().exportPath, "../设计/登录.py");

    // A new design has no target.
    ASSERT_TRUE(files.newDesign());
    // A new design has no file, so there is no folder to resolve a target against.
    EXPECT_EQ(files.exportTarget(), std::nullopt);
}

}  // namespace
