/*
 * Owns the file dialogs and DesignFiles and wires 新建, 打开…, 保存 and 另存为… to both strip buttons and
 * window shortcuts, with recent designs on the 打开… button and file drops on the window. Every file
 * operation runs through runFileAction, which refuses to start one inside another and commits the
 * typed value first. DesignFiles reports each change through onChanged: a file actually used goes
 * into the recent list and the dialogs' folder, and then the title and unsaved mark are refreshed.
 * notUsingFile_ is raised around restoring and starting a not-yet-existing file so that those do
 * not count as use.
 */
#include "shell/file_actions.h"

#include "shell/design_file_drops.h"
#include "shell/file_dialogs.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/recent_designs.h"
#include "shell/strip_end.h"
#include "surface/design_files.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace {

// Narrower than the page buttons, so that the strip's right end still
// clears 关于 at the smallest window.
constexpr int fileButtonWidth = 64;

struct FileControl {
    const char* text;
    const char* objectName;
    QKeySequence keys;
    const char* keysText;
};

}  // namespace

FileActions::FileActions(QWidget& window, DesignSurface& surface, StatusRole& status, StripEnd& strip,
                         std::function<void()> commitTypedValue)
    : window_(window),
      commitTypedValue_(std::move(commitTypedValue)),
      dialogs_(std::make_unique<FileDialogs>(&window)),
      files_(std::make_unique<DesignFiles>(surface, *dialogs_, status))
{
    // Set before any button or shortcut exists, so no change from DesignFiles goes unshown.
    files_->onChanged = [this] {
        fileUsed();
        showFileState();
    };

    const FileControl controls[] = {
        {"新建", "新建按钮", QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl+N"},
        {"打开…", "打开按钮", QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"},
        {"保存", "保存按钮", QKeySequence(Qt::CTRL | Qt::Key_S), "Ctrl+S"},
        {"另存为…", "另存为按钮", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Ctrl+Shift+S"},
    };
    // Matched to controls by index: the fourth handler belongs to the fourth control.
    const std::function<void()> handlers[] = {
        [this] { runFileAction([this] { files_->newDesign(); }); },
        [this] { runFileAction([this] { files_->open(); }); },
        [this] { runFileAction([this] { files_->save(); }); },
        [this] { runFileAction([this] { files_->saveAs(); }); },
    };
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const QString text = QString::fromUtf8(controls[i].text);
        auto* button = new PageButton(text, &window);
        button->setObjectName(QString::fromUtf8(controls[i].objectName));
        button->setAccessibleName(text);
        button->setToolTip(text + QStringLiteral(" (") + QString::fromUtf8(controls[i].keysText) + QLatin1Char(')'));
        button->setColours(otherButtonColours());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(fileButtonWidth, button->sizeHint().height());
        strip.add(button);
        connect(button, &QAbstractButton::clicked, this, handlers[i]);

        // A window shortcut: taken before a focused design control could
        // read the key as one that deletes it.
        auto* action = new QAction(text, &window);
        action->setShortcut(controls[i].keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        connect(action, &QAction::triggered, this, handlers[i]);

        // Index 1 is 打开…, whose button gets the recent-designs drop-down; recent_ is therefore set
        // before fileUsed can use it.
        if (i == 1)
            recent_ = std::make_unique<RecentDesigns>(
                *button, [this](const QString& path) { openFile(path); },
                [this](const QString& message) {
                    const std::string text = message.toStdString();
                    // The message goes to the dialogs as UTF-8 under the recent-designs title.
                    dialogs_->tell(recentDesignsTitle, text);
                });
    }

    drops_ = std::make_unique<DesignFileDrops>(&window, [this](const QString& path) { openFile(path); });
}

FileActions::~FileActions() = default;

void FileActions::runFileAction(const std::function<void()>& action)
{
    // A nested request is dropped, not queued: a shortcut pressed while an earlier action's dialog
    // is open does nothing.
    if (inFileAction_)
        return;
    inFileAction_ = true;
    commitTypedValue_();
    action();
    inFileAction_ = false;
}

bool FileActions::openFile(const QString& path)
{
    bool opened = false;
    // A request dropped because another action is running returns false, the same as a failed
    // open.
    runFileAction([&] { opened = files_->openFile(pathBytes(path)); });
    return opened;
}

bool FileActions::openOrStartFile(const QString& path)
{
    bool opened = false;
    runFileAction([&] {
        // Only a design that was there is opened from its file.
        notUsingFile_ = !QFileInfo::exists(path);
        opened = files_->openOrStartFile(pathBytes(path));
        notUsingFile_ = false;
    });
    return opened;
}

bool FileActions::restore(const DesignDocument& design, const std::optional<std::string>& file)
{
    bool restored = false;
    runFileAction([&] {
        notUsingFile_ = true;
        restored = files_->restore(design, file);
        notUsingFile_ = false;
    });
    return restored;
}

void FileActions::fileUsed()
{
    const std::optional<std::string>& file = files_->file();
    // Nothing is recorded for a design taken without its file, one with no file, or one with
    // unsaved changes, so only files opened or saved cleanly enter the recent list.
    if (notUsingFile_ || !file || files_->hasUnsavedChanges())
        return;
    const QString path = pathText(*file);
    recent_->remember(path);
    dialogs_->useFolderOf(path);
}

bool FileActions::mayClose()
{
    bool mayClose = false;
    runFileAction([&] { mayClose = files_->mayClose(); });
    return mayClose;
}

void FileActions::showFileState()
{
    // The mark goes first: a title without [*] may not carry one.
    window_.setWindowModified(false);
    window_.setWindowTitle(QString::fromStdString(files_->title()));
    // The mark follows DesignFiles' own rule, which may differ from hasUnsavedChanges.
    window_.setWindowModified(files_->showsUnsavedMark());
    // Called after the title is set, so a listener sees the new title and mark.
    if (onFileStateShown)
        onFileStateShown();
}
