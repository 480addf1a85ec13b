#include "shell/program_runs.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {

// A program that keeps failing in its handlers could write without end; the
// user is shown the last lines only.
constexpr std::size_t keptErrorBytes = 64 * 1024;

void keepTail(std::string& text)
{
    if (text.size() <= 2 * keptErrorBytes)
        return;
    text.erase(0, text.size() - keptErrorBytes);
    // Start on a whole line, and so on a whole character.
    const std::size_t lineStart = text.find('\n');
    text.erase(0, lineStart == std::string::npos ? 0 : lineStart + 1);
}

#ifdef Q_OS_LINUX
void dieWithTool(QProcess& process)
{
    const pid_t tool = getpid();
    // Runs in the child between fork and exec: only async-signal-safe calls.
    process.setChildProcessModifier([tool] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The tool may have died before the request was made; then no
        // signal will come.
        if (getppid() != tool)
            _exit(1);
    });
}
#else
void dieWithTool(QProcess&) {}
#endif

}  // namespace

struct ProgramRuns::Run {
    QProcess* process = nullptr;  // a child of the ProgramRuns
    std::string program;          // until the process has started
    std::string errorOutput;
    bool open = false;
};

ProgramRuns::ProgramRuns(Report report) : report_(std::move(report)) {}

ProgramRuns::~ProgramRuns()
{
    for (const std::unique_ptr<Run>& run : runs_) {
        QObject::disconnect(run->process, nullptr, this, nullptr);
        run->process->kill();
        // Only reaps: a killed process ends at once.
        run->process->waitForFinished(1000);
    }
}

void ProgramRuns::run(const std::string& program)
{
    start(program, {});
}

void ProgramRuns::runFile(const QString& file)
{
    start({}, file);
}

// A program on standard input, or a file when one is given.
void ProgramRuns::start(const std::string& program, const QString& file)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        report_(pythonMissingNotice());
        return;
    }

    auto owned = std::make_unique<Run>();
    Run& run = *owned;
    run.program = program;
    run.process = new QProcess(this);
    QProcess& process = *run.process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tracebacks are read as UTF-8 whatever the locale, and they name
    // Chinese identifiers.
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
    dieWithTool(process);

    QObject::connect(&process, &QProcess::started, this, [this, &run] { started(run); });
    QObject::connect(&process, &QProcess::readyReadStandardError, this, [&run] {
        run.errorOutput += run.process->readAllStandardError().toStdString();
        keepTail(run.errorOutput);
    });
    QObject::connect(&process, &QProcess::finished, this, [this, &run](int exitCode, QProcess::ExitStatus status) {
        run.errorOutput += run.process->readAllStandardError().toStdString();
        const RunEnd end{status == QProcess::CrashExit, exitCode, run.errorOutput};
        ended(run, runEndNotice(end));
    });
    QObject::connect(&process, &QProcess::errorOccurred, this, [this, &run](QProcess::ProcessError error) {
        // Every other error ends in finished.
        if (error == QProcess::FailedToStart)
            ended(run, startFailedNotice(run.process->errorString().toStdString()));
    });

    runs_.push_back(std::move(owned));
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        process.setWorkingDirectory(info.absolutePath());
        process.start(python, {info.fileName()});
        return;
    }
    // "-": the program comes on standard input.
    process.start(python, {QStringLiteral("-")});
}

std::vector<qint64> ProgramRuns::openProcessIds() const
{
    std::vector<qint64> ids;
    for (const std::unique_ptr<Run>& run : runs_)
        if (run->open)
            ids.push_back(run->process->processId());
    return ids;
}

void ProgramRuns::started(Run& run)
{
    run.open = true;
    run.process->write(run.program.data(), static_cast<qint64>(run.program.size()));
    // Python reads to the end before it runs anything.
    run.process->closeWriteChannel();
    std::string().swap(run.program);
    report_(runStartedNotice());
}

void ProgramRuns::ended(Run& run, const RunNotice& notice)
{
    const auto at = std::find_if(runs_.begin(), runs_.end(), [&run](const auto& r) { return r.get() == &run; });
    if (at == runs_.end())
        return;
    // Still inside one of its signals, which must not reach the run again.
    QObject::disconnect(run.process, nullptr, this, nullptr);
    run.process->deleteLater();
    runs_.erase(at);
    report_(notice);
}
