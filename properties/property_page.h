#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <optional>

// The right-hand side of the design page: the sheet and the event list as
// rows over the document, and which entry they show.
struct PropertyPage {
    DesignDocument& document;
    SheetRole& sheet;
    EventListRole& eventList;
    StatusRole& status;
    // The entry the sheet's rows belong to: 0 for the window, a component's
    // number, or none before the first refresh.
    std::optional<std::int32_t> shownEntry;
};

// The kind of an entry: none for the window, and none for a number no live
// component has.
std::optional<ComponentKind> entryKind(const DesignDocument& document, std::int32_t entry);

// Whether an entry is the window or a component that was not deleted.
bool isLiveEntry(const DesignDocument& document, std::int32_t entry);
