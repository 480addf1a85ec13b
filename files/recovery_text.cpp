/*
 * Writes and reads a recovery copy: a fixed first line, a "file:" line with an optional path, then
 * the design file's text. recoveryHeader builds both header lines, either from the live document
 * or from a snapshot copied out of it, so the text can be made later from the copy. On a path,
 * control bytes, DEL and "%" are escaped as %XX. Both readers first clear their outputs, check the
 * two header lines with headerFault, and only then hand the rest to the design file reader, from a
 * string or from a stream.
 */
#include "files/recovery_text.h"

#include "files/design_file_reader.h"
#include "files/design_file_writer.h"

namespace {

constexpr std::string_view firstLine = "quillform-recovery 1\n";
constexpr std::string_view fileKey = "file:";

bool escaped(unsigned char c)
{
    // Bytes 0x80 and above pass through as they are, so a path that is not UTF-8 keeps its bytes;
    // only control characters, DEL and the escape sign itself are escaped.
    return c < 0x20 || c == 0x7F || c == '%';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string recoveryHeader(const std::optional<std::string>& file)
{
    constexpr char hex[] = "0123456789ABCDEF";
    std::string text(firstLine);
    text += fileKey;
    if (file) {
        text += ' ';
        for (const char c : *file) {
            const auto byte = static_cast<unsigned char>(c);
            if (escaped(byte)) {
                text += '%';
                // High nibble first, then low: a line feed (0x0A) becomes %0A and a '%' becomes
                // %25, so no raw line break can end the file line early.
                text += hex[byte >> 4];
                text += hex[byte & 0xF];
            } else {
                text += c;
            }
        }
    }
    // Written even with no file, leaving "file:" alone on its line, which headerFault reads as a
    // design without a path.
    text += '\n';
    return text;
}

}  // namespace

std::string recoveryText(const DesignDocument& document, const std::optional<std::string>& file)
{
    return recoveryHeader(file) + designFileText(document);
}

RecoverySnapshot recoverySnapshot(const DesignDocument& document, const std::optional<std::string>& file)
{
    return {document.window(), document.components(), file};
}

std::string recoveryText(const RecoverySnapshot& snapshot)
{
    return recoveryHeader(snapshot.file) + designFileText(snapshot.window, snapshot.components);
}

namespace {

// The two lines before the design: the first exactly, the second the
// "file:" line without its line break. Fills `file` from the second.
std::optional<FileFault> headerFault(std::string_view first, std::optional<std::string_view> second,
                                     std::optional<std::string>& file)
{
    if (first != firstLine)
        return FileFault{.kind = FaultKind::NotRecoveryCopy};
    if (!second || !second->starts_with(fileKey))
        return FileFault{.kind = FaultKind::NoFileLine};
    std::string_view named = second->substr(fileKey.size());
    if (named.empty())
        return std::nullopt;
    // A path must follow exactly one space; "file: " with nothing after it is a fault, not an
    // empty path.
    if (named.front() != ' ' || named.size() == 1)
        return FileFault{.kind = FaultKind::BadFileLine};
    named.remove_prefix(1);
    std::string path;
    for (std::size_t at = 0; at < named.size(); ++at) {
        if (named[at] != '%') {
            path += named[at];
            continue;
        }
        // Two characters must follow '%': in "ab%4", at is 2 and at + 2 is 4, not below the size
        // 4, so high is -1 and the escape faults; low is read only when high is valid, so no index
        // past the end is touched.
        const int high = at + 2 < named.size() ? hexValue(named[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(named[at + 2]) : -1;
        if (low < 0)
            return FileFault{.kind = FaultKind::BadFileEscape};
        path += static_cast<char>(high * 16 + low);
        // Skips the two hex digits; the loop's own increment then steps past the last one.
        at += 2;
    }
    file = std::move(path);
    return std::nullopt;
}

// A line of the stream with its line break, or as much as there is up to
// `most` bytes.
std::string lineOf(std::FILE* input, std::size_t most)
{
    std::string line;
    for (int c; line.size() < most && (c = std::fgetc(input)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    return line;
}

}  // namespace

std::optional<FileFault> readRecoveryText(std::string_view text, DesignDocument& scratch,
                                          std::optional<std::string>& file)
{
    // Cleared before anything is checked, so a header fault leaves an empty scratch document and
    // no file.
    scratch.clear();
    file.reset();
    const std::string_view first = text.substr(0, firstLine.size());
    text.remove_prefix(first.size());
    const std::size_t end = text.find('\n');
    const std::optional<std::string_view> second =
        end == std::string_view::npos ? std::nullopt : std::optional(text.substr(0, end));
    if (std::optional<FileFault> fault = headerFault(first, second, file))
        return fault;
    // Reached only when headerFault accepted a second line, so end is not npos and end + 1 is
    // where the design text starts.
    return readDesignFile(text.substr(end + 1), scratch);
}

std::optional<FileFault> readRecoveryCopy(std::FILE* input, DesignDocument& scratch, std::optional<std::string>& file)
{
    scratch.clear();
    file.reset();
    // Reads no more bytes than firstLine holds, so a stream of another kind is rejected without
    // reading further into it.
    const std::string first = lineOf(input, firstLine.size());
    // A path the system takes, every byte written as %XX at worst.
    std::string second = lineOf(input, 3 * 4096 + fileKey.size() + 2);
    // A second line cut off by the byte limit or by the end of the stream has no line break, is
    // passed on as missing, and headerFault reports NoFileLine.
    const bool ended = second.ends_with('\n');
    if (ended)
        second.pop_back();
    const std::optional<std::string_view> fileLine = ended ? std::optional<std::string_view>(second) : std::nullopt;
    if (std::optional<FileFault> fault = headerFault(first, fileLine, file))
        return fault;
    return readDesignFile(input, scratch);
}
