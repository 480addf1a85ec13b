/*
 * Checks, after any user action, that a design surface and the host showing it agree with the
 * document and with themselves. designInvariantFault walks the document's records by number, then
 * the selector items, each component's control and the design window, and passes the same stream
 * to sheetFault and marksFault; sheetFault hands over to severalFault when more than one component
 * is selected. Each check appends a short clause ending in "; " instead of stopping, so one call
 * reports every broken rule at once. An empty result means all rules hold, and every function
 * reads its arguments through const references only.
 */
#pragma once

// What must hold of a design after every user action, whatever the action:
// the document's own bookkeeping, and every view of it (the controls on the
// design window, the selector, the current entry, the sheet, the event list,
// the toolbox and the selection marks) showing exactly the document.

#include "document/component_kind.h"
#include "document/component_tree.h"
#include "document/design_document.h"
#include "document/tk_colours.h"
#include "document/vocabulary.h"
#include "host/host_probe.h"
#include "properties/sheet_rows.h"
#include "surface/design_surface.h"

#include <sstream>
#include <string>

// With several selected, every row the sheet shows is one each of their kinds
// has, and shows a value they all have or none; every event row is ticked as
// many of them have it ticked.
inline void severalFault(std::ostringstream& fault, const DesignSurface& surface, const HostProbe& host)
{
    // Only selected numbers that are still live are gathered; a selected number with no live
    // component is reported by marksFault instead.
    std::vector<const ComponentRecord*> records;
    for (std::int32_t number : surface.selection().numbers)
        if (const ComponentRecord* record = surface.liveComponent(number))
            records.push_back(record);
    // With several selected, the sheet's rows come from the current entry's kind, so that entry
    // must itself be live.
    const ComponentRecord* current = surface.liveComponent(surface.entry());
    if (!current) {
        fault << "the current entry of several is not one of them; ";
        return;
    }
    // Row 0 is skipped because the field rows start at row 1, as in sheetFault, where row i+1
    // shows sheetRows(...)[i].
    for (int row = 1; row < host.sheetRowCount(); ++row) {
        const std::string label = host.sheetCell(row, 0);
        const std::string value = host.sheetCell(row, 1);
        // The label found on screen is looked up among the current kind's rows to recover the
        // field it edits; a label that no row of that kind has leaves field empty and is reported
        // once for every selected record.
        std::optional<SheetField> field;
        for (const SheetRow& kindRow : sheetRows(current->kind))
            if (kindRow.label == label)
                field = kindRow.field;
        for (const ComponentRecord* record : records) {
            // The name row must never appear while several are selected, and each row shown must
            // be one that every selected kind shows.
            if (!field || *field == SheetField::Name || !kindShows(record->kind, *field))
                fault << "the sheet shows " << label << ", which " << record->name << " has not; ";
            // Only the four rows whose labels map to bounds fields are compared record by record;
            // for any other label own is set to the shown value, so those rows cannot fail here.
            const std::string own = label == "左边"   ? std::to_string(record->bounds.left)
                                    : label == "顶边" ? std::to_string(record->bounds.top)
                                    : label == "宽度" ? std::to_string(record->bounds.width)
                                    : label == "高度" ? std::to_string(record->bounds.height)
                                                      : value;
            // An empty cell is accepted for values that differ; a non-empty cell must equal each
            // record's value. For example, widths 80 and 80 may show "80" or "", while widths 80
            // and 90 only pass with "".
            if (!value.empty() && value != own)
                fault << "the sheet shows " << label << " " << value << " for " << record->name << "'s " << own << "; ";
        }
    }
    for (int row = 0; row < eventRowCount; ++row) {
        std::size_t ticked = 0;
        for (const ComponentRecord* record : records)
            ticked += record->events.ticked(row) ? 1 : 0;
        // Event rows show three states: with three selected, none ticked gives Unticked, all three
        // give Ticked, and one or two give Partly.
        const Tick expected = ticked == 0 ? Tick::Unticked : ticked == records.size() ? Tick::Ticked : Tick::Partly;
        if (host.rowTick(row) != expected)
            fault << "event row " << row << " does not show the selection's flags; ";
    }
}

// The sheet shows the current entry's rows, and the event list its ticks.
inline void sheetFault(std::ostringstream& fault, const DesignSurface& surface, const HostProbe& host)
{
    const DesignDocument& document = surface.document();
    if (surface.selection().size() > 1)
        return severalFault(fault, surface, host);
    const ComponentRecord* record = surface.liveComponent(surface.entry());
    // An entry that names no live component is already reported by designInvariantFault's entry
    // check, so the sheet is not checked against it.
    if (surface.entry() != 0 && !record)
        return;  // reported with the current entry
    // No record means the window is the entry, and sheetRows with no kind then gives the window's
    // rows.
    const auto rows = sheetRows(record ? std::optional(record->kind) : std::nullopt);
    // The sheet carries one row above the field rows, so n field rows must show as n+1. With any
    // other count the row-by-row checks below would misalign, so they are skipped.
    if (host.sheetRowCount() != static_cast<int>(rows.size()) + 1) {
        fault << "the sheet has " << host.sheetRowCount() << " rows for entry " << surface.entry() << "; ";
        return;
    }
    const WindowRecord& window = document.window();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        std::string expected;
        // Each common field is read from the record, or from the window record when the window is
        // the entry; the window's width and height come from its client size, not its outer size.
        switch (rows[i].field) {
        case SheetField::Name:
            expected = record ? record->name : window.name;
            break;
        case SheetField::Caption:
            expected = record ? record->caption : window.caption;
            break;
        case SheetField::Top:
            expected = std::to_string(record ? record->bounds.top : window.top);
            break;
        case SheetField::Left:
            expected = std::to_string(record ? record->bounds.left : window.left);
            break;
        case SheetField::Width:
            expected = std::to_string(record ? record->bounds.width : window.clientSize.width);
            break;
        case SheetField::Height:
            expected = std::to_string(record ? record->bounds.height : window.clientSize.height);
            break;
        case SheetField::Resizable:
            // Resizable is read from the window record whatever the entry is.
            expected = window.resizable;
            break;
        default:
            // Fields outside this switch are not compared here.
            continue;  // the kinds' own rows: the property tests
        }
        if (host.sheetCell(row, 0) != rows[i].label || host.sheetCell(row, 1) != expected)
            fault << "sheet row " << row << " is not the current entry's " << rows[i].label << "; ";
    }
    // With a single entry, each event row must show its flag as a plain tick; the partly ticked
    // state belongs only to severalFault.
    const EventFlags& flags = record ? record->events : window.events;
    for (int row = 0; row < eventRowCount; ++row)
        if (host.isRowTicked(row) != flags.ticked(row))
            fault << "event row " << row << " does not show the current entry's flag; ";
}

// One label at most carries the border: the one the page says, a live label,
// the current entry when that is a label. A radio button or check box is
// white exactly while it holds the focus.
inline void marksFault(std::ostringstream& fault, const DesignSurface& surface, const HostProbe& host)
{
    const DesignDocument& document = surface.document();
    // 0 means no label carries the border.
    const std::int32_t bordered = surface.borderedLabel();
    if (bordered != 0) {
        const ComponentRecord* label = surface.liveComponent(bordered);
        if (!label || label->kind != ComponentKind::Label)
            fault << "the bordered label " << bordered << " is not a live label; ";
    }
    const ComponentRecord* current = surface.liveComponent(surface.entry());
    // A current label must be the bordered one, while a current entry of another kind leaves the
    // border unconstrained.
    if (current && current->kind == ComponentKind::Label && bordered != current->number)
        fault << "the current label is not the bordered one; ";
    for (const ComponentRecord& record : document.components()) {
        const ControlRef control = host.controlOf(record.number);
        if (!control)
            continue;
        // The border is checked on every label that has a control, deleted ones included: only the
        // bordered number may show SingleLine, and it must.
        if (record.kind == ComponentKind::Label &&
            (host.labelBorder(control) == LabelBorder::SingleLine) != (record.number == bordered))
            fault << "label " << record.number << (record.number == bordered ? " lacks" : " has") << " the border; ";
        if ((record.kind == ComponentKind::RadioButton || record.kind == ComponentKind::CheckBox) &&
            host.hasWhiteBackground(control) != host.hasFocus(control))
            fault << "component " << record.number
                  << (host.hasFocus(control) ? " has the focus but is not white" : " is white without the focus")
                  << "; ";
    }
    if (host.currentTool() != surface.tool())
        fault << "the toolbox shows tool " << host.currentTool() << " for tool " << surface.tool() << "; ";
    // Every selected component shows a mark where it is, the current one's
    // its own; nothing else has one.
    std::vector<SelectionMark> expected;
    // The expected marks follow the selection's order and skip numbers that are no longer live.
    // Since the two vectors are compared whole, the order, the count and each mark's current flag
    // must all match.
    for (std::int32_t number : surface.selection().numbers)
        if (const ComponentRecord* record = surface.liveComponent(number))
            expected.push_back({absoluteBounds(surface.document(), *record), number == surface.entry()});
    if (host.selectionMarks() != expected)
        fault << "the selection marks do not show the " << expected.size() << " selected; ";
    // Dead selected numbers are reported here because both severalFault and the mark list skip
    // them.
    for (std::int32_t number : surface.selection().numbers)
        if (!surface.liveComponent(number))
            fault << "component " << number << " is selected but not live; ";
}

// Returns the clauses of every broken rule on one line, or the empty string when all of them hold.
inline std::string designInvariantFault(const DesignSurface& surface, const HostProbe& host)
{
    using namespace vocabulary;
    const DesignDocument& document = surface.document();
    std::ostringstream fault;
    // Each number from 1 to createdCount must resolve to a record, deleted ones included; they
    // stay in place with their flag set, and this loop dereferences every one of them.
    const std::int32_t created = document.createdCount();

    std::int32_t deleted = 0;
    // For each kind, seen counts how many of its records have been met so far, which is also the
    // index the next one must occupy in that kind's list.
    std::array<std::size_t, componentKindCount> seen{};
    for (std::int32_t number = 1; number <= created; ++number) {
        const ComponentRecord& record = *document.component(number);
        if (record.number != number)
            fault << "record " << number << " has number " << record.number << "; ";
        const auto& ofKind = document.numbersOf(record.kind);
        std::size_t& at = seen[static_cast<std::size_t>(kindIndex(record.kind))];
        // Each kind's list must hold its numbers in creation order. With edit boxes created as
        // numbers 1 and 3, number 1 must sit at index 0 and number 3 at index 1.
        if (at >= ofKind.size() || ofKind[at] != number)
            fault << "component " << number << " is not next in its kind's list; ";
        ++at;
        deleted += record.deleted ? 1 : 0;
        // Stored bounds must already be clamped, so that clampedBounds leaves them unchanged.
        if (record.bounds != clampedBounds(record.bounds))
            fault << "component " << number << " lies outside the limits; ";
    }
    // After the walk, each counter equals the number of records of that kind, so a longer list
    // holds numbers with no record of that kind.
    for (ComponentKind kind : allComponentKinds)
        if (seen[static_cast<std::size_t>(kindIndex(kind))] != document.numbersOf(kind).size())
            fault << "the kind lists hold components that do not exist; ";
    if (deleted != document.deletedCount())
        fault << "deletedCount " << document.deletedCount() << " for " << deleted << " deleted; ";

    // The selector lists the window and every live component, in order.
    const int items = host.itemCount();
    // The selector lists the window plus one item per live component: 5 created with 2 deleted
    // gives 4 items.
    if (items != created + 1 - deleted)
        fault << "selector has " << items << " items for " << created << " created and " << deleted << " deleted; ";
    // Item 0 is the window, written by entryText with no kind.
    if (host.itemText(0) != entryText(document.window().name, std::nullopt))
        fault << "selector item 0 is not the window; ";
    int index = 1;
    // index advances only over live records, so the items stay packed in creation order with no
    // gaps left by deleted ones.
    for (const ComponentRecord& record : document.components()) {
        if (record.deleted)
            continue;
        if (host.itemText(index) != entryText(record.name, record.kind))
            fault << "item " << index << " reads " << host.itemText(index) << "; ";
        ++index;
    }
    if (host.currentIndex() != surface.entries().indexOf(surface.entry()))
        fault << "the selector's current item is not the current entry; ";
    // Entry 0 stands for the window; any other entry must be a component that exists and is not
    // deleted.
    if (!(surface.entry() == 0 || (document.component(surface.entry()) && !document.component(surface.entry())->deleted)))
        fault << "the current entry " << surface.entry() << " is not live; ";

    // Each control shows its record.
    for (const ComponentRecord& record : document.components()) {
        const ControlRef control = host.controlOf(record.number);
        // The host's control must also be the same one the surface's control map holds for that
        // number.
        if (!control || control != surface.controls().control(record.number)) {
            fault << "component " << record.number << " has no control; ";
            continue;
        }
        // Deleted components keep their control but must have it hidden, while live ones must show
        // theirs.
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
        if (host.isGreyed(control) != isYes(record.disabled))
            fault << "component " << record.number << " is " << (host.isGreyed(control) ? "" : "not ")
                  << "greyed against its record; ";
        if ((record.kind == ComponentKind::ListBox || record.kind == ComponentKind::ComboBox) &&
            host.items(control) != record.items)
            fault << "component " << record.number << " shows other items than its record; ";
        if ((record.kind == ComponentKind::SpinBox || record.kind == ComponentKind::Scale ||
             record.kind == ComponentKind::ProgressBar) &&
            host.range(control) != ControlRange{record.minimum, record.maximum, record.value})
            fault << "component " << record.number << " shows another range than its record; ";
        // The canvas colour is compared only when tkColour yields a colour for the recorded
        // background.
        if (record.kind == ComponentKind::Canvas && tkColour(record.background) &&
            host.backgroundColour(control) != *tkColour(record.background))
            fault << "canvas " << record.number << " shows another colour than its record; ";
        // A component lies in its container's control, and no live one in a
        // deleted container.
        const ComponentRecord* container = containerOf(document, record);
        const ComponentRecord* named = document.component(record.parent);
        if (!record.deleted && record.parent != 0 && (!named || !isContainerKind(named->kind)))
            fault << "component " << record.number << " names " << record.parent << " as its container; ";
        if (!record.deleted && named && named->deleted)
            fault << "component " << record.number << " is live in deleted container " << record.parent << "; ";
        const ControlRef shownIn = host.containerOf(control);
        // A component with a container must show inside that container's control, and a live one
        // without a container must sit in no container control.
        if (container && shownIn != surface.controls().control(container->number))
            fault << "component " << record.number << " does not show in its container; ";
        if (!container && !record.deleted && shownIn)
            fault << "component " << record.number << " shows in a container it is not in; ";
    }
    // The control count must equal createdCount rather than the live count, since deleted
    // components keep their hidden controls.
    if (host.controlCount() != created)
        fault << host.controlCount() << " controls for " << created << " components; ";
    if (host.designWindowCaption() != document.window().caption ||
        host.designWindowClientSize() != document.window().clientSize)
        fault << "the design window differs from the window record; ";
    // Event row 0 of the window must stay unticked after any action.
    if (document.window().events.ticked(0))
        fault << "the window's left click is ticked; ";
    // The sheet and mark checks append to the same stream, so their clauses follow those about the
    // document.
    sheetFault(fault, surface, host);
    marksFault(fault, surface, host);
    return fault.str();
}
