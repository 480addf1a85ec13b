#pragma once

#include "files/recovery_text.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Recovery copies of the design in a folder of the user's data, so that a
// crash or a kill loses at most the last second of work. Each running tool
// is a session with a name of its own: SESSION.lock, a QLockFile held for
// as long as the tool runs, and SESSION.quillform-recovery, its copy
// (recovery_text.h). A copy whose lock is not held by a living tool is
// stale: its tool ended without removing it.
//
// The copy follows the design within a second of a change: the first change
// after a write starts a timer, and further changes ride on it, so a user
// who never stops still gets a copy every second. When it fires, a snapshot
// of the records is taken here, on the interface thread (about a
// millisecond for 10,000 components); the text is made and written
// atomically on a thread of its own.
class RecoveryCopies {
public:
    // What the copy should be when the timer fires: the design as it stands,
    // nothing (the design holds nothing unsaved: the copy goes), or not yet
    // (the design is halfway through being replaced).
    enum class Wanted { Copy, Nothing, NotYet };
    using Want = std::function<Wanted()>;
    using Snapshot = std::function<RecoverySnapshot()>;

    static constexpr int delayMs = 1000;

    // Takes a session in the folder, which is made when missing. Without a
    // usable folder there is no session and nothing is ever written.
    RecoveryCopies(const QString& folder, Want want, Snapshot snapshot);
    // A normal end: waits for the writer and removes the copy and the lock.
    ~RecoveryCopies();
    RecoveryCopies(const RecoveryCopies&) = delete;
    RecoveryCopies& operator=(const RecoveryCopies&) = delete;

    bool active() const { return lock_ && lock_->isLocked(); }
    QString copyPath() const { return copyPath_; }

    // The design changed, or was saved: a copy within delayMs, or, with
    // nothing unsaved, no copy at once.
    void designChanged();

    // A stale copy, claimed by this session (its lock is held here) until
    // it is discarded, adopted or let go.
    struct Stale {
        QString copy;
        QDateTime written;
        std::unique_ptr<QLockFile> lock;
    };
    // Every stale copy in the folder, newest first. Copies of living tools,
    // this one's included, are never among them.
    std::vector<Stale> claimStaleCopies();
    // Deletes the copy and its lock.
    static void discard(Stale& stale);
    // Makes the stale copy this session's own (renamed over it, so that it
    // is never without a copy on disk) and drops the old lock.
    bool adopt(Stale& stale);
    // Reads a copy into the design and the file it holds: empty on
    // success, otherwise what is wrong, one line in Chinese.
    static std::string read(const QString& copy, DesignDocument& scratch, std::optional<std::string>& file);

private:
    void takeSnapshot();
    void writerLoop();

    QString folder_;
    QString copyPath_;
    std::unique_ptr<QLockFile> lock_;
    Want want_;
    Snapshot snapshot_;
    QTimer timer_;

    // The request the writer thread works on next: the newest wins.
    struct Request {
        std::optional<RecoverySnapshot> design;  // none: remove the copy
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Request> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

// The folder of recovery copies: the application's data folder and
// "recovery" in it.
QString recoveryFolder();
