// Many widgets at once, on the in-memory host: with 1,000 components all
// selected, one pointer move of a drag that moves them, each align and
// distribute command, a paste of all 1,000 from the clipboard, and the undo
// of that paste. The logic alone: what the widgets add is in
// qt_selection_bench.

#include "bench/memory_page_rig.h"

#include "surface/edit_commands.h"

namespace {

constexpr int count = 1000;

// Every component selected, the last one current.
void selectAll(MemoryPage& page)
{
    page.surface.run(EditCommand::SelectAll);
}

void BM_DragSelection(benchmark::State& state)
{
    MemoryPage page(static_cast<int>(state.range(0)));
    selectAll(page);
    Point pointer = page.screenOf(page.last, {10, 10});
    page.host.pressAt(pointer);
    if (page.surface.drag().moved.size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the drag does not move the selection");
    int step = 0;
    for (auto _ : state) {
        pointer.x += (++step % 2 == 0) ? 1 : -1;
        page.host.moveTo(pointer);
    }
    page.host.releaseAt(pointer);
    setComponentCounters(state, state.range(0));
}

// Each command run on 1,000 selected, then undone, so that every run has
// the same work; only the command is timed.
void BM_Arrange(benchmark::State& state)
{
    const auto command = static_cast<EditCommand>(state.range(0));
    MemoryPage page(count);
    selectAll(page);
    for (auto _ : state) {
        page.surface.run(command);
        state.PauseTiming();
        page.surface.undo();
        state.ResumeTiming();
    }
    setComponentCounters(state, count);
    state.SetLabel(std::string(rowOf(command).text));
}

// A paste of 1,000 components copied from the same design, and its undo.
// An undone paste leaves its components in the design as deleted ones, as
// every undone placement does: a fixed number of runs keeps the design near
// its size.
void BM_PasteAndUndo(benchmark::State& state)
{
    const bool undo = state.range(0) != 0;
    MemoryPage page(count);
    selectAll(page);
    page.surface.run(EditCommand::Copy);
    for (auto _ : state) {
        if (!undo) {
            page.surface.run(EditCommand::Paste);
            state.PauseTiming();
            page.surface.undo();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            page.surface.run(EditCommand::Paste);
            state.ResumeTiming();
            page.surface.undo();
        }
    }
    setComponentCounters(state, count);
    state.SetLabel(undo ? "undo of the paste" : "paste");
}

BENCHMARK(BM_DragSelection)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arrange)
    ->DenseRange(static_cast<int>(EditCommand::AlignLefts), static_cast<int>(EditCommand::DistributeVertically))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteAndUndo)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
