#pragma once

#include "tools/design_fields.h"

#include <cstdio>
#include <string>
#include <string_view>

// Reads a design in quillform-gen's JSON format (strict RFC 8259, UTF-8)
// and hands its window and components to the sink as they are finished,
// without ever holding the whole input or a document tree.
//
// Returns an empty text on success, otherwise one line naming the field (or
// the line and column of a syntax error) and the problem. After an error the
// sink may already have received some of the design.
std::string readDesignJson(std::string_view json, const DesignFieldSink& sink);
std::string readDesignJson(std::FILE* input, const DesignFieldSink& sink);
