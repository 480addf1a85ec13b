#pragma once

#include "document/names.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the user is told when the designed program is run, and how it is read
// off what Python wrote. No toolkit here: the texts are tested as they are.

struct RunNotice {
    std::string status;   // status-bar section 1, one line
    std::string message;  // a message box; none when empty
};

// How a run ended, as the process reported it.
struct RunEnd {
    bool crashed = false;          // ended by a signal the tool did not send
    int exitCode = 0;
    std::string_view errorOutput;  // its standard error, or the last part of it
};

// The line of the program the last traceback points at: Python names the
// program read from standard input "<stdin>". None when it names no line.
std::optional<int> failingLine(std::string_view errorOutput);

// Whether Python stopped because it has no tkinter (python3-tk is missing).
bool lacksTkinter(std::string_view errorOutput);

// Up to count last lines that hold more than blanks, in order.
std::vector<std::string_view> lastLines(std::string_view text, std::size_t count);

RunNotice runStartedNotice();
RunNotice pythonMissingNotice();
RunNotice startFailedNotice(std::string_view reason);
RunNotice unusableNameNotice(std::string_view name);
// Why F5 runs nothing: the sheet's warning, then the name it meets.
RunNotice nameProblemNotice(const NameProblem& problem);
RunNotice runEndNotice(const RunEnd& end);

// How many lines of the error the message box shows.
inline constexpr std::size_t shownErrorLines = 12;
