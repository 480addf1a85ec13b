/*
 * Shows event flags as ticks in the sixteen-row event list and stores the user's ticks back into
 * the document.
 */
#include "properties/event_list.h"

void refillEventList(EventListRole& eventList, const EventFlags& flags)
{
    for (int row = 0; row < eventRowCount; ++row)
        eventList.setRowTick(row, flags.ticked(row) ? Tick::Ticked : Tick::Unticked);
}

void refillEventList(EventListRole& eventList, const std::vector<const ComponentRecord*>& records)
{
    for (int row = 0; row < eventRowCount; ++row) {
        std::size_t ticked = 0;
        for (const ComponentRecord* record : records)
            ticked += record->events.ticked(row) ? 1 : 0;
        // Counts per row: with three records of which two tick the row, it shows Partly.
        eventList.setRowTick(row, ticked == 0               ? Tick::Unticked
                                  : ticked == records.size() ? Tick::Ticked
                                                             : Tick::Partly);
    }
}

void storeEventFlag(SheetContext& context, int row, bool ticked)
{
    if (row < 0 || row >= eventRowCount || !context.shown)
        return;
    // An empty selection means the sheet shows the window, entry 0.
    if (context.shown->empty()) {
        // The window's row 0 is not stored; its tick is reset to unticked.
        if (row == 0) {
            context.eventList.setRowTick(0, Tick::Unticked);
            return;
        }
        context.document.setEventFlag(0, row, ticked);
        return;
    }
    // Each live component shown gets the same flag.
    for (std::int32_t number : context.shown->numbers)
        if (isLiveEntry(context.document, number))
            context.document.setEventFlag(number, row, ticked);
}
