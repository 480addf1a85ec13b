#include "document/program_entry.h"

#include "document/design_document.h"

int runProgram(ProgramHost& host)
{
    DesignDocument document;
    host.loadMainWindow(document);
    host.runMessageLoop();
    // The window refers to the document, so it goes first. Nothing is saved.
    host.releaseMainWindow();
    return 0;
}
