#pragma once

#include "document/design_document.h"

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
