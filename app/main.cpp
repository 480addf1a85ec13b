// The tool's entry: the application, the Qt side of the program's life, and
// the entry that runs it.

#include "document/program_entry.h"
#include "shell/application_setup.h"
#include "shell/program_host.h"

#include <QApplication>

int main()
{
    // The tool reads no command line; Qt gets only a program name, so it
    // parses no options either.
    int argc = 1;
    char programName[] = "quillform";
    char* argv[] = {programName, nullptr};
    QApplication application(argc, argv);
    prepareApplication(application);

    QtProgramHost host;
    return runProgram(host);
}
