#pragma once

// How failed expectations print a design file's fault, and its English line
// as the reader's tests compare it.

#include "files/file_fault.h"

#include <optional>
#include <ostream>
#include <string>

inline void PrintTo(const FileFault& fault, std::ostream* out)
{
    *out << englishLine(fault);
}

// Empty when there is no fault.
inline std::string englishOf(const std::optional<FileFault>& fault)
{
    return fault ? englishLine(*fault) : std::string();
}
