#pragma once

#include "base/component_kind.h"

#include <cstdint>
#include <string_view>

// The design file (.quillform): one strict JSON object (RFC 8259) in UTF-8.
//
//   { "format": 2,
//     "window": { the window's fields },
//     "components": [ { a component's fields }, ... ] }
//
// The fields, what each must hold and where it goes, are the rows of
// design_file_fields.cpp. Components are numbered from 1 in array order,
// deleted ones included, so the numbers and default names given after a
// reload are the ones the design would have given. Every field but a
// component's kind may be left out: it then keeps what a fresh design or a
// freshly placed widget has.
//
// A component's "parent" is the number of the container it lies in (0: the
// window). Parents are resolved once the whole file is read: a container may
// come after what it holds, as when an older widget is dragged into a frame
// placed later. A parent must be a container of the file, not the component
// itself, and no ring of parents; a deleted container holds deleted
// components only.
//
// Format 1 had the five first kinds and their fields; format 2 added the
// later kinds, the containers and the fields of both. A format 1 file holds
// what format 1 had and reads as it always did: a later key there is an
// unknown field and a later kind an unknown kind, as a format 1 reader said.

// The format this tool writes, and the newest it reads (the reader's
// formatFault says which it takes). A file without "format" is of format 1.
inline constexpr std::int32_t designFileFormat = 2;

// The first format that has the kind.
constexpr std::int32_t firstFormatOf(ComponentKind kind)
{
    return kindIndex(kind) <= kindIndex(ComponentKind::CheckBox) ? 1 : 2;
}

inline constexpr std::string_view designFileExtension = ".quillform";
