#pragma once

#include "document/design_document.h"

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

// Reads a recovery copy into `scratch` and `file`. Returns an empty text on
// success, otherwise one line saying what is wrong (the design reader's
// message for the design part).
std::string readRecoveryText(std::string_view text, DesignDocument& scratch, std::optional<std::string>& file);
