/*
 * Hands text blocks from the producer to a writer thread through one pending slot, guarded by
 * mutex_ and changed_. take waits until the slot is empty, moves the block in, and returns the
 * storage of the block written before. The thread writes outside the lock. finish sets closing_ so
 * the thread drains the last pending block and exits, then joins it. If the thread could not be
 * started, every call goes to direct_.
 */
#include "tools/background_writer.h"

#include <utility>

namespace {

constexpr std::size_t blockBytes = 1024 * 1024;

}  // namespace

BackgroundWriter::BackgroundWriter(std::FILE* file) : file_(file), direct_(file)
{
    threaded_ = pthread_create(&thread_, nullptr, &BackgroundWriter::run, this) == 0;
}

BackgroundWriter::~BackgroundWriter() { finish(); }

void* BackgroundWriter::run(void* writer)
{
    static_cast<BackgroundWriter*>(writer)->writeAll();
    return nullptr;
}

void BackgroundWriter::writeAll()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return hasPending_ || closing_; });
        // A wake on closing_ with a block still pending writes that block first; the loop ends
        // only when closing and nothing is pending.
        if (!hasPending_)
            return;
        std::string writing = std::move(pending_);
        const bool skip = failed_;
        lock.unlock();
        // After a failed write nothing more is written.
        const bool ok = skip || std::fwrite(writing.data(), 1, writing.size(), file_) == writing.size();
        writing.clear();
        lock.lock();
        // A failure is sticky: once set, failed_ is never cleared.
        failed_ = failed_ || !ok;
        spare_ = std::move(writing);
        hasPending_ = false;
        changed_.notify_all();
    }
}

bool BackgroundWriter::take(std::string& block)
{
    if (!threaded_)
        return direct_.take(block);
    std::unique_lock lock(mutex_);
    // Waits while a block is pending, so at most one block waits behind the one being written.
    changed_.wait(lock, [this] { return !hasPending_; });
    pending_ = std::move(block);
    hasPending_ = true;
    block = std::move(spare_);
    block.clear();
    // Larger blocks than the text's own: fewer hand-overs and writes.
    block.reserve(blockBytes);
    changed_.notify_all();
    // Reports only the failures seen so far; a failure writing this block shows in a later take or
    // in finish.
    return !failed_;
}

bool BackgroundWriter::finish()
{
    if (!threaded_)
        return direct_.finish();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    pthread_join(thread_, nullptr);
    // Clearing threaded_ sends the destructor's later finish to direct_, so the thread is not
    // joined twice.
    threaded_ = false;
    // Later blocks, if any, are written at once.
    return !failed_ && direct_.finish();
}
