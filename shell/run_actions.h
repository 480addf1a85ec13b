#pragma once

#include <QObject>

#include <functional>
#include <memory>

class DesignDocument;
class ProgramRuns;
class QWidget;
class StatusRole;
class StripEnd;
struct RunNotice;

// Running the designed program from the main window: F5 wherever the focus
// is, or the 运行 button at the right end of the page strip. A value still
// being typed into the sheet is committed first; a design with a name
// Python cannot use runs nothing. What a run ends with is told in the
// status label and, for a fault, a message box that waits for no one.
class RunActions final : public QObject {
public:
    RunActions(QWidget& window, const DesignDocument& document, StatusRole& status, StripEnd& strip,
               std::function<void()> commitTypedValue);
    ~RunActions() override;

    // Runs the program the code page would show, in python3.
    void run();
    ProgramRuns& runs() { return *runs_; }

private:
    void showNotice(const RunNotice& notice);

    QWidget& window_;
    const DesignDocument& document_;
    StatusRole& status_;
    std::function<void()> commitTypedValue_;
    std::unique_ptr<ProgramRuns> runs_;
};
