#pragma once

struct DesignDocument;

// The toolkit's side of the program's life: the main window and the loop.
class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    // Creates and shows the main window; its "created" handler runs the
    // start-up sequence on this document.
    virtual void loadMainWindow(DesignDocument& document) = 0;
    // Runs until the main window is closed.
    virtual void runMessageLoop() = 0;
    // The exit hook: releases the main window and all it holds.
    virtual void releaseMainWindow() = 0;
};

// The tool's life: one DesignDocument, the main window, the message loop,
// then everything released. Reads no argument, setting or file; returns 0.
int runProgram(ProgramHost& host);
