#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

// The design controls the mouse logic recognises: every control whose
// properties have been shown, with its kind. Entries are never removed. It
// is touched only on the user-interface thread, and a refresh in the middle
// of a drag only ever adds to it, so a reader is never left with a stale view.
using DragTargets = std::unordered_map<ControlRef, ComponentKind>;

// What the sheet keeps besides its cells: per kind, the design control last
// shown and its tag, and the drag targets.
struct SheetState {
    std::array<ControlRef, componentKindCount> shownControls{};
    std::array<std::string, componentKindCount> shownTags{};
    DragTargets dragTargets;
};

// The right-hand side of the design page as the logic sees it: the one
// document, the host and the sheet's state.
struct PropertyPage {
    DesignDocument& document;
    DesignHost& host;
    SheetState sheet;
};

// The kind of the selector's current entry, kept with the item; none for the
// window or when there is no current item.
std::optional<ComponentKind> currentEntryKind(const DesignHost& host);
