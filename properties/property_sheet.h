#pragma once

#include "properties/sheet_context.h"

// The one refresh of the design page's right-hand side: refills the event
// list and rebuilds the sheet from the document for what is selected: the
// window's rows when nothing is, one component's rows, or for several the
// rows their kinds share (the name aside), a value they differ in shown
// empty and a row ticked for some of them shown partly ticked. Every cell
// and tick is written; the host leaves alone one that already holds what it
// is given, so a refresh never disturbs a cell being edited.
void showSelection(SheetContext& context, const Selection& selection);

// The sheet's label column, and how much narrower than the grid its value
// column is.
inline constexpr int sheetLabelColumnWidth = 60;
inline constexpr int sheetValueColumnInset = 63;
