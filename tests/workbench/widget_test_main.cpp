// The main of the widget tests: one application, set up as the tool's own.

#include "shell/application_setup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt gets no test options to read.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    prepareApplication(application);
    return RUN_ALL_TESTS();
}
