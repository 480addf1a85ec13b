#pragma once

#include "properties/property_page.h"

// Sets the sixteen ticks from the current entry's flags. Never writes a flag.
void refillEventList(PropertyPage& page);

// The user changed a row's check box: the flag of the current entry follows,
// except the window's row 0, which is put back unticked.
void storeEventFlag(PropertyPage& page, int row, int state);
