#include "shell/recovery_copies.h"

#include "shell/atomic_save.h"

#include "files/design_file_loading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace {

const QString copySuffix = QStringLiteral(".quillform-recovery");
const QString lockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> heldLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Never by age: a tool may run for days. A lock is stale only when the
    // tool that took it is no longer running.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

}  // namespace

QString recoveryFolder()
{
    // Empty when the system gives no data folder (no home): then no copies,
    // rather than copies at the root of the file system.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}

RecoveryCopies::RecoveryCopies(const QString& folder, Want want, Snapshot snapshot)
    : folder_(folder), want_(std::move(want)), snapshot_(std::move(snapshot))
{
    timer_.setSingleShot(true);
    timer_.setInterval(delayMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { takeSnapshot(); });
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        std::cerr << "quillform: no recovery copies: "
                  << (folder_.isEmpty() ? std::string("the system gives no data folder")
                                        : "cannot make " + folder_.toStdString())
                  << "\n";
        return;
    }
    const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lock_ = heldLock(folder_ + QLatin1Char('/') + session + lockSuffix);
    if (!lock_) {
        std::cerr << "quillform: no recovery copies: cannot lock in " << folder_.toStdString() << "\n";
        return;
    }
    copyPath_ = folder_ + QLatin1Char('/') + session + copySuffix;
    writer_ = std::thread([this] { writerLoop(); });
}

RecoveryCopies::~RecoveryCopies()
{
    timer_.stop();
    if (writer_.joinable()) {
        {
            const std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        writer_.join();
    }
    if (!copyPath_.isEmpty())
        QFile::remove(copyPath_);
}

void RecoveryCopies::designChanged()
{
    if (!active())
        return;
    // Saved, or undone back to the saved design: the copy goes at once, so
    // that a tool ended right after saving leaves nothing to offer.
    if (want_() == Wanted::Nothing) {
        timer_.stop();
        takeSnapshot();
        return;
    }
    if (!timer_.isActive())
        timer_.start();
}

void RecoveryCopies::takeSnapshot()
{
    Request request;
    switch (want_()) {
    case Wanted::NotYet: timer_.start(); return;
    case Wanted::Nothing: break;
    case Wanted::Copy: request.design = snapshot_(); break;
    }
    {
        const std::lock_guard guard(mutex_);
        pending_ = std::move(request);
    }
    wake_.notify_one();
}

void RecoveryCopies::writerLoop()
{
    std::unique_lock guard(mutex_);
    bool warned = false;
    for (;;) {
        wake_.wait(guard, [this] { return pending_ || stopping_; });
        if (stopping_)
            return;
        Request request = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        guard.unlock();

        if (request.design) {
            const std::string problem = saveAtomically(copyPath_, recoveryText(*request.design));
            // Said once: the tool goes on, only without its safety net.
            if (!problem.empty() && !warned) {
                std::cerr << "quillform: the recovery copy " << copyPath_.toStdString()
                          << " could not be written: " << problem << "\n";
                warned = true;
            }
        } else {
            QFile::remove(copyPath_);
        }

        guard.lock();
        busy_ = false;
        if (!pending_)
            idle_.notify_all();
    }
}

std::vector<RecoveryCopies::Stale> RecoveryCopies::claimStaleCopies()
{
    std::vector<Stale> stale;
    if (!active())
        return stale;
    const QDir folder(folder_);
    const QStringList copies = folder.entryList({QLatin1Char('*') + copySuffix}, QDir::Files);
    for (const QString& name : copies) {
        const QString copy = folder.filePath(name);
        if (copy == copyPath_)
            continue;
        const QString session = name.chopped(copySuffix.size());
        std::unique_ptr<QLockFile> lock = heldLock(folder.filePath(session + lockSuffix));
        if (lock)
            stale.push_back({copy, QFileInfo(copy).lastModified(), std::move(lock)});
    }
    // Locks left without a copy (a tool killed before its first copy) are
    // taken away as they are met.
    for (const QString& name : folder.entryList({QLatin1Char('*') + lockSuffix}, QDir::Files)) {
        const QString session = name.chopped(lockSuffix.size());
        if (!folder.exists(session + copySuffix) && folder.filePath(name) != lock_->fileName())
            if (std::unique_ptr<QLockFile> lock = heldLock(folder.filePath(name)))
                lock->unlock();
    }
    std::sort(stale.begin(), stale.end(), [](const Stale& a, const Stale& b) { return a.written > b.written; });
    return stale;
}

void RecoveryCopies::discard(Stale& stale)
{
    QFile::remove(stale.copy);
    if (stale.lock)
        stale.lock->unlock();
}

bool RecoveryCopies::adopt(Stale& stale)
{
    if (!active())
        return false;
    {
        // The writer must not be halfway through a copy of its own.
        std::unique_lock guard(mutex_);
        idle_.wait(guard, [this] { return !pending_ && !busy_; });
        if (std::rename(QFile::encodeName(stale.copy).constData(), QFile::encodeName(copyPath_).constData()) != 0)
            return false;
    }
    if (stale.lock)
        stale.lock->unlock();
    return true;
}

std::string RecoveryCopies::read(const QString& copy, DesignDocument& scratch, std::optional<std::string>& file)
{
    const std::optional<FileFault> fault = loadRecoveryCopy(QFile::encodeName(copy).toStdString(), scratch, file);
    return fault ? chineseLine(*fault) : std::string();
}
