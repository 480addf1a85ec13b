/*
 * Rebuilds the design page's sheet and event list from the document for a selection. showSelection
 * collects the selection's live components through liveRecords and takes one of three paths: the
 * window's rows when none are live, one kind's rows for a single component, or showSeveral for
 * more than one. Every path ends in fillSheet, which writes the header, each row's label, value
 * text and editor. fillSheet also stores the rows and their value texts in the context, index for
 * index, for later commits to compare against. windowValue and componentValue turn one field of a
 * record into the text a cell shows.
 */
#include "properties/property_sheet.h"

#include "properties/event_list.h"
#include "properties/sheet_rows.h"

#include "document/component_kind.h"

#include <algorithm>
#include <string>

namespace {

std::string number(int value) { return std::to_string(value); }

// A newline goes before every item but the first, so {"a", "b"} gives "a\nb", one item gives
// itself, and an empty list gives an empty text.
std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += i ? "\n" : "";
        text += lines[i];
    }
    return text;
}

// Only fields the window has yield text; Width and Height come from the client size. Every other
// field falls through to an empty text, and listing each case keeps the switch covering every
// SheetField.
std::string windowValue(const WindowRecord& window, SheetField field)
{
    switch (field) {
    case SheetField::Name:
        return window.name;
    case SheetField::Caption:
        return window.caption;
    case SheetField::Top:
        return number(window.top);
    case SheetField::Left:
        return number(window.left);
    case SheetField::Width:
        return number(window.clientSize.width);
    case SheetField::Height:
        return number(window.clientSize.height);
    case SheetField::Resizable:
        return window.resizable;
    case SheetField::Relief:
    case SheetField::Items:
    case SheetField::Minimum:
    case SheetField::Maximum:
    case SheetField::Step:
    case SheetField::Value:
    case SheetField::Orientation:
    case SheetField::Background:
    case SheetField::Multiple:
    case SheetField::ReadOnly:
    case SheetField::FontName:
    case SheetField::FontSize:
    case SheetField::ScrollBars:
    case SheetField::Alignment:
    case SheetField::Multiline:
    case SheetField::InputMode:
    case SheetField::Disabled:
    case SheetField::Checked:
        break;
    }
    return {};
}

// Resizable belongs to the window alone and gives an empty text here; enumerated settings give
// their str() words and Items one item per line.
std::string componentValue(const ComponentRecord& record, SheetField field)
{
    switch (field) {
    case SheetField::Name:
        return record.name;
    case SheetField::Caption:
        return record.caption;
    case SheetField::Top:
        return number(record.bounds.top);
    case SheetField::Left:
        return number(record.bounds.left);
    case SheetField::Width:
        return number(record.bounds.width);
    case SheetField::Height:
        return number(record.bounds.height);
    case SheetField::FontName:
        return record.fontName;
    case SheetField::FontSize:
        return number(record.fontSize);
    case SheetField::ScrollBars:
        return record.scrollBars.str();
    case SheetField::Alignment:
        return record.alignment.str();
    case SheetField::Multiline:
        return record.multiline.str();
    case SheetField::InputMode:
        return record.inputMode.str();
    case SheetField::Disabled:
        return record.disabled.str();
    case SheetField::Checked:
        return record.checked.str();
    case SheetField::Relief:
        return record.relief.str();
    case SheetField::Items:
        return joinedLines(record.items);
    case SheetField::Minimum:
        return number(record.minimum);
    case SheetField::Maximum:
        return number(record.maximum);
    case SheetField::Step:
        return number(record.step);
    case SheetField::Value:
        return number(record.value);
    case SheetField::Orientation:
        return record.orientation.str();
    case SheetField::Background:
        return record.background;
    case SheetField::Multiple:
        return record.multiple.str();
    case SheetField::ReadOnly:
        return record.readonly.str();
    case SheetField::Resizable:
        break;
    }
    return {};
}

// Sheet row 0 is the header, so rows[i] lands on sheet row i + 1, while shownValues[i] holds that
// row's value text.
template <typename ValueOf>
void fillSheet(SheetContext& context, std::vector<SheetRow> rows, ValueOf valueOf)
{
    SheetRole& sheet = context.sheet;
    // One row more than there are fields, for the header.
    sheet.setSheetRowCount(static_cast<int>(rows.size()) + 1);
    sheet.setColumnWidth(0, sheetLabelColumnWidth);
    sheet.setColumnWidth(1, sheet.sheetWidth() - sheetValueColumnInset);
    sheet.setCell(0, 0, sheetHeaderLabel);
    sheet.setCell(0, 1, sheetHeaderValue);
    // Cleared first so that shownValues has exactly one entry per row, in row order.
    context.shownValues.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        context.shownValues.push_back(valueOf(rows[i].field));
        sheet.setCell(row, 0, rows[i].label);
        sheet.setCell(row, 1, context.shownValues.back());
        sheet.setCellEditor(row, cellEditorOf(rows[i].field), choiceWords(rows[i].field));
    }
    // Moved only after the loop, which still reads rows.
    context.rows = std::move(rows);
}

// The live components of a selection, the current one first.
std::vector<const ComponentRecord*> liveRecords(const DesignDocument& document, const Selection& selection)
{
    // Numbers with no record or with a deleted record are dropped. The current number is skipped
    // inside the loop so it appears once, at the front. If the current one is not live, the first
    // live number comes first instead.
    std::vector<const ComponentRecord*> records;
    if (const ComponentRecord* current = document.component(selection.current); current && !current->deleted)
        records.push_back(current);
    for (std::int32_t number : selection.numbers) {
        const ComponentRecord* record = document.component(number);
        if (record && !record->deleted && number != selection.current)
            records.push_back(record);
    }
    return records;
}

// Needs a non-empty records list, since its front is read. Kinds are kept once each, in order of
// first appearance. Example: two labels captioned "A" and "A" show "A"; captioned "A" and "B",
// they show an empty cell.
void showSeveral(SheetContext& context, const std::vector<const ComponentRecord*>& records)
{
    std::vector<ComponentKind> kinds;
    for (const ComponentRecord* record : records)
        if (std::find(kinds.begin(), kinds.end(), record->kind) == kinds.end())
            kinds.push_back(record->kind);
    refillEventList(context.eventList, records);
    bool allChangeValue = true;
    for (ComponentKind kind : kinds)
        allChangeValue = allChangeValue && changesValue(kind);
    // The value-changed event row appears only when every selected kind changes a value; one kind
    // that does not hides it.
    context.eventList.setRowShown(valueChangedRow, allChangeValue);
    // Rows come from the current component's kind, narrowed to those whose field every selected
    // kind shows.
    fillSheet(context, sharedSheetRows(records.front()->kind, kinds), [&](SheetField field) {
        std::string value = componentValue(*records.front(), field);
        for (const ComponentRecord* record : records)
            if (componentValue(*record, field) != value)
                return std::string();
        return value;
    });
}

}  // namespace

// None when the document gives no record for the number, or its record is marked deleted.
std::optional<ComponentKind> entryKind(const DesignDocument& document, std::int32_t entry)
{
    const ComponentRecord* record = document.component(entry);
    return record && !record->deleted ? std::optional(record->kind) : std::nullopt;
}

bool isLiveEntry(const DesignDocument& document, std::int32_t entry)
{
    // Entry 0 counts as live without any lookup.
    return entry == 0 || entryKind(document, entry).has_value();
}

// An empty context.shown stands for the window. A single live component narrows shown to that one
// number. Several keep the selection exactly as passed.
void showSelection(SheetContext& context, const Selection& selection)
{
    const std::vector<const ComponentRecord*> records = liveRecords(context.document, selection);
    if (records.empty()) {
        context.shown = Selection{};
        const WindowRecord& window = context.document.window();
        refillEventList(context.eventList, window.events);
        context.eventList.setRowShown(valueChangedRow, false);
        const auto rows = sheetRows(std::nullopt);
        // The static span from sheetRows is copied into the vector that fillSheet takes over.
        fillSheet(context, {rows.begin(), rows.end()}, [&](SheetField field) { return windowValue(window, field); });
        return;
    }
    context.shown = selection;
    if (records.size() > 1) {
        showSeveral(context, records);
        return;
    }
    const ComponentRecord& record = *records.front();
    // Drops the selection's other numbers, which were not live, so shown names only what the sheet
    // shows.
    context.shown = Selection::of(record.number);
    refillEventList(context.eventList, record.events);
    context.eventList.setRowShown(valueChangedRow, changesValue(record.kind));
    const auto rows = sheetRows(record.kind);
    fillSheet(context, {rows.begin(), rows.end()}, [&](SheetField field) { return componentValue(record, field); });
}
