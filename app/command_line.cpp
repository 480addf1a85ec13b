/*
 * Turns the arguments after the program name into one CommandLine: start with an optional file,
 * print help or the version, or refuse. readCommandLine scans every argument before choosing, so
 * --help beats --version and both beat a file; an unknown option or a second file refuses at once,
 * even after --help.
 */
#include "app/command_line.h"

#include "files/message_text.h"

#include "quillform_version.h"

namespace {

constexpr std::string_view usage =
    "Usage: quillform [FILE]\n"
    "       quillform --help | --version\n"
    "\n"
    "Designs the window of a Python 3 Tkinter program and generates the program.\n"
    "FILE is a design (.quillform) to open at start; a FILE that does not exist\n"
    "yet starts an empty design that is saved there. Without it the tool starts\n"
    "with an empty design.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

CommandLine refuse(std::string_view problem)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    // The problem goes between the program name and the pointer to --help, making the one line
    // standard error gets.
    refused.text.append("quillform: ").append(problem).append(" (see quillform --help)\n");
    return refused;
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments)
{
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::optional<std::string> file;
    for (const std::string_view argument : arguments) {
        // Only the first "--" ends options; a later "--" is taken as the file.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            help = true;
        } else if (!optionsEnded && argument == "--version") {
            version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            // A lone "-" has size 1, so it falls through and is taken as a file.
            return refuse("unknown option " + quotedExcerpt(argument));
        } else if (file) {
            return refuse("more than one file: " + quotedExcerpt(*file) + " and " + quotedExcerpt(argument) +
                          "; a design is opened one at a time");
        } else {
            file = std::string(argument);
        }
    }

    CommandLine line;
    if (help) {
        line.action = CommandLine::Action::Help;
        line.text = usage;
    } else if (version) {
        line.action = CommandLine::Action::Version;
        line.text.append("quillform ").append(quillformVersion).append("\n");
    } else {
        // The file is kept only for Start; help and version drop it.
        line.file = std::move(file);
    }
    return line;
}
