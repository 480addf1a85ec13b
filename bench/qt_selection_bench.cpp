// Many widgets at once on the tool's own main window with real widgets
// (offscreen platform): with 1,000 components all selected, one pointer move
// of a drag that moves them, each line-up command, a paste of 1,000 shown on
// the design window, and the undo of that paste. Each is timed with the
// event processing that lays out and paints what changed, which is what the
// user waits for.

#include "host/qt_design_host.h"
#include "shell/application_setup.h"
#include "shell/main_window.h"
#include "surface/design_surface.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int count = 1000;

// The main window with 1,000 components put in as a loaded design, all
// selected: packed into a 900 x 600 design window, every one of them in
// sight and most of them overlapping; or in rows of 32 cells of 130 x 40, as
// a large form is laid out, most of them beyond the part of the design page
// in sight.
enum class Layout { Packed, Rows };

struct QtPage {
    DesignDocument document;
    MainWindow window{document};
    DesignSurface& surface = window.surface();
    QtDesignHost& host = window.host();
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("设计窗口_客户区"));

    explicit QtPage(Layout layout = Layout::Packed)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort();
        surface.replaceDesign([&](DesignDocument& design) {
            WindowRecord designed = design.window();
            designed.clientSize = layout == Layout::Packed ? Size{900, 600} : Size{32 * 130, (count / 32 + 1) * 40};
            design.setWindow(designed);
            for (int i = 0; i < count; ++i) {
                ComponentRecord record = design.freshComponent(allComponentKinds[static_cast<std::size_t>(i % 5)]);
                record.bounds.left = layout == Layout::Packed ? (i * 37) % 800 : (i % 32) * 130;
                record.bounds.top = layout == Layout::Packed ? (i * 23) % 560 : (i / 32) * 40;
                design.addComponent(record);
            }
        });
        surface.run(EditCommand::SelectAll);
        QCoreApplication::processEvents();
    }

    // A report of the pointer at a point of a component, as the Qt host makes it.
    PointerReport at(std::int32_t number, QPoint offset) const
    {
        const Rect r = document.component(number)->bounds;
        const QPoint global = client->mapToGlobal(QPoint(r.left, r.top) + offset);
        auto* control = static_cast<QWidget*>(const_cast<void*>(host.controlOf(number).id));
        return {{global.x(), global.y()}, host.input()->hitAt(global, control)};
    }
};

// range(0): 1 with the repaint, 0 the calls into the widgets alone;
// range(1): the layout.
void BM_QtDragSelection(benchmark::State& state)
{
    QtPage page(static_cast<Layout>(state.range(1)));
    PointerReport report = page.at(page.document.createdCount(), QPoint(10, 10));
    page.surface.pointerPressed(report);
    if (page.surface.drag().moved.size() != static_cast<std::size_t>(count))
        state.SkipWithError("the drag does not move the selection");
    int step = 0;
    for (auto _ : state) {
        report.screen.x += (++step % 2 == 0) ? 3 : -3;
        page.surface.pointerMoved(report);
        if (state.range(0) != 0)
            QCoreApplication::processEvents();
    }
    page.surface.pointerReleased(report);
    state.SetLabel(std::string(state.range(0) != 0 ? "with repaint" : "logic") +
                   (state.range(1) != 0 ? ", in rows" : ", packed"));
}

void BM_QtArrange(benchmark::State& state)
{
    const auto command = static_cast<EditCommand>(state.range(0));
    QtPage page;
    for (auto _ : state) {
        page.surface.run(command);
        QCoreApplication::processEvents();
        state.PauseTiming();
        page.surface.undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(rowOf(command).text));
}

// An undone paste leaves its components as deleted ones: a fixed number of
// runs keeps the design near its size.
void BM_QtPasteAndUndo(benchmark::State& state)
{
    const bool undo = state.range(0) != 0;
    QtPage page;
    page.surface.run(EditCommand::Copy);
    for (auto _ : state) {
        if (undo) {
            state.PauseTiming();
            page.surface.run(EditCommand::Paste);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            page.surface.undo();
            QCoreApplication::processEvents();
        } else {
            page.surface.run(EditCommand::Paste);
            QCoreApplication::processEvents();
            state.PauseTiming();
            page.surface.undo();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.SetLabel(undo ? "undo of the paste" : "paste");
}

BENCHMARK(BM_QtDragSelection)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtArrange)
    ->DenseRange(static_cast<int>(EditCommand::AlignLefts), static_cast<int>(EditCommand::DistributeVertically))
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPasteAndUndo)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
