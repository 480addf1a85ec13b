#pragma once

#include "surface/design_surface.h"
#include "surface/file_prompts.h"

#include <functional>
#include <optional>
#include <string>

// The design as a file: new, open, save, save as, the question before
// changes not saved are set aside, and a design brought back from a
// recovery copy. A design is read whole into a scratch document and put in
// place of the current one only when it read without fault, so a bad file
// changes nothing; a failed write keeps the design unsaved.
class DesignFiles {
public:
    DesignFiles(DesignSurface& surface, FilePrompts& prompts, StatusRole& status);

    // The file the design was opened from or last saved to.
    const std::optional<std::string>& file() const { return file_; }
    // Changed since it was started, opened or saved.
    bool hasUnsavedChanges() const { return !surface_.history().isClean(); }
    std::string title() const;
    // The title's [*] shows only for a design with a file.
    bool showsUnsavedMark() const { return file_ && hasUnsavedChanges(); }

    // Each returns whether it went through; a refusal or a cancel leaves
    // design, file and history as they were. While a press on the design
    // window is held (a drag), nothing replaces the design.
    bool newDesign();
    bool open();
    // Opens a given file (the command line, a drop): read first, so a bad
    // file is told without asking about the current design.
    bool openFile(const std::string& path);
    // The same, but a file that does not exist yet, in a folder that does,
    // starts an empty design that 保存 writes there (the command line).
    bool openOrStartFile(const std::string& path);
    bool save();
    bool saveAs();
    // Whether the tool may close: asks about changes not saved.
    bool mayClose();
    // Puts a recovered design in place, with the file it had, unsaved: no
    // state the history reaches is a saved one. Asks about changes not
    // saved first, as opening a file does.
    bool restore(const DesignDocument& recovered, std::optional<std::string> file);

    // The program's file the design was last exported to, from the path its
    // file keeps; none for a design without a file or never exported.
    std::optional<std::string> exportTarget() const;
    // Keeps the program's file as the design's export target. No step of the
    // history, but the design is unsaved after it; a design without a file
    // keeps none (there is no folder to keep it relative to).
    void setExportTarget(const std::string& program);
    // Undo and redo put whole window records back, the export path of their
    // time with them; the target stays as last set. Called after every
    // change of the history.
    void followHistory();

    // Told after the file or the saved state may have changed.
    std::function<void()> onChanged;
    // Told after the design was replaced by another.
    std::function<void()> onReplaced;

private:
    // Asks about unsaved changes and saves when told to; false to stop.
    bool setAside();
    bool writeTo(const std::string& path);
    // Reads the file into scratch; tells the user and returns false on a fault.
    bool load(const std::string& path, DesignDocument& scratch);
    bool openFile(const std::string& path, bool startWhenMissing);
    // Makes the live design a copy of `from`, with the file it belongs to,
    // and says so in the status label.
    void replace(const DesignDocument& from, std::optional<std::string> file, std::string_view status);
    void changed();
    void putExportPath(const std::string& path);

    DesignSurface& surface_;
    FilePrompts& prompts_;
    StatusRole& status_;
    std::optional<std::string> file_;
    // The export path undo and redo do not change: the one last set, saved
    // to another folder, or read with the design.
    std::string exportPath_;
};

// The export path a design file keeps for a program's file: relative to the
// design file's folder, so that design and program can move together.
std::string exportPathFor(const std::string& designFile, const std::string& program);
// The program's file an export path kept in the design file points to.
std::string exportedProgram(const std::string& designFile, const std::string& exportPath);
// The export path for the design saved to another file, pointing to the
// same program's file.
std::string rebasedExportPath(const std::string& exportPath, const std::string& fromFile, const std::string& toFile);
