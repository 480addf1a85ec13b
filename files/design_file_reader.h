#pragma once

#include "document/design_document.h"
#include "files/design_file_fields.h"
#include "files/file_fault.h"

#include <cstdio>
#include <optional>
#include <string_view>

// Reads a design file (strict JSON, UTF-8; see design_file_format.h) into
// document, which is cleared first and then changed through its mutators
// alone: each component is added once all its fields are read, the window
// is set once its object ends. Neither the input nor a tree of it is ever
// held whole.
//
// Returns nothing on success, otherwise the first fault: the field by its
// path (such as components[3].width) or the line and column of a syntax
// error, and what is wrong. After a fault the document holds part of the
// design: read into a scratch document and copy it over the live one only
// on success (copyDesign).
std::optional<FileFault> readDesignFile(std::string_view text, DesignDocument& document,
                                        const DesignFileFields& fields = designFileFields());
std::optional<FileFault> readDesignFile(std::FILE* input, DesignDocument& document);
