#pragma once

#include "shell/run_notices.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QProcess;
class QString;

// Where what the runs write is shown as it comes (the 运行输出 panel). A run
// is known by its number, counted from 1 for the tool's life.
class RunOutputView {
public:
    virtual ~RunOutputView() = default;
    // `what` says which program the run is.
    virtual void runStarted(int run, const QString& what) = 0;
    // Text the run wrote, decoded as it came: whole characters only.
    virtual void runWrote(int run, const QString& text, bool standardError) = 0;
    // How it ended: an exit code, killed, or it never started.
    virtual void runEnded(int run, const QString& how) = 0;
};

// The designed program run in python3, each run in a process of its own and
// as many at once as the user starts. Nothing waits for a run: what happens
// to it comes back through the report as the event loop learns of it.
//
// No run outlives the tool: this object's destruction kills the runs still
// open, and on Linux each run asks to be killed when the tool dies, which
// also covers a tool that is killed or crashes.
class ProgramRuns final : public QObject {
public:
    using Report = std::function<void(const RunNotice&)>;

    explicit ProgramRuns(Report report);
    ~ProgramRuns() override;

    // Looks python3 up on PATH now and hands it the program on its standard
    // input; no file is written. What it writes goes to the output view as
    // it comes; its standard error is also kept to tell the user why it
    // failed.
    void run(const std::string& program);
    // Runs a program's file as `python3 FILE` in the folder it lies in, as a
    // user would from a terminal there; otherwise as run does.
    void runFile(const QString& file);

    // The view that shows what every run writes from now on; none drops it.
    // It must outlive this object or be unset first.
    void setOutputView(RunOutputView* view) { view_ = view; }

    // The process ids of the runs that have started and not yet ended.
    std::vector<qint64> openProcessIds() const;

private:
    struct Run;

    void start(const std::string& program, const QString& file);
    void started(Run& run);
    void ended(Run& run, const RunNotice& notice);

    void wrote(Run& run, bool standardError);

    Report report_;
    RunOutputView* view_ = nullptr;
    int runsStarted_ = 0;
    std::vector<std::unique_ptr<Run>> runs_;
};
