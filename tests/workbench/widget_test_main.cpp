// The main of the widget tests: one application, set up as the tool's own.

#include "shell/application_setup.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The user's own settings (the grid's preference) are never read or
    // written: every window here, and every tool the tests start, keeps
    // them in a folder of the run's own.
    QTemporaryDir settings;
    if (!settings.isValid()) {
        std::cerr << "no folder for the settings\n";
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // Qt gets no test options to read.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    prepareApplication(application);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // On a real X server the tool's sizes derive from the screen, and the
    // expectations are for this one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && (!screen || screen->size() != QSize(1920, 1080))) {
        std::cerr << "run under xvfb-run -s \"-screen 0 1920x1080x24\" with QT_QPA_PLATFORM=xcb\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
