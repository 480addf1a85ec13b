// quillform-gen: the program of one design file read from standard input,
// written to standard output as it is generated; or the user's module that
// subclasses that program's class.

#include "codegen/code_text.h"
#include "codegen/generate_program.h"
#include "codegen/user_module.h"
#include "document/design_document.h"
#include "document/utf8.h"
#include "files/design_file_reader.h"
#include "files/message_text.h"
#include "tools/background_writer.h"

#include "quillform_version.h"

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int written = 0;
constexpr int writeFailed = 1;
constexpr int badInput = 2;

constexpr std::string_view usage =
    "Usage: quillform-gen [--help | --version] < DESIGN.quillform > PROGRAM.py\n"
    "       quillform-gen --user-module MODULE < DESIGN.quillform > USER.py\n"
    "\n"
    "Reads one design file (strict JSON in UTF-8, format 1 or 2) on standard input\n"
    "and writes the design's Python 3 / Tkinter program (UTF-8, CR LF line ends) on\n"
    "standard output. Format 2 brought the containers (a component's \"parent\"),\n"
    "the eight later kinds and their fields; see quillform-gen(1).\n"
    "\n"
    "Options:\n"
    "  --user-module MODULE  write instead the user's module for the design: it\n"
    "                        imports the class Quillform from the module MODULE\n"
    "                        (the program's file name without .py, in the same\n"
    "                        folder) and subclasses it with a copy of every handler\n"
    "                        method, the place for the user's own code\n"
    "  --help                show this text and exit\n"
    "  --version             show the version and exit\n"
    "\n"
    "Exit status:\n"
    "  0  the program or the user's module was written\n"
    "  1  writing to standard output failed\n"
    "  2  bad input or bad arguments: one line on standard error names the field,\n"
    "     or the line and column, and the problem; nothing is written\n";

std::string version()
{
    return "quillform-gen " + std::string(quillformVersion) + "\n";
}

int writeOut(std::string_view text)
{
    const bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && ok ? written : writeFailed;
}

int refuse(const std::string& problem)
{
    const std::string line = "quillform-gen: " + problem + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return badInput;
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = decodeUtf8(text, at).length;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Without a module, the program, streamed as it is written; with one, the
// user's module importing from it.
int generate(std::optional<std::string_view> module)
{
    // Fresh pages cost far more than the work done in them. Memory freed
    // while the design grows (a vector's earlier buffers, a record replaced
    // by its read fields) stays in the heap for what comes next instead of
    // going back to the system.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    const auto document = std::make_unique<DesignDocument>();
    if (const std::optional<FileFault> fault = readDesignFile(stdin, *document))
        return refuse(englishLine(*fault));
    if (module)
        return writeOut(generateUserModule(*document, *module));
    BackgroundWriter writer(stdout);
    CodeText program;
    program.streamTo(writer);
    generateProgram(*document, program);
    const bool flushed = program.flush();
    return std::fflush(stdout) == 0 && flushed ? written : writeFailed;
}

// The module is a file name without ".py": not empty, no folder, UTF-8 as
// the Python text that names it.
int userModule(std::string_view module)
{
    if (module.empty())
        return refuse("--user-module: the module name is empty");
    if (module.find('/') != std::string_view::npos)
        return refuse("--user-module: " + quotedExcerpt(module) +
                      " is not a module name: a file name without .py, in the user's module's folder");
    if (!isUtf8(module))
        return refuse("--user-module: the module name is not UTF-8");
    return generate(module);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string_view(argv[1]) == "--user-module") {
        if (argc == 2)
            return refuse("--user-module needs a module name (see --help)");
        if (argc > 3)
            return refuse("unexpected argument " + quotedExcerpt(argv[3]) + " (see --help)");
        return userModule(argv[2]);
    }
    if (argc > 2)
        return refuse("unexpected argument " + quotedExcerpt(argv[2]) + " (see --help)");
    if (argc == 2) {
        const std::string_view argument = argv[1];
        if (argument == "--help")
            return writeOut(usage);
        if (argument == "--version")
            return writeOut(version());
        return refuse("unknown argument " + quotedExcerpt(argument) + " (see --help)");
    }
    return generate(std::nullopt);
}
