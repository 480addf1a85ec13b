#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// What the tool's command line asks for. It is read before any window or
// display exists, so --help and --version work without one.
struct CommandLine {
    enum class Action { Start, Help, Version, Refuse };
    Action action = Action::Start;
    // The design to open at start, as the bytes the system gave.
    std::optional<std::string> file;
    // What goes to standard output (help, version) or, one line, to
    // standard error (a refusal); ends in a line break.
    std::string text;
};

// The arguments after the program name: at most one FILE, --help,
// --version; "--" ends the options, so a file may begin with "-".
CommandLine readCommandLine(std::span<const std::string_view> arguments);

// The exit status of a refused command line, as usage errors have.
inline constexpr int refusedCommandLineStatus = 2;
