#pragma once

#include "codegen/code_text.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <pthread.h>
#include <string>

// Writes the blocks of a streaming text to a file on a thread of its own,
// so that copying them into a pipe overlaps with generating the next ones.
// One block waits at most while another is written; taking a block hands
// back the storage of the one written before. Without a thread (none could
// be started) every block is written at once, as FileBlockSink does.
class BackgroundWriter final : public BlockSink {
public:
    explicit BackgroundWriter(std::FILE* file);
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    bool take(std::string& block) override;
    bool finish() override;

private:
    static void* run(void* writer);
    void writeAll();

    std::FILE* file_;
    FileBlockSink direct_;
    pthread_t thread_{};
    bool threaded_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string pending_;  // taken, not yet written
    bool hasPending_ = false;
    std::string spare_;  // written, its storage to hand back
    bool closing_ = false;
    bool failed_ = false;
};
