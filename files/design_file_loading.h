#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <string>

// The largest design file the tool opens: 64 MiB. A component takes about
// 450 bytes of the file, so this is some 140,000 components, fourteen times
// the 10,000 the tool shows in a few seconds; anything larger is refused
// before a byte of it is read, rather than holding the tool for minutes and
// its memory for gigabytes.
inline constexpr std::uint64_t designFileSizeLimit = std::uint64_t{64} << 20;

// Reads the design file at `path` (the system's bytes) into `scratch`,
// which is cleared first. Returns an empty text on success, otherwise one
// line saying why not: the reader's own message, naming the field by its
// path or the line and column of a syntax error, or what kept the file
// from being read at all (missing, a folder, not a plain file, no
// permission, empty, over the size limit, a read error). After a failure
// `scratch` holds part of a design and the caller discards it.
std::string loadDesignFile(const std::string& path, DesignDocument& scratch);
