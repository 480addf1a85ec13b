#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Loads the fonts' bookkeeping on a thread of its own while the main thread
// starts the application. The first text a program measures pays for
// fontconfig parsing every file of its configuration and for Qt listing
// every installed face in its font database, milliseconds on the way to the
// first window. Here fontconfig reads its configuration while the
// QApplication connects to the display, and Qt's database, which needs the
// QApplication, is filled while the main thread builds the first widgets.
// Qt then finds both ready and uses them as they are. Both may be used from
// any thread: should the main thread need them first, it does the work
// itself, or waits for the part the warm-up holds.
class FontWarmUp {
public:
    // Starts reading fontconfig's configuration.
    FontWarmUp();
    // Finishes.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The QApplication exists: Qt's font database may be filled.
    void applicationReady();

    // Waits until the warm-up is over. Without applicationReady() first, the
    // database is left to Qt. Call it before the QApplication goes.
    void finish();

private:
    enum class Next { Wait, FillDatabase, Stop };

    std::mutex mutex_;
    std::condition_variable told_;
    Next next_ = Next::Wait;
    std::thread thread_;

    void tell(Next next);
    void run();
};
