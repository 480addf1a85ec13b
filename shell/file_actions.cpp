// The design as a file, from the main window: 新建, 打开…, 保存 and 另存为…
// from the keyboard wherever the focus is, or from flat buttons at the
// right end of the page strip; the title with the file's name and the
// unsaved mark; the question before closing; dropped files; the recovery
// copies and the offer to bring one back.

#include "shell/main_window.h"

#include "document/design_file_loading.h"
#include "document/status_texts.h"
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
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

void MainWindow::keepRecoveryCopies(const QString& folder)
{
    recovery_.reset();
    recovery_ = std::make_unique<RecoveryCopies>(
        folder,
        [this] {
            if (fileDialogs_->opening())
                return RecoveryCopies::Wanted::NotYet;
            return files_->hasUnsavedChanges() ? RecoveryCopies::Wanted::Copy : RecoveryCopies::Wanted::Nothing;
        },
        [this] { return recoverySnapshot(document_, files_->file()); });
    recovery_->designChanged();
}

namespace {

// The recovery copy as the design and file it holds; empty on success.
std::string readRecoveryCopy(const QString& path, DesignDocument& scratch, std::optional<std::string>& file)
{
    QFile copy(path);
    if (!copy.open(QIODevice::ReadOnly))
        return copy.errorString().toStdString();
    if (static_cast<std::uint64_t>(copy.size()) > designFileSizeLimit + 4096)
        return "larger than a design file may be";
    const QByteArray bytes = copy.readAll();
    return readRecoveryText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), scratch, file);
}

enum class RecoveryAnswer { Restore, Discard };

RecoveryAnswer askToRestore(QWidget* parent, const std::optional<std::string>& file, const QDateTime& written)
{
    const QString when = written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString what = file ? QStringLiteral("设计“%1”（%2）的未保存更改")
                                    .arg(QFileInfo(pathText(*file)).fileName(), pathText(*file))
                              : QStringLiteral("一份未保存的设计");
    const QString text = QStringLiteral("Quillform 上次没有正常结束，%1留在了恢复副本里（写于 %2）。\n\n"
                                        "恢复：打开这份副本，继续编辑。\n丢弃：删除这份副本。")
                             .arg(what, when);
    QMessageBox box(QMessageBox::Question, fromUtf8(recoveryTitle), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore = box.addButton(QStringLiteral("恢复"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("丢弃"), QMessageBox::DestructiveRole);
    restore->setAccessibleName(restore->text());
    discard->setAccessibleName(discard->text());
    box.setDefaultButton(restore);
    // No escape: neither answer may be given by a stray key or by closing.
    box.exec();
    return box.clickedButton() == discard ? RecoveryAnswer::Discard : RecoveryAnswer::Restore;
}

}  // namespace

void MainWindow::offerRecoveredDesigns()
{
    if (!recovery_ || files_->hasUnsavedChanges())
        return;
    std::vector<RecoveryCopies::Stale> stale = recovery_->claimStaleCopies();
    for (RecoveryCopies::Stale& copy : stale) {
        const auto scratch = std::make_unique<DesignDocument>();
        std::optional<std::string> file;
        if (const std::string problem = readRecoveryCopy(copy.copy, *scratch, file); !problem.empty()) {
            // Kept aside for whoever wants to look, and never offered again.
            QFile::rename(copy.copy, copy.copy + QStringLiteral(".damaged"));
            fileDialogs_->tell(recoveryTitle, "恢复副本“" + pathBytes(copy.copy) + "”无法读取，已改名为 .damaged 留存：\n" +
                                                  problem);
            continue;
        }
        if (askToRestore(this, file, copy.written) == RecoveryAnswer::Discard) {
            RecoveryCopies::discard(copy);
            continue;
        }
        runFileAction([&] { files_->restore(*scratch, file); });
        recovery_->adopt(copy);
        // One design at a time: other copies wait for the next start.
        return;
    }
}
