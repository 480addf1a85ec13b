// The fonts' warm-up thread that the tool starts before its QApplication.

#include "shell/application_setup.h"
#include "shell/font_warm_up.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The application a warm-up waits for, as the tool makes it after starting one.
std::unique_ptr<QGuiApplication> makeApplication()
{
    static int argc = 1;
    static char name[] = "font_warm_up_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

// Runs first, while the program has no application yet: a warm-up that is
// never told of one reads fontconfig's configuration and ends, without
// asking Qt for anything.
TEST(FontWarmUp, EndsWithoutTouchingQtWhenNoApplicationCame)
{
    {
        FontWarmUp fonts;
    }
    EXPECT_EQ(QGuiApplication::instance(), nullptr);
}

TEST(FontWarmUp, FillsTheFontDatabaseOnceTheApplicationExists)
{
    FontWarmUp fonts;
    const auto application = makeApplication();
    fonts.applicationReady();
    fonts.finish();
    EXPECT_TRUE(QFontDatabase::families().contains(QString::fromUtf8(simplifiedChineseFace)));
}

TEST(FontWarmUp, FinishedBeforeAnyApplicationEndsAtOnce)
{
    FontWarmUp fonts;
    fonts.finish();
    fonts.applicationReady();
    fonts.finish();
    EXPECT_EQ(QGuiApplication::instance(), nullptr);
}

TEST(FontWarmUp, MayBeToldTwiceAndFinishedTwice)
{
    FontWarmUp fonts;
    const auto application = makeApplication();
    fonts.applicationReady();
    fonts.applicationReady();
    fonts.finish();
    fonts.finish();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}
