#pragma once

#include "codegen/code_text.h"
#include "document/design_document.h"
#include "host/design_reader.h"

#include <string>

// The complete Python 3 / Tkinter program for the design as it stands now:
// the document's records and the live controls read through the host.
// UTF-8, CR LF line ends, ending in CR LF and four spaces.
//
// Appends the program to out, which should be empty and at level 0; the
// blocks can then go to a file with writeCodeText without being joined.
void generateProgram(const DesignDocument& document, const DesignReader& host, CodeText& out);

// The same program joined into one string.
std::string generateProgram(const DesignDocument& document, const DesignReader& host);
