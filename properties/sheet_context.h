#pragma once

#include "document/design_document.h"
#include "document/selection.h"
#include "host/design_host.h"
#include "properties/sheet_rows.h"

#include <optional>
#include <string>
#include <vector>

// The right-hand side of the design page: the sheet and the event list as
// rows over the document, and what they show.
struct SheetContext {
    DesignDocument& document;
    SheetRole& sheet;
    EventListRole& eventList;
    StatusRole& status;
    // The selection the sheet's rows belong to (empty: the window), none
    // before the first refresh; its rows below the header, and the text each
    // value cell was given, so that a commit tells a typed change from a
    // cell left as it was.
    std::optional<Selection> shown;
    std::vector<SheetRow> rows;
    std::vector<std::string> shownValues;
};

// The kind of an entry: none for the window, and none for a number no live
// component has.
std::optional<ComponentKind> entryKind(const DesignDocument& document, std::int32_t entry);

// Whether an entry is the window or a component that was not deleted.
bool isLiveEntry(const DesignDocument& document, std::int32_t entry);
