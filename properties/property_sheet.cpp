#include "properties/property_sheet.h"

#include "properties/event_list.h"
#include "properties/sheet_rows.h"

#include <string>

namespace {

std::string number(int value) { return std::to_string(value); }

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
    default:
        return {};
    }
}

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
    case SheetField::Resizable:
        break;
    }
    return {};
}

template <typename ValueOf>
void fillSheet(SheetRole& sheet, std::optional<ComponentKind> kind, ValueOf valueOf)
{
    const auto rows = sheetRows(kind);
    sheet.setSheetRowCount(static_cast<int>(rows.size()) + 1);
    sheet.setColumnWidth(0, sheetLabelColumnWidth);
    sheet.setColumnWidth(1, sheet.sheetWidth() - sheetValueColumnInset);
    sheet.setCell(0, 0, sheetHeaderLabel);
    sheet.setCell(0, 1, sheetHeaderValue);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        sheet.setCell(row, 0, rows[i].label);
        sheet.setCell(row, 1, valueOf(rows[i].field));
    }
}

}  // namespace

std::optional<ComponentKind> entryKind(const DesignDocument& document, std::int32_t entry)
{
    const ComponentRecord* record = document.component(entry);
    return record && !record->deleted ? std::optional(record->kind) : std::nullopt;
}

bool isLiveEntry(const DesignDocument& document, std::int32_t entry)
{
    return entry == 0 || entryKind(document, entry).has_value();
}

void showEntry(PropertyPage& page, std::int32_t entry)
{
    if (!isLiveEntry(page.document, entry))
        return;
    page.shownEntry = entry;
    if (entry == 0) {
        const WindowRecord& window = page.document.window();
        refillEventList(page.eventList, window.events);
        fillSheet(page.sheet, std::nullopt, [&](SheetField field) { return windowValue(window, field); });
        return;
    }
    const ComponentRecord& record = *page.document.component(entry);
    refillEventList(page.eventList, record.events);
    fillSheet(page.sheet, record.kind, [&](SheetField field) { return componentValue(record, field); });
}
