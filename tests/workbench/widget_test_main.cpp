// The main of the widget tests: one application, set up as the tool's own.

#include "shell/application_setup.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt gets no test options to read.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    prepareApplication(application);
    // On a real X server the tool's sizes derive from the screen, and the
    // expectations are for this one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && (!screen || screen->size() != QSize(1920, 1080))) {
        std::cerr << "run under xvfb-run -s \"-screen 0 1920x1080x24\" with QT_QPA_PLATFORM=xcb\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
