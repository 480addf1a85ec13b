// Generates the program of one design read as JSON from standard input.
// Bad input: one line on stderr, nothing on stdout, exit status 2.
// The program streams out block by block as the generator fills them; only
// the handler methods, which follow every widget, are held until the end.
#include "codegen/code_text.h"
#include "codegen/generate_program.h"
#include "tools/design_json.h"

#include <cstdio>
#include <malloc.h>
#include <string>

namespace {

// The design is never freed: the process ends right after writing, and
// freeing a million controls and records one by one would cost a good share
// of a large run. Held here, it stays reachable for leak checkers.
LoadedDesign* const design = new LoadedDesign;

}  // namespace

int main()
{
    // Fresh pages cost far more than the work done in them. Memory freed
    // while the design grows (a vector's earlier buffers, say) stays in the
    // heap for what comes next instead of going back to the system.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    if (const std::string error = loadDesignJson(stdin, *design); !error.empty()) {
        const std::string line = "quillform-gen: " + error + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return 2;
    }
    CodeText program;
    program.streamTo(stdout);
    generateProgram(design->document, design->host, program);
    const bool written = program.flush();
    return std::fflush(stdout) == 0 && written ? 0 : 1;
}
