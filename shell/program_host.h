#pragma once

#include "document/program_entry.h"

#include <memory>

class MainWindow;

// The program's life on Qt: the main window and the application's loop.
class QtProgramHost final : public ProgramHost {
public:
    QtProgramHost();
    ~QtProgramHost() override;

    void loadMainWindow(DesignDocument& document) override;
    void runMessageLoop() override;
    void releaseMainWindow() override;

private:
    std::unique_ptr<MainWindow> window_;
};
