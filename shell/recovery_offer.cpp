// Recovery copies from the main window: kept from start to a normal end,
// and the copies of tools that ended otherwise offered back at start.

#include "shell/main_window.h"

#include "shell/file_dialogs.h"
#include "shell/recovery_bar.h"
#include "shell/recovery_copies.h"
#include "surface/design_files.h"
#include "surface/file_texts.h"

#include <QFile>
#include <QFileInfo>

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

// What the offer's tooltip says of a copy: whose design, written when.
QString copyDetails(const std::optional<std::string>& file, const QDateTime& written)
{
    const QString when = written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString what = file ? QStringLiteral("设计“%1”（%2）的未保存更改")
                                    .arg(QFileInfo(pathText(*file)).fileName(), pathText(*file))
                              : QStringLiteral("一份未保存的设计");
    return QStringLiteral("Quillform 上次没有正常结束，%1留在了恢复副本里（写于 %2）。\n"
                          "恢复：打开这份副本，继续编辑。\n丢弃：删除这份副本。")
        .arg(what, when);
}

}  // namespace

void MainWindow::offerRecoveredDesigns()
{
    if (!recovery_)
        return;
    for (RecoveryCopies::Stale& copy : recovery_->claimStaleCopies())
        offered_.push_back(std::move(copy));
    offerNextRecoveredDesign();
}

void MainWindow::offerNextRecoveredDesign()
{
    while (!offered_.empty()) {
        RecoveryCopies::Stale& copy = offered_.front();
        offeredDesign_ = std::make_unique<DesignDocument>();
        offeredFile_.reset();
        if (const std::string problem = RecoveryCopies::read(copy.copy, *offeredDesign_, offeredFile_); !problem.empty()) {
            // Kept aside for whoever wants to look, and never offered again.
            QFile::rename(copy.copy, copy.copy + QStringLiteral(".damaged"));
            showStatus(" 恢复副本“" + pathBytes(copy.copy) + "”无法读取，已改名为 .damaged 留存：" + problem);
            offered_.erase(offered_.begin());
            continue;
        }
        recoveryBar_->offer(copyDetails(offeredFile_, copy.written));
        return;
    }
    offeredDesign_.reset();
    recoveryBar_->hide();
}

void MainWindow::restoreOfferedDesign()
{
    if (offered_.empty() || !offeredDesign_)
        return;
    bool restored = false;
    runFileAction([&] { restored = files_->restore(*offeredDesign_, offeredFile_); });
    if (!restored)
        return;  // the question about the current design was cancelled: the offer stays
    recovery_->adopt(offered_.front());
    // One design at a time: the other copies are let go and offered at the next start.
    offered_.clear();
    offerNextRecoveredDesign();
}

void MainWindow::discardOfferedDesign()
{
    if (offered_.empty())
        return;
    RecoveryCopies::discard(offered_.front());
    offered_.erase(offered_.begin());
    offerNextRecoveredDesign();
}
