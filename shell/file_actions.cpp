// The design as a file, from the main window: 新建, 打开…, 保存 and 另存为…
// from the keyboard wherever the focus is, or from flat buttons at the
// right end of the page strip; the title with the file's name and the
// unsaved mark; the question before closing; dropped files.

#include "shell/main_window.h"

#include "properties/status_texts.h"
#include "host/qt_design_host.h"
#include "shell/design_file_drops.h"
#include "shell/file_dialogs.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/recovery_copies.h"
#include "surface/design_files.h"
#include "surface/file_texts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QTableWidget>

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

void MainWindow::buildFileControls()
{
    fileDialogs_ = std::make_unique<FileDialogs>(this);
    files_ = std::make_unique<DesignFiles>(*surface_, *fileDialogs_, host_->roles().status);
    files_->onChanged = [this] { showFileState(); };
    files_->onReplaced = [this] {
        if (page_ == Page::Code)
            switchPage(Page::Code);
        else
            showStatus(defaultHint);
    };

    const FileControl controls[] = {
        {"新建", "新建按钮", QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl+N"},
        {"打开…", "打开按钮", QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"},
        {"保存", "保存按钮", QKeySequence(Qt::CTRL | Qt::Key_S), "Ctrl+S"},
        {"另存为…", "另存为按钮", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), "Ctrl+Shift+S"},
    };
    const std::function<void()> deeds[] = {
        [this] { runFileAction([this] { files_->newDesign(); }); },
        [this] { runFileAction([this] { files_->open(); }); },
        [this] { runFileAction([this] { files_->save(); }); },
        [this] { runFileAction([this] { files_->saveAs(); }); },
    };
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const QString text = QString::fromUtf8(controls[i].text);
        auto* button = new PageButton(text, this);
        button->setObjectName(QString::fromUtf8(controls[i].objectName));
        button->setAccessibleName(text);
        button->setToolTip(text + QStringLiteral(" (") + QString::fromUtf8(controls[i].keysText) + QLatin1Char(')'));
        button->setColours(otherButtonColours());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(fileButtonWidth, button->sizeHint().height());
        stripEnd_.add(button);
        QObject::connect(button, &QAbstractButton::clicked, this, deeds[i]);

        // A window shortcut: taken before a focused design control could
        // read the key as one that deletes it.
        auto* action = new QAction(text, this);
        action->setShortcut(controls[i].keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        QObject::connect(action, &QAction::triggered, this, deeds[i]);
    }
    stripEnd_.place(width());

    new DesignFileDrops(this, [this](const QString& path) { openFile(path); });
}

void MainWindow::commitTypedValue()
{
    // A value still being typed into the sheet belongs to the design:
    // taking the focus from the cell's editor commits it.
    if (QWidget* focused = QApplication::focusWidget(); focused && focused != sheet && sheet->isAncestorOf(focused))
        sheet->setFocus();
}

void MainWindow::runFileAction(const std::function<void()>& action)
{
    // A dialog of the last action is still open (its event loop runs this
    // one's shortcut): one at a time.
    if (inFileAction_)
        return;
    inFileAction_ = true;
    commitTypedValue();
    action();
    inFileAction_ = false;
}

bool MainWindow::openFile(const QString& path)
{
    bool opened = false;
    runFileAction([&] { opened = files_->openFile(pathBytes(path)); });
    return opened;
}

void MainWindow::showFileState()
{
    // The mark goes first: a title without [*] may not carry one.
    setWindowModified(false);
    setWindowTitle(QString::fromStdString(files_->title()));
    setWindowModified(files_->showsUnsavedMark());
    if (recovery_)
        recovery_->designChanged();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    runFileAction([&] { mayClose = files_->mayClose(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}
