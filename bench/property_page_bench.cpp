// The design page's refresh, a finished sheet edit, picking an entry in the
// selector, clicking a control and one drag pass, on the in-memory host, with
// 1 to 1,000 components on the design window. Each should take the same time
// whatever the number of components, but for two: a finished sheet edit
// checks the entry's name against every shown entry's (one hash table), and
// a radio button that is the checked one has its edits go over every radio
// button of the design (they form one group, deleted ones included).

#include "bench/memory_page_rig.h"
#include "properties/property_sheet.h"

namespace {

// The sheet and the event list filled for the shown entry, alone.
void BM_ShowEntry(benchmark::State& state)
{
    const std::optional<ComponentKind> kind = entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    page.show(kind);
    SheetContext sheet{page.document, page.host, page.host, page.host, std::nullopt, {}, {}};
    const Selection selection = page.surface.selection();
    for (auto _ : state)
        showSelection(sheet, selection);
    setComponentCounters(state, state.range(1));
    state.SetLabel(entryTitle(kind));
}

// The one refresh of the page: the selector's current item, the border and
// the sheet.
void BM_Refresh(benchmark::State& state)
{
    const std::optional<ComponentKind> kind = entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    page.show(kind);
    for (auto _ : state)
        page.surface.refresh();
    setComponentCounters(state, state.range(1));
    state.SetLabel(entryTitle(kind));
}

// A caption typed and the edit finished: read back, put into the design as
// an undo step, shown again.
void BM_SheetEdit(benchmark::State& state)
{
    const std::optional<ComponentKind> kind = entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    page.show(kind);
    if (kind == ComponentKind::RadioButton)
        page.type(page.host.sheetRowCount() - 1, "真");  // the checked one: every edit walks the group
    bool flip = false;
    for (auto _ : state)
        page.type(captionRow, (flip = !flip) ? "甲" : "乙");
    setComponentCounters(state, state.range(1));
    state.SetLabel(entryTitle(kind));
}

// One pass of a drag of the bottom-right corner of the last label, shown in
// the sheet.
void BM_DragPass(benchmark::State& state)
{
    MemoryPage page(static_cast<int>(state.range(1)), ComponentKind::Label);
    page.show(ComponentKind::Label);
    // A pixel inside the corner, so that the pointer never leaves the label
    // and the in-memory host's hit test, a walk over every control, finds it
    // first: what is timed is the logic's pass.
    const Rect r = page.document.component(page.last)->bounds;
    Point pointer = page.screenOf(page.last, {r.width - 2, r.height - 2});
    page.host.pressAt(pointer);
    if (page.surface.drag().what != DragState::What::Components)
        state.SkipWithError("no drag started");
    int step = 0;
    for (auto _ : state) {
        pointer.x += (++step % 2 == 0) ? 1 : -1;
        page.host.moveTo(pointer);
    }
    page.host.releaseAt(pointer);
    setComponentCounters(state, state.range(1));
}

// The user picks one entry, then another of the same kind, in the selector.
void BM_SwitchEntry(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    const int items[2] = {page.surface.entries().indexOf(page.previousOfKind(kind)),
                          page.surface.entries().indexOf(page.last)};
    int pick = 0;
    for (auto _ : state)
        page.surface.chooseEntryAt(items[pick ^= 1]);
    setComponentCounters(state, state.range(1));
    state.SetLabel(entryTitle(kind));
}

// The user clicks one control on the design window, then another of the
// same kind.
void BM_ClickControl(benchmark::State& state)
{
    const ComponentKind kind = *entryKind(state.range(0));
    MemoryPage page(static_cast<int>(state.range(1)), kind);
    const std::int32_t components[2] = {page.previousOfKind(kind), page.last};
    int pick = 0;
    for (auto _ : state)
        page.clickOn(components[pick ^= 1]);
    setComponentCounters(state, state.range(1));
    state.SetLabel(entryTitle(kind));
}

void EntriesAndCounts(benchmark::internal::Benchmark* b)
{
    for (int entry = 0; entry <= componentKindCount; ++entry)
        for (int count : {1, 100, 1000})
            b->Args({entry, count});
    b->ArgNames({"entry", "components"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ShowEntry)->Apply(EntriesAndCounts);
BENCHMARK(BM_Refresh)->Apply(EntriesAndCounts);
BENCHMARK(BM_SheetEdit)->Apply(EntriesAndCounts);
BENCHMARK(BM_SwitchEntry)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}})
    ->ArgNames({"entry", "components"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickControl)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {2, 100, 1000}})
    ->ArgNames({"entry", "components"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragPass)
    ->ArgsProduct({{1}, {1, 100, 1000}})
    ->ArgNames({"entry", "components"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
