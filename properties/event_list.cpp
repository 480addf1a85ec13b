#include "properties/event_list.h"

void refillEventList(EventListRole& eventList, const EventFlags& flags)
{
    for (int row = 0; row < eventRowCount; ++row)
        eventList.setRowTicked(row, flags.ticked(row));
}

void storeEventFlag(PropertyPage& page, std::int32_t entry, int row, bool ticked)
{
    if (row < 0 || row >= eventRowCount || !isLiveEntry(page.document, entry))
        return;
    if (entry == 0 && row == 0) {
        page.eventList.setRowTicked(0, false);
        return;
    }
    page.document.setEventFlag(entry, row, ticked);
}
