#include "files/recovery_text.h"

#include "files/design_file_reader.h"
#include "files/design_file_writer.h"

namespace {

constexpr std::string_view firstLine = "quillform-recovery 1\n";
constexpr std::string_view fileKey = "file:";

bool escaped(unsigned char c)
{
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
                text += hex[byte >> 4];
                text += hex[byte & 0xF];
            } else {
                text += c;
            }
        }
    }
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

std::string readRecoveryText(std::string_view text, DesignDocument& scratch, std::optional<std::string>& file)
{
    scratch.clear();
    file.reset();
    if (!text.starts_with(firstLine))
        return "not a recovery copy (no \"quillform-recovery 1\" line)";
    text.remove_prefix(firstLine.size());
    const std::size_t end = text.find('\n');
    if (!text.starts_with(fileKey) || end == std::string_view::npos)
        return "recovery copy: no \"file:\" line";
    std::string_view named = text.substr(fileKey.size(), end - fileKey.size());
    if (!named.empty()) {
        if (named.front() != ' ' || named.size() == 1)
            return "recovery copy: bad \"file:\" line";
        named.remove_prefix(1);
        std::string path;
        for (std::size_t at = 0; at < named.size(); ++at) {
            if (named[at] != '%') {
                path += named[at];
                continue;
            }
            const int high = at + 2 < named.size() ? hexValue(named[at + 1]) : -1;
            const int low = high >= 0 ? hexValue(named[at + 2]) : -1;
            if (low < 0)
                return "recovery copy: bad escape in the \"file:\" line";
            path += static_cast<char>(high * 16 + low);
            at += 2;
        }
        file = std::move(path);
    }
    return readDesignFile(text.substr(end + 1), scratch);
}
