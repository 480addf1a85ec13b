#include "shell/program_runs.h"

#include "shell/run_output_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringDecoder>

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

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

struct ProgramRuns::Run {
    QProcess* process = nullptr;  // a child of the ProgramRuns
    std::string program;          // until the process has started
    std::string errorOutput;
    bool open = false;
    int number = 0;
    QString what;  // which program, for the output view
    // A character may come split across two reads: each channel keeps the
    // bytes of one it has not seen whole.
    QStringDecoder outputText{QStringDecoder::Utf8};
    QStringDecoder errorText{QStringDecoder::Utf8};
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
    run.number = ++runsStarted_;
    run.what = fromUtf8(designProgramRun);
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        run.what = fromUtf8(pythonWords) + info.fileName() + fromUtf8(exportedRunWords) +
                   QDir::toNativeSeparators(info.absolutePath());
    }
    run.process = new QProcess(this);
    QProcess& process = *run.process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Tracebacks are read as UTF-8 whatever the locale, and they name
    // Chinese identifiers.
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    // A pipe would otherwise hold a handler's prints until the program ends.
    environment.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    dieWithTool(process);

    QObject::connect(&process, &QProcess::started, this, [this, &run] { started(run); });
    QObject::connect(&process, &QProcess::readyReadStandardOutput, this, [this, &run] { wrote(run, false); });
    QObject::connect(&process, &QProcess::readyReadStandardError, this, [this, &run] { wrote(run, true); });
    QObject::connect(&process, &QProcess::finished, this, [this, &run](int exitCode, QProcess::ExitStatus status) {
        wrote(run, false);
        wrote(run, true);
        const bool killed = status == QProcess::CrashExit;
        if (view_)
            view_->runEnded(run.number, killed ? fromUtf8(killedWords)
                                               : fromUtf8(exitCodeWords) + QString::number(exitCode));
        const RunEnd end{killed, exitCode, run.errorOutput};
        ended(run, runEndNotice(end));
    });
    QObject::connect(&process, &QProcess::errorOccurred, this, [this, &run](QProcess::ProcessError error) {
        // Every other error ends in finished.
        if (error != QProcess::FailedToStart)
            return;
        const QString reason = run.process->errorString();
        if (view_) {
            view_->runStarted(run.number, run.what);
            view_->runEnded(run.number, fromUtf8(notStartedWords) + reason);
        }
        ended(run, startFailedNotice(reason.toStdString()));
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
    if (view_)
        view_->runStarted(run.number, run.what);
    report_(runStartedNotice());
}

void ProgramRuns::wrote(Run& run, bool standardError)
{
    const QByteArray bytes =
        standardError ? run.process->readAllStandardError() : run.process->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    if (standardError) {
        run.errorOutput.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        keepTail(run.errorOutput);
    }
    if (!view_)
        return;
    const QString text = (standardError ? run.errorText : run.outputText).decode(bytes);
    if (!text.isEmpty())
        view_->runWrote(run.number, text, standardError);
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
