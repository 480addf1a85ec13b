/*
 * Queues the claimed stale copies and offers them one at a time on the bar. Each copy is read into
 * a scratch design before it is shown, so 恢复 only hands over a design that has already loaded. The
 * bar's two callbacks lead to restore() and discard(), and both move on through offerNext().
 * offerNext renames an unreadable copy aside and skips it. While offered_ holds anything, its
 * front is the copy on the bar and offeredDesign_ holds that copy's contents.
 */
#include "shell/recovery_offer.h"

#include "host/design_host.h"
#include "shell/file_dialogs.h"
#include "shell/recovery_bar.h"

#include <QFile>
#include <QFileInfo>

namespace {

// What the offer's tooltip says of a copy: whose design, written when.
QString copyDetails(const std::optional<std::string>& file, const QDateTime& written)
{
    const QString when = written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // With no file, the copy held a design that was never saved, so only the general wording is
    // used. With a file, both its file name and its full path go into the text.
    const QString what = file ? QStringLiteral("设计“%1”（%2）的未保存更改")
                                    .arg(QFileInfo(pathText(*file)).fileName(), pathText(*file))
                              : QStringLiteral("一份未保存的设计");
    return QStringLiteral("Quillform 上次没有正常结束，%1留在了恢复副本里（写于 %2）。\n"
                          "恢复：打开这份副本，继续编辑。\n丢弃：删除这份副本。")
        .arg(what, when);
}

}  // namespace

RecoveryOffer::RecoveryOffer(RecoveryBar& bar, StatusRole& status, Restore restore, Adopt adopt)
    : bar_(bar), status_(status), restore_(std::move(restore)), adopt_(std::move(adopt))
{
    bar_.onRestore = [this] { this->restore(); };
    bar_.onDiscard = [this] { discard(); };
}

RecoveryOffer::~RecoveryOffer()
{
    // The bar keeps lambdas that capture this. Clearing them stops a later click from reaching an
    // offer that no longer exists.
    bar_.onRestore = nullptr;
    bar_.onDiscard = nullptr;
}

void RecoveryOffer::offer(std::vector<RecoveryCopies::Stale> copies)
{
    // New copies go after any already queued, so the copy on the bar stays at the front. offerNext
    // then reads the front copy again into a fresh design.
    for (RecoveryCopies::Stale& copy : copies)
        offered_.push_back(std::move(copy));
    offerNext();
}

void RecoveryOffer::offerNext()
{
    while (!offered_.empty()) {
        RecoveryCopies::Stale& copy = offered_.front();
        // Each attempt gets a fresh design, so nothing from a copy that failed partway through
        // reading carries into the next one.
        offeredDesign_ = std::make_unique<DesignDocument>();
        offeredFile_.reset();
        if (const std::string problem = RecoveryCopies::read(copy.copy, *offeredDesign_, offeredFile_); !problem.empty()) {
            // Kept aside for whoever wants to look, and never offered again.
            QFile::rename(copy.copy, copy.copy + QStringLiteral(".damaged"));
            status_.setStatusText(" 恢复副本“" + pathBytes(copy.copy) + "”无法读取，已改名为 .damaged 留存：" + problem);
            offered_.erase(offered_.begin());
            continue;
        }
        bar_.offer(copyDetails(offeredFile_, copy.written));
        return;
    }
    // Nothing is left to offer, so the scratch design is freed and the bar hidden.
    offeredDesign_.reset();
    bar_.hide();
}

void RecoveryOffer::restore()
{
    if (offered_.empty() || !offeredDesign_)
        return;
    if (!restore_(*offeredDesign_, offeredFile_))
        return;  // the question about the current design was cancelled: the offer stays
    // Adopt makes the front copy this session's own. Clearing offered_ then destroys the other
    // Stale entries, and their QLockFiles unlock as they go, so a later start can claim those
    // copies.
    adopt_(offered_.front());
    offered_.clear();
    offerNext();
}

void RecoveryOffer::discard()
{
    if (offered_.empty())
        return;
    // The copy is deleted while its Stale entry, and so its lock, is still held. Only then is the
    // entry erased.
    RecoveryCopies::discard(offered_.front());
    offered_.erase(offered_.begin());
    offerNext();
}
