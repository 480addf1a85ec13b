#include "properties/event_list.h"

void refillEventList(PropertyPage& page)
{
    DesignHost& host = page.host;
    const int current = host.currentIndex();
    if (current < 0)
        return;
    if (current == 0) {
        const EventFlags& flags = page.document.windowRecord.events;
        host.setRowTicked(0, false);
        for (int row = 1; row < eventRowCount; ++row)
            host.setRowTicked(row, flags[static_cast<std::size_t>(row)] == 1);
        return;
    }
    const ComponentRecord* record = recordByNumber(page.document, host.itemValue(current));
    if (!record)
        return;
    for (int row = 0; row < eventRowCount; ++row)
        host.setRowTicked(row, record->events[static_cast<std::size_t>(row)] == 1);
}

void storeEventFlag(PropertyPage& page, int row, int state)
{
    DesignHost& host = page.host;
    const int current = host.currentIndex();
    if (row < 0 || row >= eventRowCount || current < 0)
        return;
    if (current == 0 && row == 0) {
        host.setRowTicked(0, false);
        return;
    }
    const int value = host.itemValue(current);
    ComponentRecord* record = value != 0 ? recordByNumber(page.document, value) : &page.document.windowRecord;
    if (!record)
        return;
    record->events[static_cast<std::size_t>(row)] = state != 0 ? 1 : 0;
}
