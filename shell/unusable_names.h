#pragma once

#include "document/design_document.h"
#include "host/design_reader.h"

#include <optional>
#include <string>

// The first name the generated program cannot use, the window's before the
// components' in the order they were made: one that is not a Python
// identifier or is a keyword, or a window named self, which would clash with
// the constructor's first parameter. Deleted components do not count: they
// are not in the program.
std::optional<std::string> firstUnusableShownName(const DesignDocument& document, const DesignReader& reader);
