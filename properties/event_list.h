#pragma once

#include "properties/property_page.h"

// Sets the sixteen ticks from an entry's flags.
void refillEventList(EventListRole& eventList, const EventFlags& flags);

// The user ticked or unticked a row for an entry: its flag follows, except
// the window's row 0, the left click, which is put back unticked.
void storeEventFlag(PropertyPage& page, std::int32_t entry, int row, bool ticked);
