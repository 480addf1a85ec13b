#pragma once

#include "document/design_document.h"

#include <deque>
#include <string>

// The design file of the document (see design_file_format.h): every field of
// the window and of every component, deleted ones included, "format" first,
// one field a line indented by two spaces a level (an events array on one
// line), so that two versions of a design compare well line by line.
//
// Reading the text back gives the same window and records, and writing
// those gives the same bytes. Texts are written as they are held; a byte
// that is not part of well-formed UTF-8, which JSON cannot carry, is written
// as U+FFFD so that the file always reads back.
std::string designFileText(const DesignDocument& document);
// The same from a copy of the records, such as a snapshot taken on one
// thread to be written out on another.
std::string designFileText(const WindowRecord& window, const std::deque<ComponentRecord>& components);
