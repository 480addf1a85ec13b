// The tool's entry: the command line, the application, the one design, the
// main window, and Qt's event loop until the main window is closed.

#include "app/command_line.h"
#include "document/design_document.h"
#include "shell/application_setup.h"
#include "shell/font_warm_up.h"
#include "shell/main_window.h"
#include "shell/recovery_copies.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Read before any display is opened: --help and --version need none.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine line = readCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fwrite(line.text.data(), 1, line.text.size(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Action::Refuse:
        std::fwrite(line.text.data(), 1, line.text.size(), stderr);
        return refusedCommandLineStatus;
    case CommandLine::Action::Start: break;
    }

    // Qt gets only a program name, so it parses no options of its own.
    int qtArgc = 1;
    char programName[] = "quillform";
    char* qtArgv[] = {programName, nullptr};
    FontWarmUp fonts;
    QApplication application(qtArgc, qtArgv);
    fonts.applicationReady();
    prepareApplication(application);

    DesignDocument document;
    MainWindow window(document);
    // Building the window has needed the fonts, so this does not wait.
    fonts.finish();
    window.keepRecoveryCopies(recoveryFolder());
    window.show();
    // Once the window shows: a message about a bad file (a missing one in a
    // folder that exists is a new design), or the offer of a
    // recovered design, then has it to stand on.
    QTimer::singleShot(0, &window, [&window, &line] {
        if (line.file)
            window.openOrStartFile(QFileInfo(QFile::decodeName(QByteArray::fromStdString(*line.file))).absoluteFilePath());
        window.offerRecoveredDesigns();
    });
    return QApplication::exec();
}
