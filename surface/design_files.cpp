/*
 * Moves the design between the live document and files. Files are read into a scratch document and
 * swapped in through DesignSurface::replaceDesign, written through designFileText, and every
 * question goes through FilePrompts. The export path is kept relative to the design file's folder;
 * the free functions convert between it and the program's absolute path. exportPath_ holds the
 * last path set, so that followHistory can put it back after undo or redo changes the window
 * record. The history's clean state is what "saved" means: writeTo sets it, and setExportTarget
 * and restore make it unreachable.
 */
#include "surface/design_files.h"

#include "document/design_copy.h"
#include "files/design_file_loading.h"
#include "files/design_file_writer.h"
#include "document/names.h"
#include "surface/file_texts.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Whether the folder a path names its file in is there: a file missing
// from it can be made by saving, one in a missing folder cannot.
bool folderExists(const std::string& path)
{
    const std::filesystem::path file(path);
    // A bare file name has no parent path, so it is looked up in the current folder. The
    // error_code overload reports a failure as false instead of throwing.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

fs::path folderOf(const std::string& file)
{
    // The path is made absolute and normalised, so "a/../b/d" gives the absolute path of folder b.
    return fs::absolute(fs::path(file)).lexically_normal().parent_path();
}

}  // namespace

std::string exportPathFor(const std::string& designFile, const std::string& program)
{
    const fs::path target = fs::absolute(fs::path(program)).lexically_normal();
    // Example: design /p/d/x and program /p/out/y give "../out/y". When no relative path exists,
    // as across different roots, the result is empty and the absolute path is kept.
    const fs::path relative = target.lexically_relative(folderOf(designFile));
    return relative.empty() ? target.string() : relative.string();
}

std::string exportedProgram(const std::string& designFile, const std::string& exportPath)
{
    // An absolute export path replaces the folder when joined, so it comes back unchanged apart
    // from normalising.
    return (folderOf(designFile) / fs::path(exportPath)).lexically_normal().string();
}

std::string rebasedExportPath(const std::string& exportPath, const std::string& fromFile, const std::string& toFile)
{
    // Goes through the program's absolute path, so the file it points to is unchanged while the
    // relative text fits the new folder.
    return exportPathFor(toFile, exportedProgram(fromFile, exportPath));
}

DesignFiles::DesignFiles(DesignSurface& surface, FilePrompts& prompts, StatusRole& status)
    : surface_(surface), prompts_(prompts), status_(status)
{
}

std::string DesignFiles::title() const
{
    return mainWindowTitle(file_);
}

void DesignFiles::changed()
{
    if (onChanged)
        onChanged();
}

bool DesignFiles::setAside()
{
    if (!hasUnsavedChanges())
        return true;
    switch (prompts_.askToSaveChanges(unsavedQuestion(file_))) {
    // A save that fails or whose dialog is cancelled stops the caller as well.
    case UnsavedAnswer::Save: return save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: break;
    }
    return false;
}

bool DesignFiles::newDesign()
{
    // While a history step is open (a held press), the design is never replaced.
    if (surface_.history().inStep() || !setAside())
        return false;
    const DesignDocument empty;
    replace(empty, std::nullopt, {});
    return true;
}

bool DesignFiles::open()
{
    if (surface_.history().inStep() || !setAside())
        return false;
    const std::optional<std::string> path = prompts_.chooseFileToOpen(file_);
    if (!path)
        return false;
    const auto scratch = std::make_unique<DesignDocument>();
    if (!load(*path, *scratch))
        return false;
    replace(*scratch, path, openedStatus(*path));
    return true;
}

bool DesignFiles::openFile(const std::string& path)
{
    return openFile(path, false);
}

bool DesignFiles::openOrStartFile(const std::string& path)
{
    return openFile(path, true);
}

bool DesignFiles::openFile(const std::string& path, bool startWhenMissing)
{
    if (surface_.history().inStep())
        return false;
    const auto scratch = std::make_unique<DesignDocument>();
    const std::optional<FileFault> fault = loadDesignFile(path, *scratch);
    // Only a missing file in an existing folder starts an empty design. The question about unsaved
    // changes comes after the read, so a bad file is reported first.
    if (fault && startWhenMissing && fault->kind == FaultKind::NoSuchFile && folderExists(path)) {
        if (!setAside())
            return false;
        const DesignDocument empty;
        replace(empty, path, newFileStatus(path));
        return true;
    }
    if (fault) {
        prompts_.tell(openTitle, openFailure(path, chineseLine(*fault)));
        return false;
    }
    if (!setAside())
        return false;
    replace(*scratch, path, openedStatus(path));
    return true;
}

bool DesignFiles::load(const std::string& path, DesignDocument& scratch)
{
    const std::optional<FileFault> fault = loadDesignFile(path, scratch);
    if (!fault)
        return true;
    prompts_.tell(openTitle, openFailure(path, chineseLine(*fault)));
    return false;
}

void DesignFiles::replace(const DesignDocument& from, std::optional<std::string> file, std::string_view status)
{
    const std::int32_t total = from.createdCount();
    // Progress runs from 0 to createdCount, with copyDesign reporting each copy in between.
    prompts_.showOpenProgress(0, total);
    surface_.replaceDesign([&](DesignDocument& live) {
        copyDesign(from, live, [this](std::int32_t copied, std::int32_t all) { prompts_.showOpenProgress(copied, all); });
    });
    prompts_.showOpenProgress(total, total);
    file_ = std::move(file);
    if (onReplaced)
        onReplaced();
    // A name the program cannot use is warned of as when it is typed.
    if (const std::optional<NameProblem> problem = firstNameProblem(surface_.document()))
        status_.setStatusText(nameProblemHint(*problem));
    else if (!status.empty())
        status_.setStatusText(status);
    changed();
}

bool DesignFiles::save()
{
    // A design with no file yet asks for one.
    return file_ ? writeTo(*file_) : saveAs();
}

bool DesignFiles::saveAs()
{
    const std::optional<std::string> path = prompts_.chooseFileToSave(file_);
    return path && writeTo(*path);
}

bool DesignFiles::writeTo(const std::string& path)
{
    const DesignDocument& document = surface_.document();
    WindowRecord window = document.window();
    // Saved into another folder, the design still points to its program.
    if (file_ && !window.exportPath.empty())
        window.exportPath = rebasedExportPath(window.exportPath, *file_, path);
    // An empty message from writeFile means the write succeeded.
    const std::string problem = prompts_.writeFile(path, designFileText(window, document.components()));
    if (!problem.empty()) {
        prompts_.tell(saveTitle, saveFailure(path, problem));
        return false;
    }
    // The rebased path goes into the document outside the history, and exportPath_ follows it.
    putExportPath(window.exportPath);
    file_ = path;
    surface_.history().setClean();
    status_.setStatusText(savedStatus(path));
    changed();
    return true;
}

std::optional<std::string> DesignFiles::exportTarget() const
{
    const std::string& kept = surface_.document().window().exportPath;
    if (!file_ || kept.empty())
        return std::nullopt;
    return exportedProgram(*file_, kept);
}

void DesignFiles::setExportTarget(const std::string& program)
{
    if (!file_)
        return;
    const std::string path = exportPathFor(*file_, program);
    // Setting the path it already has changes nothing and adds no unsaved mark.
    if (path == surface_.document().window().exportPath)
        return;
    putExportPath(path);
    // No step is recorded, so the clean state is made unreachable to show the design as unsaved.
    surface_.history().setCleanUnreachable();
    changed();
}

void DesignFiles::putExportPath(const std::string& path)
{
    // exportPath_ is set even when the document already holds the path, so the two stay equal.
    exportPath_ = path;
    DesignDocument& document = surface_.document();
    if (document.window().exportPath == path)
        return;
    WindowRecord window = document.window();
    window.exportPath = path;
    // The window change is made while this guard is alive, so it adds no history step.
    const DesignHistory::Unrecorded unrecorded(surface_.history());
    document.setWindow(std::move(window));
}

void DesignFiles::followHistory()
{
    const DesignHistory& history = surface_.history();
    // A history with nothing to undo or redo has just started: the design
    // was replaced, and its path is the one to keep.
    if (!history.canUndo() && !history.canRedo())
        exportPath_ = surface_.document().window().exportPath;
    else if (surface_.document().window().exportPath != exportPath_)
        putExportPath(exportPath_);
}

bool DesignFiles::mayClose()
{
    return setAside();
}

bool DesignFiles::restore(const DesignDocument& recovered, std::optional<std::string> file)
{
    if (!setAside())
        return false;
    replace(recovered, std::move(file), recoveredStatus);
    // replace clears the history, so unreachability is set after it. The second changed lets
    // listeners see the unsaved state.
    surface_.history().setCleanUnreachable();
    changed();
    return true;
}
