// The design as a file on the real main window (offscreen): opening and
// showing 1,000 and 10,000 components, saving 10,000, and the two halves of
// a recovery copy of 10,000, the snapshot on the interface thread and the
// text made off it.

#include "document/design_document.h"
#include "files/design_file_writer.h"
#include "files/recovery_text.h"
#include "shell/application_setup.h"
#include "shell/atomic_save.h"
#include "shell/main_window.h"
#include "surface/design_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Components of every kind in turn, spread over the design window, a few
// with ticked events, as a user's large design would be.
void fill(DesignDocument& document, int count)
{
    for (int i = 0; i < count; ++i) {
        const ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i) % allComponentKinds.size()];
        const std::int32_t number = document.addComponent(kind);
        ComponentRecord record = *document.component(number);
        record.bounds.left = (i * 37) % 300;
        record.bounds.top = (i * 23) % 200;
        record.events.set(i % eventRowCount, i % 3 == 0);
        document.setComponent(std::move(record));
    }
}

std::string designOf(int count)
{
    DesignDocument document;
    fill(document, count);
    return designFileText(document);
}

struct Folder {
    QTemporaryDir dir;
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Opens the file in the tool and lets the window paint what it now shows.
void BM_OpenAndShow(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Folder folder;
    const QString path = folder.file("large.quillform");
    saveAtomically(path, designOf(count));

    DesignDocument document;
    MainWindow window(document);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (!window.openFile(path))
            state.SkipWithError("the design did not open");
        QApplication::processEvents();
    }
    state.counters["components"] = count;
}
BENCHMARK(BM_OpenAndShow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

// 保存 of a design with a file: the text and the atomic write.
void BM_Save(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Folder folder;
    const QString path = folder.file("saved.quillform");
    saveAtomically(path, designOf(count));
    DesignDocument document;
    MainWindow window(document);
    window.openFile(path);
    for (auto _ : state)
        if (!window.files().save())
            state.SkipWithError("the design was not saved");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * QFile(path).size());
}
BENCHMARK(BM_Save)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the interface thread spends on a recovery copy.
void BM_RecoverySnapshot(benchmark::State& state)
{
    DesignDocument document;
    fill(document, static_cast<int>(state.range(0)));
    const std::optional<std::string> file = "/home/user/large.quillform";
    for (auto _ : state)
        benchmark::DoNotOptimize(recoverySnapshot(document, file));
}
BENCHMARK(BM_RecoverySnapshot)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the writer thread spends before it writes; also what building the
// text on the interface thread would have cost.
void BM_RecoveryText(benchmark::State& state)
{
    DesignDocument document;
    fill(document, static_cast<int>(state.range(0)));
    const RecoverySnapshot snapshot = recoverySnapshot(document, std::string("/home/user/large.quillform"));
    for (auto _ : state)
        benchmark::DoNotOptimize(recoveryText(snapshot));
}
BENCHMARK(BM_RecoveryText)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The widgets are real; no screen is needed to make and paint them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
