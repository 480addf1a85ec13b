#pragma once

#include "properties/property_page.h"

// The one refresh of the design page's right-hand side: refills the event
// list and rebuilds the sheet for an entry (0, the window, or a live
// component's number) from the document. Every cell and tick is written;
// the host leaves alone one that already holds what it is given, so a
// refresh never disturbs a cell being edited.
void showEntry(PropertyPage& page, std::int32_t entry);

// The sheet's label column, and how much narrower than the grid its value
// column is.
inline constexpr int sheetLabelColumnWidth = 60;
inline constexpr int sheetValueColumnInset = 63;
