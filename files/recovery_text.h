#pragma once

#include "document/design_document.h"
#include "files/file_fault.h"

#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// The recovery copy of a design: what a crashed tool brings back. Two
// lines, then the design file's text (design_file_format.h) unchanged:
//
//   quillform-recovery 1
//   file: /home/user/登录.quillform
//   { "format": 1, ... }
//
// The second line names the file the design was opened from or saved to,
// and is "file:" alone for a design without one. A path is the system's
// bytes, which need not be UTF-8 and may hold a line break: "%", control
// characters and DEL are written as %XX.
std::string recoveryText(const DesignDocument& document, const std::optional<std::string>& file);

// What a recovery copy is made from, taken on the user-interface thread in
// about a millisecond for 10,000 components; the text, eight to fifteen
// times as long, is then made off that thread.
struct RecoverySnapshot {
    WindowRecord window;
    std::deque<ComponentRecord> components;
    std::optional<std::string> file;
};
RecoverySnapshot recoverySnapshot(const DesignDocument& document, const std::optional<std::string>& file);
std::string recoveryText(const RecoverySnapshot& snapshot);

// Reads a recovery copy into `scratch` and `file`. Returns nothing on
// success, otherwise what is wrong: with its first lines, or the design
// reader's fault for the design part.
std::optional<FileFault> readRecoveryText(std::string_view text, DesignDocument& scratch,
                                          std::optional<std::string>& file);
// The same from a stream, its design part streamed as a design file is.
std::optional<FileFault> readRecoveryCopy(std::FILE* input, DesignDocument& scratch, std::optional<std::string>& file);
