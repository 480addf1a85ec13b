// An undo and a redo of each kind of step, with 1,000 components on the
// design window, on the in-memory host: a placement, a drag, a sheet edit, a
// radio button checked among 1,000 radio buttons, a deletion and a resize of
// the design window by its frame. Each undo and each redo is timed alone,
// the view it brings back shown.

#include "bench/memory_page_rig.h"

#include <chrono>

namespace {

enum class StepKind { Placement, Drag, SheetEdit, RadioCheck, Deletion, WindowResize };

const char* title(StepKind kind)
{
    switch (kind) {
    case StepKind::Placement:
        return "placement";
    case StepKind::Drag:
        return "drag";
    case StepKind::SheetEdit:
        return "sheet edit";
    case StepKind::RadioCheck:
        return "radio check";
    case StepKind::Deletion:
        return "deletion";
    case StepKind::WindowResize:
        break;
    }
    return "window resize";
}

// Takes the one step of this kind on the page.
void takeStep(MemoryPage& page, StepKind kind)
{
    switch (kind) {
    case StepKind::Placement:
        page.chooseTool(toolIndex(ComponentKind::Button));
        page.click(page.freeSpot());
        break;
    case StepKind::Drag: {
        Point pointer = page.screenOf(page.last, {10, 10});
        page.host.pressAt(pointer);
        for (int pass = 0; pass < 10; ++pass) {
            pointer = {pointer.x + 3, pointer.y + 2};
            page.host.moveTo(pointer);
        }
        page.host.releaseAt(pointer);
        break;
    }
    case StepKind::SheetEdit:
        page.clickOn(page.last);
        page.type(captionRow, "新的标题");
        break;
    case StepKind::RadioCheck:
        // Another radio button is the checked one: checking this one
        // unchecks it.
        page.clickOn(page.previousOfKind(ComponentKind::RadioButton));
        page.type(page.host.sheetRowCount() - 1, "真");
        page.clickOn(page.last);
        page.type(page.host.sheetRowCount() - 1, "真");
        break;
    case StepKind::Deletion:
        page.clickOn(page.last);
        page.host.pressKey(MemoryHost::Key::Other);
        break;
    case StepKind::WindowResize: {
        const Size client = page.document.window().clientSize;
        const Point corner = page.screen({client.width + 1, client.height + 1});
        page.host.pressAt(corner);
        page.host.moveTo({corner.x - 40, corner.y + 25});
        page.host.releaseAt({corner.x - 40, corner.y + 25});
        break;
    }
    }
}

// range(0): the kind of step; range(1): 0 times the undo, 1 the redo.
void BM_UndoRedo(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto kind = static_cast<StepKind>(state.range(0));
    const bool timeRedo = state.range(1) == 1;
    const int count = 1000;
    // Checking a radio button walks every one of them: all are radio buttons.
    const bool radios = kind == StepKind::RadioCheck;
    MemoryPage page(count, radios ? ComponentKind::RadioButton : ComponentKind::Button, radios);
    takeStep(page, kind);
    // The radio button checked first is a step of its own.
    if (page.surface.history().undoCount() != (radios ? 2u : 1u))
        state.SkipWithError("the step is not one undo step");
    page.surface.chooseEntryAt(0);
    for (auto _ : state) {
        const auto start = Clock::now();
        page.surface.undo();
        const auto undone = Clock::now();
        page.surface.redo();
        const auto redone = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(timeRedo ? redone - undone : undone - start).count());
    }
    setComponentCounters(state, count);
    state.SetLabel(std::string(timeRedo ? "redo " : "undo ") + title(kind));
}

BENCHMARK(BM_UndoRedo)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->ArgNames({"step", "redo"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
