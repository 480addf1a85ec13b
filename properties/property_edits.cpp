#include "properties/property_edits.h"

#include "document/status_texts.h"
#include "document/vocabulary.h"
#include "properties/property_sheet.h"
#include "properties/sheet_rows.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

using namespace vocabulary;

struct Hint {
    std::string_view label;
    std::string_view hint;
};

constexpr std::array<Hint, 8> hints = {{
    {"是否选中", " 属性：是否选中    取值范围[真,假]"},
    {"是否禁止", " 属性：是否禁止    取值范围[真,假]"},
    {"窗口可调", " 属性：窗口可调    取值范围[真,假]"},
    {"滚动条", " 属性：滚动条    取值范围[纵,横,纵横]"},
    {"允许多行", " 属性：允许多行    取值范围[真,假]"},
    {"对齐方式", " 属性：对齐方式    取值范围[左对齐,居中,右对齐]"},
    {"输入方式", " 属性：输入方式    取值范围[正常输入,密码输入,只读方式]"},
    {"字体", " 属性：字体名称    字体的全称,一般不建议修改这里!"},
}};

// The typed texts of the rows below the header, by the field each row edits.
class TypedRows {
public:
    TypedRows(const DesignHost& host, std::optional<ComponentKind> kind) : host_(host), rows_(sheetRows(kind)) {}

    std::string text(SheetField field) const
    {
        const int row = rowOf(field);
        return row > 0 ? host_.cell(row, 1) : std::string();
    }
    std::int32_t number(SheetField field) const { return lenientNumber(text(field)); }
    int rowOf(SheetField field) const
    {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].field == field)
                return static_cast<int>(i) + 1;
        return -1;
    }

private:
    const DesignHost& host_;
    std::span<const SheetRow> rows_;
};

void applyWindow(PropertyPage& page, const TypedRows& typed)
{
    DesignDocument& document = page.document;
    DesignHost& host = page.host;
    document.windowName = typed.text(SheetField::Name);
    document.windowResizable = storedFlag(typed.text(SheetField::Resizable));
    host.setDesignWindowCaption(typed.text(SheetField::Caption));
    document.windowTop = typed.number(SheetField::Top);
    document.windowLeft = typed.number(SheetField::Left);
    // The typed size is the client area's; the frame comes on top of it.
    const Size outer = host.designWindowOuterSize();
    const Size client = host.designWindowClientSize();
    const auto outerFor = [](int outerNow, int clientNow, std::int32_t wantedClient) {
        const std::int64_t wanted = std::int64_t{outerNow} - clientNow + wantedClient;
        return static_cast<int>(std::clamp<std::int64_t>(wanted, 0, std::numeric_limits<int>::max()));
    };
    host.setDesignWindowOuterSize({outerFor(outer.width, client.width, typed.number(SheetField::Width)),
                                   outerFor(outer.height, client.height, typed.number(SheetField::Height))});
}

// Rows 1 to 8 of every component kind: name, caption, geometry, font.
void applyCommonRows(DesignHost& host, ControlRef control, ComponentRecord& record, const TypedRows& typed)
{
    record.name = typed.text(SheetField::Name);
    host.setCaption(control, typed.text(SheetField::Caption));
    host.move(control, {typed.number(SheetField::Left), typed.number(SheetField::Top), typed.number(SheetField::Width),
                        typed.number(SheetField::Height)});
    host.setFont(control, typed.text(SheetField::FontName), typed.number(SheetField::FontSize));
}

void applyAlignment(DesignHost& host, ControlRef control, ComponentRecord& record, const TypedRows& typed)
{
    record.alignment = storedAlignment(typed.text(SheetField::Alignment));
    host.setAlignment(control, alignmentControl(record.alignment));
}

void applyEditBox(DesignHost& host, ControlRef control, ComponentRecord& record, const TypedRows& typed)
{
    const std::string_view bars = storedScrollBars(typed.text(SheetField::ScrollBars));
    if (bars != scrollNone) {
        // A scroll bar needs several lines: the multi-line row says so too.
        host.setCell(typed.rowOf(SheetField::Multiline), 1, yes);
        host.setMultiline(control, true);
        host.setScrollBars(control, scrollBarControl(bars));
        record.multiline = yes;
        record.scrollBars = bars;
    } else {
        host.setMultiline(control, false);
        host.setScrollBars(control, ScrollBarSetting::None);
        record.multiline = no;
        record.scrollBars = scrollNone;
    }
    applyAlignment(host, control, record, typed);
    if (isYes(typed.text(SheetField::Multiline))) {
        host.setMultiline(control, true);
        record.multiline = yes;
    } else {
        host.setMultiline(control, false);
        record.scrollBars = scrollNone;
        record.multiline = no;
    }
    record.inputMode = storedInputMode(typed.text(SheetField::InputMode));
    host.setInputMode(control, inputModeControl(record.inputMode));
    record.disabled = storedFlag(typed.text(SheetField::Disabled));
}

// All radio buttons of the design form one group, deleted ones included.
void applyRadioChecked(PropertyPage& page, ControlRef control, ComponentRecord& record, const TypedRows& typed)
{
    DesignHost& host = page.host;
    if (!isYes(typed.text(SheetField::Checked))) {
        record.checked = no;
        host.setChecked(control, false);
        return;
    }
    for (const std::string& tag : tagsOf(page.document, ComponentKind::RadioButton)) {
        const ControlRef radio = host.findByTag(tag);
        ComponentRecord* radioRecord = recordByNumber(page.document, numberFromTag(tag));
        if (!radio || !radioRecord)
            continue;
        const bool edited = radio == control;
        host.setChecked(radio, edited);
        radioRecord->checked = edited ? yes : no;
    }
}

void applyComponent(PropertyPage& page, ComponentKind kind, const TypedRows& typed)
{
    DesignHost& host = page.host;
    const auto k = static_cast<std::size_t>(kindIndex(kind));
    const ControlRef control = page.sheet.shownControls[k];
    if (!control)
        return;
    ComponentRecord* record = recordByNumber(page.document, numberFromTag(host.tag(control)));
    if (!record)
        return;
    applyCommonRows(host, control, *record, typed);
    switch (kind) {
    case ComponentKind::Label:
        applyAlignment(host, control, *record, typed);
        break;
    case ComponentKind::EditBox:
        applyEditBox(host, control, *record, typed);
        break;
    case ComponentKind::Button:
        record->disabled = typed.text(SheetField::Disabled);
        break;
    case ComponentKind::RadioButton:
        record->disabled = typed.text(SheetField::Disabled);
        applyRadioChecked(page, control, *record, typed);
        break;
    case ComponentKind::CheckBox:
        record->disabled = typed.text(SheetField::Disabled);
        record->checked = storedFlag(typed.text(SheetField::Checked));
        host.setChecked(control, isYes(record->checked));
        break;
    }
}

}  // namespace

std::int32_t lenientNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    std::int64_t value = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), limit);
    if (negative)
        return static_cast<std::int32_t>(std::max(-value, std::int64_t{std::numeric_limits<std::int32_t>::min()}));
    return static_cast<std::int32_t>(std::min(value, limit - 1));
}

std::string_view propertyHint(std::string_view rowLabel)
{
    for (const Hint& entry : hints)
        if (entry.label == rowLabel)
            return entry.hint;
    return {};
}

void applySheetEdits(PropertyPage& page)
{
    DesignHost& host = page.host;
    const int current = host.currentIndex();
    if (current < 0)
        return;
    const std::optional<ComponentKind> kind = current == 0 ? std::nullopt : host.itemKind(current);
    if (current > 0 && !kind)
        return;
    // A sheet showing another entry's rows (there is none yet) is not read.
    if (host.sheetRowCount() != static_cast<int>(sheetRows(kind).size()) + 1)
        return;

    const TypedRows typed(host, kind);
    if (kind)
        applyComponent(page, *kind, typed);
    else
        applyWindow(page, typed);

    const std::string name = typed.text(SheetField::Name);
    host.setItemText(current, name + selectorSuffix(kind));
    // The window's name is also a parameter beside self.
    const bool usable = isUsableName(name) && (kind || name != "self");
    if (usable)
        showDefaultHint(host);
    else
        host.setStatusText(unusableNameHint);
    showSelectedEntry(page);
}

void showPropertyHint(PropertyPage& page)
{
    const DesignHost& host = page.host;
    const int row = host.currentSheetRow();
    if (row < 0 || row >= host.sheetRowCount())
        return;
    const std::string_view hint = propertyHint(host.cell(row, 0));
    if (!hint.empty())
        page.host.setStatusText(hint);
}
