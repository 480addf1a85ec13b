#pragma once

#include "document/design_document.h"
#include "files/file_fault.h"

#include <cstdint>
#include <optional>
#include <string>

// The largest design file the tool opens: 64 MiB. A component takes about
// 450 bytes of the file, so this is some 140,000 components, fourteen times
// the 10,000 the tool shows in a few seconds; anything larger is refused
// before a byte of it is read, rather than holding the tool for minutes and
// its memory for gigabytes.
inline constexpr std::uint64_t designFileSizeLimit = std::uint64_t{64} << 20;

// Reads the design file at `path` (the system's bytes) into `scratch`,
// which is cleared first. Returns nothing on success, otherwise the fault:
// the reader's own, or what kept the file from being read at all (missing,
// a folder, not a plain file, no permission, empty, over the size limit, a
// read error). After a fault `scratch` holds part of a design and the
// caller discards it.
std::optional<FileFault> loadDesignFile(const std::string& path, DesignDocument& scratch);

// The same for a recovery copy (recovery_text.h): its design goes into
// `scratch`, the file it belongs to into `file`.
std::optional<FileFault> loadRecoveryCopy(const std::string& path, DesignDocument& scratch,
                                          std::optional<std::string>& file);
