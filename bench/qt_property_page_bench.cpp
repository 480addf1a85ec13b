// The design page's moves on the Qt host with real widgets (offscreen
// platform), with 1 to 1,000 components: the refresh, a sheet edit, a drag
// pass, choosing an entry, pressing a control, hovering, and an undo and a
// redo of each kind of step. With repaint:1 each move is followed by the
// event processing that lays out and repaints what changed, which is what
// the user waits for; repaint:0 times the calls into the widgets alone.

#include "document/component_kind.h"
#include "host/qt_design_host.h"
#include "shell/application_setup.h"
#include "shell/main_window.h"
#include "surface/design_surface.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {

std::optional<ComponentKind> entryKind(std::int64_t arg)
{
    return kindFromToolIndex(static_cast<int>(arg));
}

std::string entryTitle(std::optional<ComponentKind> kind)
{
    return std::string(kind ? kindWord(*kind) : windowKindWord);
}

// The caption row (标题, or 内容 for an edit box): row 2 of every set.
constexpr int captionRow = 2;

// The tool's main window with `count` components spread over a 620 x 420
// client area, the last two of `lastKind` when given, put in as a loaded
// design; the shown entry is the last component of that kind, or the window.
struct QtPage {
    DesignDocument document;
    MainWindow window{document};
    DesignSurface& surface = window.surface();
    QtDesignHost& host = window.host();
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("设计窗口_客户区"));
    std::int32_t last = 0;

    QtPage(int count, std::optional<ComponentKind> lastKind)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort();
        surface.replaceDesign([&](DesignDocument& design) {
            WindowRecord designed = design.window();
            designed.clientSize = {620, 420};
            design.setWindow(designed);
            for (int i = 0; i < count; ++i) {
                ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
                if (lastKind && i >= count - 2)
                    kind = *lastKind;
                ComponentRecord record = *design.component(design.addComponent(kind));
                record.bounds.left = (i * 37) % 500;
                record.bounds.top = (i * 23) % 380;
                design.setComponent(record);
            }
        });
        last = document.createdCount();
        if (lastKind)
            surface.chooseEntryAt(surface.entries().indexOf(last));
        QCoreApplication::processEvents();
    }

    void settle(const benchmark::State& state)
    {
        if (state.range(2) != 0)
            QCoreApplication::processEvents();
    }

    // A report of the pointer at a point of a component, as the Qt host makes it.
    PointerReport at(std::int32_t number, QPoint offset) const
    {
        const Rect r = document.component(number)->bounds;
        const QPoint global = client->mapToGlobal(QPoint(r.left, r.top) + offset);
        // The control itself, not what widgetAt finds: the offscreen platform
        // does not say which window is where.
        auto* control = static_cast<QWidget*>(const_cast<void*>(host.controlOf(number).id));
        return {{global.x(), global.y()}, host.input()->hitAt(global, control)};
    }

    std::int32_t previousOfKind(ComponentKind kind) const
    {
        const auto& numbers = document.numbersOf(kind);
        return numbers.size() < 2 ? 0 : numbers[numbers.size() - 2];
    }
};

void setCounters(benchmark::State& state, std::optional<ComponentKind> kind)
{
    state.counters["components"] = static_cast<double>(state.range(1));
    state.SetLabel(entryTitle(kind));
}

void BM_QtRefresh(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    for (auto _ : state) {
        page.surface.refresh();
        page.settle(state);
    }
    setCounters(state, entryKind(state.range(0)));
}

void BM_QtSheetEdit(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    SheetRole& sheet = page.host.roles().sheet;
    bool flip = false;
    for (auto _ : state) {
        sheet.setCell(captionRow, 1, (flip = !flip) ? "甲" : "乙");
        page.surface.commitSheetEdit();
        page.settle(state);
    }
    setCounters(state, entryKind(state.range(0)));
}

void BM_QtDragPass(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    const Rect r = page.document.component(page.last)->bounds;
    PointerReport report = page.at(page.last, QPoint(r.width - 1, r.height - 1));
    page.surface.pointerPressed(report);
    if (page.surface.drag().what != DragState::What::Components)
        state.SkipWithError("no drag started");
    int step = 0;
    for (auto _ : state) {
        report.screen.x += (++step % 2 == 0) ? 1 : -1;
        page.surface.pointerMoved(report);
        page.settle(state);
    }
    page.surface.pointerReleased(report);
    setCounters(state, ComponentKind::Label);
}

// The user picks one entry, then another of the same kind, in the selector.
void BM_QtSwitchEntry(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    QtPage page(static_cast<int>(state.range(1)), kind);
    const int items[2] = {page.surface.entries().indexOf(page.previousOfKind(kind)),
                          page.surface.entries().indexOf(page.last)};
    int pick = 0;
    for (auto _ : state) {
        page.surface.chooseEntryAt(items[pick ^= 1]);
        page.settle(state);
    }
    setCounters(state, kind);
}

// The user presses and releases one control on the design window, then
// another of the same kind.
void BM_QtPressControl(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    QtPage page(static_cast<int>(state.range(1)), kind);
    const PointerReport reports[2] = {page.at(page.previousOfKind(kind), {8, 8}), page.at(page.last, {8, 8})};
    int pick = 0;
    for (auto _ : state) {
        const PointerReport& report = reports[pick ^= 1];
        page.surface.pointerPressed(report);
        page.surface.pointerReleased(report);
        page.settle(state);
    }
    setCounters(state, kind);
}

// The pointer moving over the last label, in and out of its left band, so
// that the shape changes on every move.
void BM_QtHover(benchmark::State& state)
{
    QtPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    const PointerReport reports[2] = {page.at(page.last, {1, 10}), page.at(page.last, {30, 10})};
    int step = 0;
    for (auto _ : state) {
        page.surface.pointerMoved(reports[++step % 2]);
        page.settle(state);
    }
    setCounters(state, ComponentKind::Label);
}

// One step of each kind made once, then undone and redone in turn: what
// Ctrl+Z and Ctrl+Y cost with that many components on the design window.
const std::pair<const char*, std::function<void(QtPage&)>> steps[] = {
    {"placement",
     [](QtPage& page) {
         page.surface.placeWidget(ComponentKind::Button, {300, 300});
     }},
    {"drag",
     [](QtPage& page) {
         PointerReport report = page.at(page.last, {8, 8});
         page.surface.pointerPressed(report);
         report.screen.x += 40;
         report.screen.y += 20;
         page.surface.pointerMoved(report);
         page.surface.pointerReleased(report);
     }},
    {"sheet edit",
     [](QtPage& page) {
         page.host.roles().sheet.setCell(captionRow, 1, "新的标题");
         page.surface.commitSheetEdit();
     }},
    {"radio group",
     [](QtPage& page) {
         page.host.roles().sheet.setCell(10, 1, "真");  // 是否选中
         page.surface.commitSheetEdit();
     }},
    {"deletion",
     [](QtPage& page) {
         const std::int32_t numbers[] = {page.last};
         page.surface.deleteComponents(numbers);
     }},
    {"window resize",
     [](QtPage& page) {
         WindowRecord window = page.document.window();
         page.surface.history().beginStep(page.surface.view());
         window.clientSize = {700, 500};
         page.document.setWindow(window);
         page.surface.history().endStep(page.surface.view());
     }},
};

void BM_QtUndoRedo(benchmark::State& state)
{
    const auto& [name, step] = steps[state.range(0)];
    const bool radio = std::string_view(name) == "radio group";
    QtPage page(static_cast<int>(state.range(1)), radio ? ComponentKind::RadioButton : ComponentKind::Label);
    step(page);
    if (!page.surface.history().canUndo())
        state.SkipWithError("the step made no change");
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            page.surface.undo();
        else
            page.surface.redo();
        undo = !undo;
        page.settle(state);
    }
    state.counters["components"] = static_cast<double>(state.range(1));
    state.SetLabel(name);
}

void EntriesAndCounts(benchmark::internal::Benchmark* b)
{
    for (int repaint : {0, 1})
        for (int entry = 0; entry <= componentKindCount; ++entry)
            for (int count : {1, 100, 1000})
                b->Args({entry, count, repaint});
    b->ArgNames({"entry", "components", "repaint"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_QtRefresh)->Apply(EntriesAndCounts);
BENCHMARK(BM_QtSheetEdit)->Apply(EntriesAndCounts);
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
BENCHMARK(BM_QtUndoRedo)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1000}, {0, 1}})
    ->ArgNames({"step", "components", "repaint"})
    ->Unit(benchmark::kMicrosecond);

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
