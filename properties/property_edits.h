#pragma once

#include "properties/sheet_context.h"

#include <cstdint>
#include <string_view>

// A finished edit of a sheet cell: every row whose value cell holds another
// text than it was given is normalised and put into the document, for the
// window, the one component shown, or every component of several shown (the
// document keeps the radio group), and the status label says whether the
// name is usable. A name holding a line break or control character is not
// taken: the previous name stays and the status label says why. The caller
// refreshes the sheet.
void applySheetEdits(SheetContext& context);

// The current cell moved: the row's allowed values go to the status label.
void showPropertyHint(SheetContext& context);

// Optional leading blanks, an optional sign, then digits up to the first
// other character; 0 when there is no number. Saturates at the 32-bit bounds.
std::int32_t lenientNumber(std::string_view text);

// The hint of a row label; empty for rows without one.
std::string_view propertyHint(std::string_view rowLabel);
