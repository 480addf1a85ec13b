#pragma once

#include "document/design_document.h"

#include <cstdio>
#include <string>
#include <string_view>

// Reads a design file (strict JSON, UTF-8; see design_file_format.h) into
// document, which is cleared first and then changed through its mutators
// alone, component by component as each is read. Neither the input nor a
// tree of it is ever held whole.
//
// Returns an empty text on success, otherwise one line naming the field (by
// its path, such as components[3].width) or the line and column of a syntax
// error, and the problem. After an error the document holds part of the
// design: read into a scratch document and copy it over the live one only on
// success (copyDesign).
std::string readDesignFile(std::string_view text, DesignDocument& document);
std::string readDesignFile(std::FILE* input, DesignDocument& document);
