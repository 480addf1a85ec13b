// Generation time for designs of growing size: mixed kinds, every component
// visible with four ticked events. Compare the per-component time across
// sizes: it should stay flat (linear generation). Joined into one string,
// and left in blocks.
#include "codegen/generate_program.h"
#include "document/design_document.h"
#include "document/registry.h"
#include "host/memory_host.h"

#include <benchmark/benchmark.h>

namespace {

struct Design {
    DesignDocument document;
    MemoryHost host;
};

void buildDesign(Design& design, int componentCount)
{
    setInitialWindowProperties(design.document);
    createDesignTemplates(design.host);
    for (int i = 0; i < componentCount; ++i) {
        const ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
        const ControlRef control = createComponent(design.document, design.host, kind);
        ComponentRecord& record = design.document.componentRecords.back();
        for (int row : {0, 2 + i % 5, 9, 12 + i % 4})
            record.events[static_cast<std::size_t>(row)] = 1;
        MemoryControl& live = design.host.at(control);
        live.visible = true;
        live.caption += std::to_string(i);
        live.bounds.left = i % 300;
        live.bounds.top = i % 200;
        live.multiline = kind == ComponentKind::EditBox && i % 2 == 0;
        live.scrollBars = live.multiline ? ScrollBarSetting::Both : ScrollBarSetting::None;
        live.checked = i % 7 == 0;
    }
}

void BM_GenerateProgram(benchmark::State& state)
{
    Design design;
    buildDesign(design, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string program = generateProgram(design.document, design.host);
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
    Design design;
    buildDesign(design, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CodeText program;
        generateProgram(design.document, design.host, program);
        benchmark::DoNotOptimize(program);
    }
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_GenerateProgramBlocks)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
