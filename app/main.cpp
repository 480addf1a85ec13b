// The tool's entry: the application, the one design, the main window, and
// Qt's event loop until the main window is closed.

#include "document/design_document.h"
#include "shell/application_setup.h"
#include "shell/font_warm_up.h"
#include "shell/main_window.h"

#include <QApplication>

int main()
{
    // Qt gets only a program name, so it parses no options of its own.
    int argc = 1;
    char programName[] = "quillform";
    char* argv[] = {programName, nullptr};
    FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.applicationReady();
    prepareApplication(application);

    DesignDocument document;
    MainWindow window(document);
    // Building the window has needed the fonts, so this does not wait.
    fonts.finish();
    window.show();
    return QApplication::exec();
}
