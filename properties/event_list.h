#pragma once

#include "properties/sheet_context.h"

#include <vector>

// Sets the sixteen ticks from an entry's flags.
void refillEventList(EventListRole& eventList, const EventFlags& flags);
// Sets them for several components: a row ticked for some of them is
// partly ticked.
void refillEventList(EventListRole& eventList, const std::vector<const ComponentRecord*>& records);

// The user ticked or unticked a row for what the sheet shows: the window, or
// every component shown, whose flags all follow. The window's row 0, the
// left click, is put back unticked.
void storeEventFlag(SheetContext& context, int row, bool ticked);
