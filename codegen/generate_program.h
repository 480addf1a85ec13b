#pragma once

#include "codegen/code_text.h"
#include "document/design_document.h"

#include <string>

// The complete Python 3 / Tkinter program for the design as the document
// holds it: UTF-8, CR LF line ends, ending in CR LF and four spaces.
//
// Appends the program to out, which should be empty and at level 0. The
// program is written front to back, so a text that streams to a file holds
// only its last block, however large the design.
void generateProgram(const DesignDocument& document, CodeText& out);

// The same program joined into one string.
std::string generateProgram(const DesignDocument& document);
