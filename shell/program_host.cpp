/*
 * Owns the main window from loadMainWindow until releaseMainWindow, and runs Qt's application
 * event loop in between.
 */
#include "shell/program_host.h"

#include "shell/main_window.h"

#include <QApplication>

QtProgramHost::QtProgramHost() = default;

QtProgramHost::~QtProgramHost() = default;

void QtProgramHost::loadMainWindow(DesignDocument& document)
{
    window_ = std::make_unique<MainWindow>(document);
    window_->show();
}

void QtProgramHost::runMessageLoop()
{
    QApplication::exec();
}

void QtProgramHost::releaseMainWindow()
{
    window_.reset();
}
