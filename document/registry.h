#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <functional>

// Numbers, tags, names and selector items of components. The only code that
// writes componentRecords, kindTags, createdCount, selectorTexts and
// deletedCount.

// The one refresh of the design page, run after the selector's current item
// was set from code.
using ShowSelectedEntry = std::function<void()>;

// Gives a freshly copied control its number and tag and the document its
// record and selector text. The control is not moved, shown or listed.
void registerComponent(DesignDocument& document, DesignControls& controls, ComponentKind kind, ControlRef control);

// A new component of the kind: copied from its template and registered, as a
// placed widget is before it is moved and shown. Null when the design window
// has no template of the kind.
ControlRef createComponent(DesignDocument& document, DesignControls& controls, ComponentKind kind);

// Lists the newest selector text as the last item, makes it current and shows it.
void listNewestEntry(const DesignDocument& document, SelectorRole& selector, const ShowSelectedEntry& show);

// Removes a component's item, hides its control, makes the window entry
// current and shows it, and puts the focus on the grey frame.
void unlistComponent(DesignDocument& document, DesignControls& controls, SelectorRole& selector, int itemIndex,
                     ControlRef control, const ShowSelectedEntry& show);

// The selector item whose value is the number; -1 when none is. The items'
// values ascend, as listNewestEntry and unlistComponent leave them.
int itemIndexOfNumber(const SelectorRole& selector, std::int32_t number);

// The kind of the component with this number, from the tag lists.
std::optional<ComponentKind> kindOfNumber(const DesignDocument& document, std::int32_t number);
