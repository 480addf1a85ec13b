#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class DesignDocument;
class DesignFileDrops;
class DesignFiles;
class DesignSurface;
class FileDialogs;
class RecentDesigns;
class QString;
class QWidget;
class StatusRole;
class StripEnd;

// The design as a file, from the main window: 新建, 打开…, 保存 and 另存为…
// from the keyboard wherever the focus is, or from flat buttons at the
// right end of the page strip; a file dropped on the window; the question
// before the window closes; and the title with the file's name and the
// unsaved mark. A value still being typed into the sheet is committed
// before the design is saved or set aside.
class FileActions final : public QObject {
public:
    FileActions(QWidget& window, DesignSurface& surface, StatusRole& status, StripEnd& strip,
                std::function<void()> commitTypedValue);
    ~FileActions() override;

    DesignFiles& files() { return *files_; }
    FileDialogs& dialogs() { return *dialogs_; }
    // 最近的设计, the drop-down of 打开….
    RecentDesigns& recentDesigns() { return *recent_; }

    // Opens the design in a file, as the command line or a drop asks: a bad
    // file is told and changes nothing; unsaved changes are asked about.
    bool openFile(const QString& path);
    // The same for the command line: a file that does not exist yet, in a
    // folder that does, starts an empty design that 保存 writes there.
    bool openOrStartFile(const QString& path);
    // Puts a recovered design in place, asking about unsaved changes first;
    // false when the user kept the current design.
    bool restore(const DesignDocument& design, const std::optional<std::string>& file);
    // Asks about unsaved changes before the window closes; false to keep it
    // open (取消, or a save that failed or was cancelled).
    bool mayClose();

    // The title and its unsaved mark follow the file and the history.
    void showFileState();
    // Told once the title shows the file and its saved state.
    std::function<void()> onFileStateShown;

private:
    // One action at a time: a dialog of the last one may still be open, and
    // its event loop runs this one's shortcut.
    void runFileAction(const std::function<void()>& action);
    // A design opened or saved goes first among the recent ones, and the
    // file dialogs start in its folder from now on.
    void fileUsed();

    QWidget& window_;
    std::function<void()> commitTypedValue_;
    std::unique_ptr<FileDialogs> dialogs_;
    std::unique_ptr<DesignFiles> files_;
    std::unique_ptr<DesignFileDrops> drops_;
    std::unique_ptr<RecentDesigns> recent_;
    bool inFileAction_ = false;
    // Putting in place a design whose file it was neither opened from nor
    // saved to (recovered, or new for a file not there yet).
    bool notUsingFile_ = false;
};
