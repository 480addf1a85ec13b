#pragma once

#include <cstdint>
#include <string_view>

// The design file (.quillform): one strict JSON object (RFC 8259) in UTF-8.
//
//   { "format": 1,
//     "window": { "name", "caption", "outerWidth", "outerHeight", "left",
//                 "top", "resizable", "events" },
//     "components": [ { "kind", "name", "deleted", "caption", "left", "top",
//                       "width", "height", "fontName", "fontSize",
//                       "alignment", "inputMode", "multiline", "scrollBars",
//                       "disabled", "checked", "events" }, ... ] }
//
// Components are numbered in array order, deleted ones included, so the
// numbers and default names given after a reload are the ones the design
// would have given. The outer size is the client size and the design frame
// together. Every field but a component's kind may be left out: it then
// keeps what a fresh design or a freshly placed widget has.

// The format this tool writes, and the newest it reads. A file without
// "format" is of format 1.
inline constexpr std::int32_t designFileFormat = 1;

inline constexpr std::string_view designFileExtension = ".quillform";
