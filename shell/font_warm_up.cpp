/*
 * A worker thread runs FcInit at once and then waits on told_ for the one command tell() lets
 * through. If that command is FillDatabase, it fills Qt's font list with
 * QFontDatabase::families(), and then it ends.
 */
#include "shell/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : thread_([this] { run(); }) {}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::applicationReady()
{
    tell(Next::FillDatabase);
}

void FontWarmUp::finish()
{
    tell(Next::Stop);
    if (thread_.joinable())
        thread_.join();
}

void FontWarmUp::tell(Next next)
{
    {
        const std::lock_guard lock(mutex_);
        // Only the first command counts, so finish() after applicationReady() cannot cancel the
        // fill, and join waits for it.
        if (next_ != Next::Wait)
            return;
        next_ = next;
    }
    told_.notify_one();
}

void FontWarmUp::run()
{
    FcInit();
    std::unique_lock lock(mutex_);
    told_.wait(lock, [this] { return next_ != Next::Wait; });
    const bool fill = next_ == Next::FillDatabase;
    lock.unlock();
    if (fill)
        QFontDatabase::families();
}
