#pragma once

#include <cstdint>
#include <string_view>

// The design file (.quillform): one strict JSON object (RFC 8259) in UTF-8.
//
//   { "format": 1,
//     "window": { the window's fields },
//     "components": [ { a component's fields }, ... ] }
//
// The fields, what each must hold and where it goes, are the rows of
// design_file_fields.cpp. Components are numbered in array order, deleted
// ones included, so the numbers and default names given after a reload are
// the ones the design would have given. Every field but a component's kind
// may be left out: it then keeps what a fresh design or a freshly placed
// widget has.

// The format this tool writes, and the newest it reads (the reader's
// formatFault says which it takes). A file without "format" is of format 1.
inline constexpr std::int32_t designFileFormat = 1;

inline constexpr std::string_view designFileExtension = ".quillform";
