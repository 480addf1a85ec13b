#pragma once

// What must hold of a design after every user action, whatever the action:
// the document's own bookkeeping, and every view of it (the controls on the
// design window, the selector, the current entry) showing exactly the
// document.

#include "document/design_document.h"
#include "document/vocabulary.h"
#include "host/host_probe.h"
#include "surface/design_surface.h"

#include <sstream>
#include <string>

inline std::string designInvariantFault(const DesignSurface& surface, const HostProbe& host)
{
    using namespace vocabulary;
    const DesignDocument& document = surface.document();
    std::ostringstream fault;
    const std::int32_t created = document.createdCount();

    std::int32_t deleted = 0;
    std::array<std::size_t, componentKindCount> seen{};
    for (std::int32_t number = 1; number <= created; ++number) {
        const ComponentRecord& record = *document.component(number);
        if (record.number != number)
            fault << "record " << number << " has number " << record.number << "; ";
        const auto& ofKind = document.numbersOf(record.kind);
        std::size_t& at = seen[static_cast<std::size_t>(kindIndex(record.kind))];
        if (at >= ofKind.size() || ofKind[at] != number)
            fault << "component " << number << " is not next in its kind's list; ";
        ++at;
        deleted += record.deleted ? 1 : 0;
        if (record.bounds != clampedBounds(record.bounds))
            fault << "component " << number << " lies outside the limits; ";
    }
    for (ComponentKind kind : allComponentKinds)
        if (seen[static_cast<std::size_t>(kindIndex(kind))] != document.numbersOf(kind).size())
            fault << "the kind lists hold components that do not exist; ";
    if (deleted != document.deletedCount())
        fault << "deletedCount " << document.deletedCount() << " for " << deleted << " deleted; ";

    // The selector lists the window and every live component, in order.
    const int items = host.itemCount();
    if (items != created + 1 - deleted)
        fault << "selector has " << items << " items for " << created << " created and " << deleted << " deleted; ";
    if (host.itemText(0) != entryText(document.window().name, std::nullopt))
        fault << "selector item 0 is not the window; ";
    int index = 1;
    for (const ComponentRecord& record : document.components()) {
        if (record.deleted)
            continue;
        if (host.itemText(index) != entryText(record.name, record.kind))
            fault << "item " << index << " reads " << host.itemText(index) << "; ";
        ++index;
    }
    if (host.currentIndex() != surface.entries().indexOf(surface.entry()))
        fault << "the selector's current item is not the current entry; ";
    if (!(surface.entry() == 0 || (document.component(surface.entry()) && !document.component(surface.entry())->deleted)))
        fault << "the current entry " << surface.entry() << " is not live; ";

    // Each control shows its record.
    for (const ComponentRecord& record : document.components()) {
        const ControlRef control = host.controlOf(record.number);
        if (!control || control != surface.controls().control(record.number)) {
            fault << "component " << record.number << " has no control; ";
            continue;
        }
        if (host.isVisible(control) == record.deleted)
            fault << "component " << record.number << (record.deleted ? " is deleted but shows" : " is hidden") << "; ";
        if (host.bounds(control) != record.bounds || host.caption(control) != record.caption ||
            host.fontName(control) != record.fontName || host.fontSize(control) != record.fontSize)
            fault << "component " << record.number << "'s control differs from its record; ";
        if (record.kind == ComponentKind::EditBox &&
            (host.isMultiline(control) != showsSeveralLines(record) ||
             host.scrollBars(control) != scrollBarControl(record.scrollBars) ||
             host.inputMode(control) != inputModeControl(record.inputMode)))
            fault << "edit box " << record.number << " shows other choices than its record; ";
        if ((record.kind == ComponentKind::RadioButton || record.kind == ComponentKind::CheckBox) &&
            host.isChecked(control) != isYes(record.checked))
            fault << "component " << record.number << " shows another mark than its record; ";
    }
    if (host.controlCount() != created)
        fault << host.controlCount() << " controls for " << created << " components; ";
    if (host.designWindowCaption() != document.window().caption ||
        host.designWindowClientSize() != document.window().clientSize)
        fault << "the design window differs from the window record; ";
    if (document.window().events.ticked(0))
        fault << "the window's left click is ticked; ";
    return fault.str();
}
