#pragma once

#include "properties/property_page.h"

// The one refresh of the design page's right-hand side: refills the event
// list, rebuilds the sheet for the selector's current entry and registers
// the shown design control as a drag target. Every path that changes the
// current entry, or a value the sheet shows, ends here.
void showSelectedEntry(PropertyPage& page);

// Lets the mouse logic recognise this design control from now on.
void registerDragTarget(SheetState& sheet, ControlRef control, ComponentKind kind);

// The sheet's value column is as wide as the grid less this.
inline constexpr int sheetValueColumnInset = 63;
inline constexpr int sheetLabelColumnWidth = 60;
