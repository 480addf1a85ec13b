// quillform-gen as a caller runs it: a design of N components as JSON on
// standard input, the program read back from a pipe. Reports wall time per
// run (manual time), the child's peak resident memory (wait4's ru_maxrss)
// and the sizes of input and program. Designs mix every kind, with captions
// and geometry that vary and either a few ticked events here and there or
// four on every component, which makes the handler methods most of the
// program. QUILLFORM_GEN in the environment runs another build of the
// generator instead, for comparisons.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char* kinds[] = {"标签", "编辑框", "按钮", "单选框", "复选框"};

enum class Events { Few, FourEach };

bool ticked(Events events, int component, int row)
{
    if (events == Events::FourEach)
        return row == 0 || row == 2 + component % 5 || row == 9 || row == 12 + component % 4;
    return (row == 0 && component % 3 == 0) || (row == 9 && component % 7 == 0) ||
           (row == 12 && component % 11 == 0);
}

// The design file in an unlinked temporary file.
std::FILE* writeDesign(int componentCount, Events events)
{
    std::FILE* file = std::tmpfile();
    if (!file)
        return nullptr;
    std::fputs("{\"format\": 1, \"window\": {\"caption\": \"基准\", \"outerWidth\": 800, \"outerHeight\": 600,\n"
               "  \"events\": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},\n \"components\": [\n",
               file);
    for (int i = 0; i < componentCount; ++i) {
        std::string flags = "[";
        for (int row = 0; row < 16; ++row) {
            flags += ticked(events, i, row) ? "1" : "0";
            flags += row < 15 ? "," : "]";
        }
        const char* kind = kinds[i % 5];
        std::fprintf(file,
                     "%s{\"kind\": \"%s\", \"caption\": \"%s %d\", \"left\": %d, \"top\": %d, \"width\": %d, "
                     "\"height\": 24, \"deleted\": %s%s, \"events\": %s}\n",
                     i ? "," : "", kind, kind, i, i % 300, i % 200, 60 + i % 40, i % 50 == 0 ? "true" : "false",
                     i % 10 == 1 ? ", \"scrollBars\": \"纵横\"" : "", flags.c_str());
    }
    std::fputs("]}\n", file);
    std::fflush(file);
    return file;
}

long fileSize(std::FILE* file)
{
    struct stat status {};
    return ::fstat(fileno(file), &status) == 0 ? static_cast<long>(status.st_size) : 0;
}

struct Run {
    double seconds = 0;
    long peakKilobytes = 0;
    std::size_t outputBytes = 0;
    int status = -1;
};

Run runGenerator(int inputFd)
{
    Run run;
    int pipeFds[2];
    if (::lseek(inputFd, 0, SEEK_SET) != 0 || ::pipe(pipeFds) != 0)
        return run;
    // A roomier pipe than the default 64 KB, as a reader that keeps up would
    // see: the child then seldom waits on this process.
    ::fcntl(pipeFds[1], F_SETPIPE_SZ, 1 << 20);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(inputFd, 0);
        ::dup2(pipeFds[1], 1);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        const char* other = std::getenv("QUILLFORM_GEN");
        const char* generator = other && *other ? other : QUILLFORM_GEN;
        ::execl(generator, generator, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    static char buffer[1 << 16];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.outputBytes += static_cast<std::size_t>(n);
    ::close(pipeFds[0]);
    struct rusage usage {};
    ::wait4(child, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void BM_QuillformGen(benchmark::State& state)
{
    const int components = static_cast<int>(state.range(0));
    std::FILE* design = writeDesign(components, state.range(1) ? Events::FourEach : Events::Few);
    if (!design) {
        state.SkipWithError("no temporary file");
        return;
    }
    long peak = 0;
    std::size_t output = 0;
    double seconds = 0;
    int runs = 0;
    for (auto _ : state) {
        const Run run = runGenerator(fileno(design));
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("quillform-gen failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        seconds += run.seconds;
        ++runs;
        peak = std::max(peak, run.peakKilobytes);
        output = run.outputBytes;
    }
    state.counters["components"] = components;
    state.counters["input_MB"] = static_cast<double>(fileSize(design)) / 1e6;
    state.counters["program_MB"] = static_cast<double>(output) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) * 1024 / 1e6;
    state.counters["peak_per_input"] =
        static_cast<double>(peak) * 1024 / static_cast<double>(std::max(fileSize(design), 1L));
    state.counters["program_MB_per_s"] = seconds > 0 ? static_cast<double>(output) / 1e6 * runs / seconds : 0;
    std::fclose(design);
}

// Arguments: components, and 1 for four ticked events on each.
BENCHMARK(BM_QuillformGen)->Args({10000, 0})->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuillformGen)->Args({100000, 0})->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuillformGen)->Args({1000000, 0})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuillformGen)->Args({1000000, 1})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
