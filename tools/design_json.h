#pragma once

#include "document/design_document.h"
#include "host/memory_host.h"
#include "tools/design_fields.h"

#include <cstdio>
#include <string>
#include <string_view>

// A design read from JSON: the document and the live state of its controls.
struct LoadedDesign {
    DesignDocument document;
    MemoryHost host;
};

// Puts read fields into the design: the window's properties, and one new
// component numbered after those before it, whose missing fields take the
// values of a freshly placed widget of its kind.
void applyWindowFields(WindowFields&& fields, LoadedDesign& design);
void addComponent(ComponentFields&& fields, LoadedDesign& design);

// Reads a design in the command-line generator's JSON format into design,
// which should be fresh. Returns an empty text on success, otherwise one
// line that names the field and the problem; design is then unspecified.
std::string loadDesignJson(std::string_view json, LoadedDesign& design);
std::string loadDesignJson(std::FILE* input, LoadedDesign& design);
