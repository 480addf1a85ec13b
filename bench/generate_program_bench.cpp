// Generation time for designs of growing size: mixed kinds, every component
// visible with four ticked events, a third of them in containers nested up
// to four deep. Compare the per-component time across
// sizes: it should stay flat (linear generation). Joined into one string,
// and left in blocks.
#include "codegen/generate_program.h"
#include "document/component_kind.h"
#include "document/design_document.h"
#include "document/vocabulary.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Built as the tool builds a design: each component added, then edited.
void buildDesign(DesignDocument& document, int componentCount)
{
    std::int32_t lastContainer = 0;
    int containers = 0;
    for (int i = 0; i < componentCount; ++i) {
        const ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
        ComponentRecord record = *document.component(document.addComponent(kind));
        for (int row : {0, 2 + i % 5, 9, 12 + i % 4})
            record.events.set(row, true);
        record.caption += std::to_string(i);
        record.bounds.left = i % 300;
        record.bounds.top = i % 200;
        if (kind == ComponentKind::EditBox && i % 2 == 0)
            record.scrollBars = vocabulary::scrollBoth;
        if (i % 7 == 0)
            record.checked = vocabulary::yes;
        if (kind == ComponentKind::ListBox || kind == ComponentKind::ComboBox)
            record.items = {"甲", "乙", record.caption};
        if (isContainerKind(kind)) {
            record.parent = containers++ % 4 == 0 ? 0 : lastContainer;
            lastContainer = record.number;
        } else if (i % 3 == 0) {
            record.parent = lastContainer;
        }
        document.setComponent(std::move(record));
    }
}

void BM_GenerateProgram(benchmark::State& state)
{
    DesignDocument document;
    buildDesign(document, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string program = generateProgram(document);
        bytes = program.size();
        benchmark::DoNotOptimize(program);
    }
    state.counters["components"] = static_cast<double>(state.range(0));
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["program_MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(BM_GenerateProgram)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same into a CodeText whose blocks are never joined, as quillform-gen
// writes them out.
void BM_GenerateProgramBlocks(benchmark::State& state)
{
    DesignDocument document;
    buildDesign(document, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CodeText program;
        generateProgram(document, program);
        benchmark::DoNotOptimize(program);
    }
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_GenerateProgramBlocks)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
