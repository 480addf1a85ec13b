// The same moves as property_page_bench on the Qt host with real widgets
// (offscreen platform). With repaint:1 each move is followed by the event
// processing that lays out and repaints what changed, which is what the user
// waits for; repaint:0 times the calls into the widgets alone.

#include "bench/design_page_rig.h"
#include "tests/support/qt_test_widgets.h"

#include <QApplication>
#include <QCursor>

#include <benchmark/benchmark.h>

namespace {

struct QtPage {
    QtTestWidgets widgets;
    DesignDocument document;
    DesignSurface surface{document, *widgets.host};
    ControlRef component;

    QtPage(int count, std::optional<ComponentKind> kind)
    {
        DesignHost& host = *widgets.host;
        widgets.host->setEventsSink(&surface);
        widgets.showActive();
        startDesignPage(document, host, surface);
        component = placeComponents(host, surface, count, kind);
        selectEntry(host, surface, kind, component);
        if (kind == ComponentKind::RadioButton)
            checkShownRadio(host, surface);
        QCoreApplication::processEvents();
    }
    ~QtPage() { widgets.host->setEventsSink(nullptr); }

    void settle(const benchmark::State& state)
    {
        if (state.range(2) != 0)
            QCoreApplication::processEvents();
    }
};

void BM_QtShowSelectedEntry(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    for (auto _ : state) {
        page.surface.showSelectedEntry();
        page.settle(state);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(entryKind(state.range(0))));
}

void BM_QtApplySheetEdits(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    DesignHost& host = *page.widgets.host;
    bool flip = false;
    for (auto _ : state) {
        host.setCell(captionRow, 1, (flip = !flip) ? "甲" : "乙");
        applySheetEdits(page.surface.page());
        page.settle(state);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(entryKind(state.range(0))));
}

void BM_QtDragPass(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    DesignHost& host = *page.widgets.host;
    const Rect r = host.screenRect(page.component);
    QCursor::setPos(r.left + r.width - 1, r.top + r.height - 1);
    page.surface.buttonChanged(deviceKey::leftButton, deviceState::pressed);
    if (!page.surface.drag().dragging)
        state.SkipWithError("no drag started");
    int step = 0;
    for (auto _ : state) {
        const QPoint at = QCursor::pos();
        QCursor::setPos(at.x() + ((++step % 2 == 0) ? 1 : -1), at.y());
        page.surface.dragPass();
        page.settle(state);
    }
    setComponentCounters(state);
}

// The user picks one entry, then another of the same kind, in the selector.
void BM_QtSwitchEntry(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    QtPage page(static_cast<int>(state.range(1)), kind);
    DesignHost& host = *page.widgets.host;
    const int items[2] = {itemOf(host, previousOfKind(page.document, host, kind)), itemOf(host, page.component)};
    int pick = 0;
    for (auto _ : state) {
        pickItem(host, page.surface, items[pick ^= 1]);
        page.settle(state);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(kind));
}

// The user presses one control on the design window, then another of the
// same kind.
void BM_QtPressControl(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    QtPage page(static_cast<int>(state.range(1)), kind);
    DesignHost& host = *page.widgets.host;
    const ControlRef components[2] = {previousOfKind(page.document, host, kind), page.component};
    int pick = 0;
    for (auto _ : state) {
        page.surface.controlActivated(components[pick ^= 1]);
        page.settle(state);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(kind));
}

// The pointer moving over the last label, in and out of its left band, so
// that the shape changes on every move.
void BM_QtHover(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    DesignHost& host = *page.widgets.host;
    const Rect r = host.screenRect(page.component);
    int step = 0;
    for (auto _ : state) {
        QCursor::setPos(r.left + ((++step % 2 == 0) ? 1 : r.width / 2), r.top + r.height / 2);
        page.surface.pointerMoved();
        page.settle(state);
    }
    if (host.pointerShape() != PointerShape::SizeWE && host.pointerShape() != PointerShape::Arrow)
        state.SkipWithError("the hover never reached the label");
    setComponentCounters(state);
}

void EntriesAndCounts(benchmark::internal::Benchmark* b)
{
    for (int repaint : {0, 1})
        for (int entry = 0; entry <= componentKindCount; ++entry)
            for (int count : {1, 100, 1000})
                b->Args({entry, count, repaint});
    b->ArgNames({"entry", "components", "repaint"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_QtShowSelectedEntry)->Apply(EntriesAndCounts);
BENCHMARK(BM_QtApplySheetEdits)->Apply(EntriesAndCounts);
BENCHMARK(BM_QtSwitchEntry)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}, {0, 1}})
    ->ArgNames({"entry", "components", "repaint"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtPressControl)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}, {0, 1}})
    ->ArgNames({"entry", "components", "repaint"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtHover)
    ->ArgsProduct({{1}, {1, 100, 1000}, {0, 1}})
    ->ArgNames({"entry", "components", "repaint"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtDragPass)
    ->ArgsProduct({{1}, {1, 1000}, {0, 1}})
    ->ArgNames({"entry", "components", "repaint"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
