// Recovery copies from the main window: kept from start to a normal end,
// and the copies of tools that ended otherwise offered back at start.

#include "shell/main_window.h"

#include "document/design_file_loading.h"
#include "shell/file_dialogs.h"
#include "shell/recovery_copies.h"
#include "surface/design_files.h"
#include "surface/file_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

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
