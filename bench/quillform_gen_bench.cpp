// quillform-gen as a caller runs it: a design of N components as JSON on
// standard input, the program read back from a pipe. Reports wall time per
// run (manual time), the child's peak resident memory (wait4's ru_maxrss)
// and the sizes of input and program. Designs mix every kind, with a few
// ticked events, captions and geometry that vary. QUILLFORM_GEN in the
// environment runs another build of the generator instead, for comparisons.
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

// The design's JSON in an unlinked temporary file.
std::FILE* writeDesign(int componentCount)
{
    std::FILE* file = std::tmpfile();
    if (!file)
        return nullptr;
    std::fputs("{\"window\": {\"caption\": \"基准\", \"outerWidth\": 800, \"outerHeight\": 600,\n"
               "  \"events\": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},\n \"components\": [\n",
               file);
    for (int i = 0; i < componentCount; ++i) {
        std::string events = "[";
        for (int row = 0; row < 16; ++row) {
            const bool ticked = (row == 0 && i % 3 == 0) || (row == 9 && i % 7 == 0) || (row == 12 && i % 11 == 0);
            events += ticked ? "1" : "0";
            events += row < 15 ? "," : "]";
        }
        const char* kind = kinds[i % 5];
        std::fprintf(file,
                     "%s{\"kind\": \"%s\", \"caption\": \"%s %d\", \"left\": %d, \"top\": %d, \"width\": %d, "
                     "\"height\": 24, \"visible\": %s%s, \"events\": %s}\n",
                     i ? "," : "", kind, kind, i, i % 300, i % 200, 60 + i % 40, i % 50 == 0 ? "false" : "true",
                     i % 10 == 1 ? ", \"scrollBars\": \"纵横\"" : "", events.c_str());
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
    std::FILE* design = writeDesign(components);
    if (!design) {
        state.SkipWithError("no temporary file");
        return;
    }
    long peak = 0;
    std::size_t output = 0;
    for (auto _ : state) {
        const Run run = runGenerator(fileno(design));
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("quillform-gen failed");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
        output = run.outputBytes;
    }
    state.counters["components"] = components;
    state.counters["input_MB"] = static_cast<double>(fileSize(design)) / 1e6;
    state.counters["program_MB"] = static_cast<double>(output) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) * 1024 / 1e6;
    state.counters["peak_per_program"] = output ? static_cast<double>(peak) * 1024 / static_cast<double>(output) : 0;
    std::fclose(design);
}

BENCHMARK(BM_QuillformGen)->Arg(10000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuillformGen)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuillformGen)->Arg(1000000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
