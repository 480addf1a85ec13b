#include "properties/property_sheet.h"

#include "properties/event_list.h"
#include "properties/sheet_rows.h"

#include <string>

namespace {

std::string number(int value) { return std::to_string(value); }

std::string windowValue(const PropertyPage& page, SheetField field)
{
    const DesignDocument& document = page.document;
    const DesignHost& host = page.host;
    switch (field) {
    case SheetField::Name:
        return document.windowName;
    case SheetField::Caption:
        return host.designWindowCaption();
    case SheetField::Top:
        return number(document.windowTop);
    case SheetField::Left:
        return number(document.windowLeft);
    case SheetField::Width:
        return number(host.designWindowClientSize().width);
    case SheetField::Height:
        return number(host.designWindowClientSize().height);
    case SheetField::Resizable:
        return document.windowResizable;
    default:
        return {};
    }
}

std::string componentValue(const DesignHost& host, ControlRef control, const ComponentRecord& record, SheetField field)
{
    switch (field) {
    case SheetField::Name:
        return record.name;
    case SheetField::Caption:
        return host.caption(control);
    case SheetField::Top:
        return number(host.bounds(control).top);
    case SheetField::Left:
        return number(host.bounds(control).left);
    case SheetField::Width:
        return number(host.bounds(control).width);
    case SheetField::Height:
        return number(host.bounds(control).height);
    case SheetField::FontName:
        return host.fontName(control);
    case SheetField::FontSize:
        return number(host.fontSize(control));
    case SheetField::ScrollBars:
        return record.scrollBars;
    case SheetField::Alignment:
        return record.alignment;
    case SheetField::Multiline:
        return record.multiline;
    case SheetField::InputMode:
        return record.inputMode;
    case SheetField::Disabled:
        return record.disabled;
    case SheetField::Checked:
        return record.checked;
    case SheetField::Resizable:
        break;
    }
    return {};
}

void setUpGrid(DesignHost& host, std::size_t rowsBelowHeader)
{
    host.setSheetSize(static_cast<int>(rowsBelowHeader) + 1, 2);
    host.setColumnWidth(0, sheetLabelColumnWidth);
    host.setColumnWidth(1, host.sheetWidth() - sheetValueColumnInset);
    host.setCell(0, 0, sheetHeaderLabel);
    host.setCell(0, 1, sheetHeaderValue);
}

// Showing a label makes it the bordered one.
void markShownLabel(PropertyPage& page, ControlRef label)
{
    Selection& selection = page.document.selection;
    if (selection.active == 1 && selection.control && !(selection.control == label))
        page.host.setLabelBorder(selection.control, LabelBorder::None);
    page.host.setLabelBorder(label, LabelBorder::SingleLine);
    selection.active = 1;
    selection.control = label;
}

}  // namespace

void registerDragTarget(SheetState& sheet, ControlRef control, ComponentKind kind)
{
    sheet.dragTargets.emplace(control, kind);
}

std::optional<ComponentKind> currentEntryKind(const DesignHost& host)
{
    const int current = host.currentIndex();
    return current > 0 ? host.itemKind(current) : std::nullopt;
}

void showSelectedEntry(PropertyPage& page)
{
    DesignHost& host = page.host;
    refillEventList(page);

    const int current = host.currentIndex();
    if (current < 0)
        return;
    if (current == 0) {
        const auto rows = sheetRows(std::nullopt);
        setUpGrid(host, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            host.setCell(row, 0, rows[i].label);
            host.setCell(row, 1, windowValue(page, rows[i].field));
        }
        return;
    }

    const std::optional<ComponentKind> kind = host.itemKind(current);
    if (!kind)
        return;
    const int value = host.itemValue(current);
    const std::string tag = number(value);
    const ControlRef control = host.findByTag(tag);
    const ComponentRecord* record = recordByNumber(page.document, value);
    // A link that does not hold is left alone rather than followed.
    if (!control || host.kindOf(control) != kind || !record)
        return;

    const auto k = static_cast<std::size_t>(kindIndex(*kind));
    page.sheet.shownControls[k] = control;
    page.sheet.shownTags[k] = tag;
    if (*kind == ComponentKind::Label)
        markShownLabel(page, control);

    const auto rows = sheetRows(kind);
    setUpGrid(host, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        host.setCell(row, 0, rows[i].label);
        host.setCell(row, 1, componentValue(host, control, *record, rows[i].field));
    }
    registerDragTarget(page.sheet, control, *kind);
}
