// The name check against the number of components: the first problem of a
// design (F5, opening a file) and one entry against the rest (each
// committed sheet edit). Mixed kinds, ideograph names with a number (the
// tool's own), four ticked events each; every name usable and none meeting
// another, so the whole design is gone through. One hash map a call: the
// time per component should stay flat.
#include "document/component_kind.h"
#include "document/design_document.h"
#include "document/names.h"
#include "document/vocabulary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void buildDesign(DesignDocument& document, int componentCount)
{
    for (int i = 0; i < componentCount; ++i) {
        const ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
        ComponentRecord record = *document.component(document.addComponent(kind));
        for (int row : {0, 2 + i % 5, 9, 12 + i % 4})
            record.events.set(row, true);
        if (kind == ComponentKind::EditBox && i % 2 == 0)
            record.scrollBars = vocabulary::scrollBoth;
        // Every tenth in full-width digits: its NFKC form differs.
        if (i % 10 == 0)
            record.name = std::string(kindWord(kind)) + "Ｎ" + std::to_string(i);
        document.setComponent(std::move(record));
    }
}

void perComponent(benchmark::State& state)
{
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FirstNameProblem(benchmark::State& state)
{
    DesignDocument document;
    buildDesign(document, static_cast<int>(state.range(0)));
    if (firstNameProblem(document))
        state.SkipWithError("the design has a name problem");
    for (auto _ : state)
        benchmark::DoNotOptimize(firstNameProblem(document));
    perComponent(state);
}

void BM_EntryNameProblem(benchmark::State& state)
{
    DesignDocument document;
    buildDesign(document, static_cast<int>(state.range(0)));
    const std::int32_t entry = document.createdCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(entryNameProblem(document, entry));
    perComponent(state);
}

BENCHMARK(BM_FirstNameProblem)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntryNameProblem)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
