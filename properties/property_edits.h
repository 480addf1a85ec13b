#pragma once

#include "document/names.h"
#include "properties/property_page.h"

#include <cstdint>
#include <string_view>

// A finished edit of a sheet cell: every row of the shown entry is read back,
// normalised and applied to the record and the live control, the selector
// item takes the new name, and the sheet is refreshed from the design.
void applySheetEdits(PropertyPage& page);

// The current cell moved: the row's allowed values go to the status bar.
void showPropertyHint(PropertyPage& page);

// Optional leading blanks, an optional sign, then digits up to the first
// other character; 0 when there is no number. Saturates at the 32-bit bounds.
std::int32_t lenientNumber(std::string_view text);

// The hint of a row label; empty for rows without one.
std::string_view propertyHint(std::string_view rowLabel);

