#pragma once

#include <QString>

#include <string>
#include <string_view>

// Writes bytes as the whole content of the file at path in one piece,
// through QSaveFile: a temporary file beside it, renamed over it once
// complete. Afterwards the file holds all the bytes, or, on any failure,
// exactly what it held before. Returns an empty text on success, otherwise
// the reason in Chinese, with the system's own words where it gave some.
//
// Only plain files are written: a device, a pipe or a socket at the path is
// refused (renaming over /dev/full would replace the device itself), and
// so is a folder. There is no direct write as a fallback, which could leave
// a file cut short.
std::string saveAtomically(const QString& path, std::string_view bytes);
