/*
 * Turns what Python wrote to standard error, and how the process ended, into a RunNotice: one
 * status line and an optional message. runEndNotice treats a crash, a nonzero exit code or a
 * traceback as failure. It picks out missing tkinter from the last three lines, and otherwise
 * builds its texts from lastLines and failingLine. The other builders pair fixed hints with names
 * or reasons, cut to one line by oneLine.
 */
#include "shell/run_notices.h"

#include "document/names.h"
#include "shell/run_texts.h"

#include <algorithm>

namespace {

constexpr std::string_view tracebackHead = "Traceback (most recent call last):";
constexpr std::string_view stdinFrame = "File \"<stdin>\", line ";

// The status bar holds one line of reasonable length, whatever Python or
// the user wrote: breaks and other control characters become blanks, and a
// long text is cut at a character boundary.
std::string oneLine(std::string_view text, std::size_t maxCharacters)
{
    std::string line;
    std::size_t characters = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes (10xxxxxx) do not start a character, so only lead bytes are
        // counted and the cut never splits a character. With maxCharacters 2, "aéb" keeps "a" and
        // both bytes of "é", then stops at "b" and appends the ellipsis.
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation && ++characters > maxCharacters) {
            line += "…";
            break;
        }
        line += byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return line;
}

std::string_view withoutLeadingSpace(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // When the text is empty or all blanks, an empty view is returned, because substr(npos) would
    // throw.
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool holdsTraceback(std::string_view errorOutput)
{
    // A syntax error is reported with the frame line but no traceback head.
    return errorOutput.find(tracebackHead) != std::string_view::npos ||
           errorOutput.find(stdinFrame) != std::string_view::npos;
}

std::string lineWords(int line)
{
    return "第 " + std::to_string(line) + " 行";
}

}  // namespace

std::optional<int> failingLine(std::string_view errorOutput)
{
    // Only the last traceback counts: earlier ones (a handler that failed
    // and let the program go on) point elsewhere.
    const std::size_t head = errorOutput.rfind(tracebackHead);
    // With no head, the whole output is searched. This still finds the frame line of a syntax
    // error, which has no head.
    std::string_view rest = errorOutput.substr(head == std::string_view::npos ? 0 : head);
    std::optional<int> line;
    for (std::size_t at = rest.find(stdinFrame); at != std::string_view::npos; at = rest.find(stdinFrame, at + 1)) {
        long long value = 0;
        std::size_t digit = at + stdinFrame.size();
        bool any = false;
        for (; digit < rest.size() && rest[digit] >= '0' && rest[digit] <= '9'; ++digit) {
            // The value is capped at one billion at each digit, so a long run of digits cannot
            // overflow long long or the int it becomes. "99999999999" yields 1000000000.
            value = std::min(value * 10 + (rest[digit] - '0'), 1'000'000'000LL);
            any = true;
        }
        if (any)
            line = static_cast<int>(value);
    }
    return line;
}

bool lacksTkinter(std::string_view errorOutput)
{
    // Only the last three non-blank lines are checked, so a mention of the module earlier in the
    // output does not count.
    for (std::string_view line : lastLines(errorOutput, 3))
        if (line == "ModuleNotFoundError: No module named 'tkinter'" ||
            line == "ModuleNotFoundError: No module named '_tkinter'")
            return true;
    return false;
}

std::vector<std::string_view> lastLines(std::string_view text, std::size_t count)
{
    std::vector<std::string_view> lines;
    std::size_t end = text.size();
    while (end > 0 && lines.size() < count) {
        // Searching from end - 1 skips the break that ended the line just taken. For "a\nb\n": the
        // first pass yields an empty line, which is skipped; the second yields "b"; the third
        // finds no break, yields "a" and stops.
        const std::size_t breakAt = text.rfind('\n', end - 1);
        const std::size_t start = breakAt == std::string_view::npos ? 0 : breakAt + 1;
        std::string_view line = text.substr(start, end - start);
        // A trailing CR is dropped, so lines ending in CRLF still compare equal in lacksTkinter.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Lines of only spaces and tabs are skipped and do not count toward count.
        if (line.find_first_not_of(" \t") != std::string_view::npos)
            lines.push_back(line);
        if (breakAt == std::string_view::npos)
            break;
        end = breakAt;
    }
    // The lines were collected from the end backwards, so they are reversed into the text's own
    // order.
    std::reverse(lines.begin(), lines.end());
    return lines;
}

RunNotice runStartedNotice()
{
    return {std::string(runStartedHint), {}};
}

RunNotice pythonMissingNotice()
{
    return {std::string(pythonMissingHint), std::string(pythonMissingMessage)};
}

RunNotice startFailedNotice(std::string_view reason)
{
    // The status gets the reason cut to one line of 100 characters; the message gets the full
    // reason.
    return {std::string(startFailedHint) + oneLine(reason, 100), std::string(startFailedMessage) + std::string(reason)};
}

RunNotice unusableNameNotice(std::string_view name)
{
    const std::string quoted = std::string(unusableNameLabel) + "“" + oneLine(name, 40) + "”";
    // The status keeps the hint as it is and adds the quoted name in parentheses. The message uses
    // the hint without its leading blanks and puts the quoted name on a line of its own.
    return {std::string(unusableNameHint) + " (" + quoted + ")",
            std::string(withoutLeadingSpace(unusableNameHint)) + "\n" + quoted};
}

RunNotice nameProblemNotice(const NameProblem& problem)
{
    if (problem.kind == NameProblemKind::Unusable)
        return unusableNameNotice(problem.name);
    const std::string hint = nameProblemHint(problem);
    // Unusable was handled above, so every kind other than SameName takes programNameLabel.
    const std::string_view label = problem.kind == NameProblemKind::SameName ? sameNameLabel : programNameLabel;
    return {hint, std::string(withoutLeadingSpace(hint)) + "\n" + std::string(label) + "“" +
                      oneLine(problem.other, nameShownCharacters) + "”"};
}

RunNotice runEndNotice(const RunEnd& end)
{
    // A traceback alone counts as failure, even with exit code 0 and no crash.
    const bool failed = end.crashed || end.exitCode != 0 || holdsTraceback(end.errorOutput);
    if (!failed)
        return {std::string(runEndedHint), {}};
    if (lacksTkinter(end.errorOutput))
        return {std::string(tkinterMissingHint), std::string(tkinterMissingMessage)};

    const std::vector<std::string_view> lines = lastLines(end.errorOutput, shownErrorLines);
    const std::optional<int> line = failingLine(end.errorOutput);
    // When the output gives nothing to show, only the crash or the exit code can be reported. Exit
    // code 2 with empty error output gives the failed hint followed by " (退出码 2)".
    if (lines.empty() && !line) {
        if (end.crashed)
            return {std::string(runCrashedHint), std::string(runCrashedMessage)};
        const std::string code = "退出码 " + std::to_string(end.exitCode);
        return {std::string(runFailedHint) + " (" + code + ")", std::string(runFailedMessage) + "," + code + "。"};
    }

    RunNotice notice;
    notice.status = std::string(runFailedHint);
    notice.message = std::string(runFailedMessage);
    // When a line is known, it is named in both the status and the message.
    if (line) {
        notice.status += " (" + lineWords(*line) + ")";
        notice.message += ",出错的是代码" + lineWords(*line);
    }
    notice.message += "。";
    if (!lines.empty()) {
        // The status shows only the last non-blank line, with leading spaces removed and cut to
        // 100 characters. The message lists all the kept lines.
        notice.status += ": " + oneLine(withoutLeadingSpace(lines.back()), 100);
        notice.message += "\n\n";
        for (std::string_view text : lines) {
            notice.message += text;
            notice.message += '\n';
        }
        // Removes the newline added after the last line.
        notice.message.pop_back();
    }
    return notice;
}
