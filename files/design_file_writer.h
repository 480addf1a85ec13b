#pragma once

#include "document/design_document.h"
#include "files/design_file_fields.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>

// The design file of the document (see design_file_format.h): "format"
// first, then every field of the window and of every component, deleted
// ones included, in the order of their rows (design_file_fields.h), one
// field a line indented by two spaces a level (an array of a field on one
// line), so that two versions of a design compare well line by line.
//
// Reading the text back gives the same window and records, and writing
// those gives the same bytes. Texts are written as they are held; a byte
// that is not part of well-formed UTF-8, which JSON cannot carry, is written
// as U+FFFD so that the file always reads back.
std::string designFileText(const DesignDocument& document);
// The same from a copy of the records, such as a snapshot taken on one
// thread to be written out on another.
std::string designFileText(const WindowRecord& window, const std::deque<ComponentRecord>& components,
                           const DesignFileFields& fields = designFileFields());
// The window and the components of the given numbers alone, in that order:
// what a copy puts on the clipboard. An ordinary design file, so that a
// paste reads it as it reads any design file (the components then carry
// the numbers of the scratch document it is read into, and so do their
// parents). A container copied with its contents keeps them; a component
// whose container is not copied lies on the window, where it showed. A
// number the design has no component of, or a deleted one's, is passed over.
std::string designFileText(const DesignDocument& document, std::span<const std::int32_t> numbers);
