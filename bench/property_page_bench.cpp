// The design page's refresh, a finished sheet edit, picking an entry in the
// selector, pressing a control and one drag pass, on the in-memory host, with
// 1 to 1,000 components on the design window. Each should take the same time
// whatever the number of components; the one exception is a radio button
// that is the checked one, whose edits and clicks go over every radio button
// of the design (they form one group, deleted ones included).

#include "bench/design_page_rig.h"
#include "host/memory_host.h"

#include <benchmark/benchmark.h>

namespace {

struct MemoryPage {
    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host};
    ControlRef component;

    MemoryPage(int count, std::optional<ComponentKind> kind)
    {
        startDesignPage(document, host, surface);
        component = placeComponents(host, surface, count, kind);
        selectEntry(host, surface, kind, component);
        if (kind == ComponentKind::RadioButton)
            checkShownRadio(host, surface);
    }
};

void BM_ShowSelectedEntry(benchmark::State& state)
{
    MemoryPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    for (auto _ : state)
        page.surface.showSelectedEntry();
    setComponentCounters(state);
    state.SetLabel(entryTitle(entryKind(state.range(0))));
}

void BM_ApplySheetEdits(benchmark::State& state)
{
    MemoryPage page(static_cast<int>(state.range(1)), entryKind(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        page.host.setCell(captionRow, 1, (flip = !flip) ? "甲" : "乙");
        applySheetEdits(page.surface.page());
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(entryKind(state.range(0))));
}

// A resize of the bottom-right corner of the last label of the design.
void BM_DragPass(benchmark::State& state)
{
    MemoryPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    const Rect r = page.host.screenRect(page.component);
    page.host.pointer = {r.left + r.width - 1, r.top + r.height - 1};
    page.surface.buttonChanged(deviceKey::leftButton, deviceState::pressed);
    if (!page.surface.drag().dragging)
        state.SkipWithError("no drag started");
    int step = 0;
    for (auto _ : state) {
        page.host.pointer.x += (++step % 2 == 0) ? 1 : -1;
        page.surface.dragPass();
    }
    setComponentCounters(state);
}

// The user picks one entry, then another of the same kind, in the selector.
void BM_SwitchEntry(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    DesignHost& host = page.host;
    const int items[2] = {itemOf(host, previousOfKind(page.document, host, kind)), itemOf(host, page.component)};
    int pick = 0;
    for (auto _ : state) {
        pickItem(host, page.surface, items[pick ^= 1]);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(kind));
}

// The user presses one control on the design window, then another of the
// same kind.
void BM_PressControl(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    DesignHost& host = page.host;
    const ControlRef components[2] = {previousOfKind(page.document, host, kind), page.component};
    int pick = 0;
    for (auto _ : state) {
        page.surface.controlActivated(components[pick ^= 1]);
    }
    setComponentCounters(state);
    state.SetLabel(entryTitle(kind));
}

void EntriesAndCounts(benchmark::internal::Benchmark* b)
{
    for (int entry = 0; entry <= componentKindCount; ++entry)
        for (int count : {1, 100, 1000})
            b->Args({entry, count});
    b->ArgNames({"entry", "components"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ShowSelectedEntry)->Apply(EntriesAndCounts);
BENCHMARK(BM_ApplySheetEdits)->Apply(EntriesAndCounts);
BENCHMARK(BM_SwitchEntry)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}})
    ->ArgNames({"entry", "components"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressControl)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}})
    ->ArgNames({"entry", "components"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragPass)->ArgsProduct({{1}, {1, 1000}})->ArgNames({"entry", "components"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
