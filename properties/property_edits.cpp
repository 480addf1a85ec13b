#include "properties/property_edits.h"

#include "document/names.h"
#include "properties/status_texts.h"
#include "document/vocabulary.h"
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
    TypedRows(const SheetRole& sheet, std::optional<ComponentKind> kind) : sheet_(sheet), rows_(sheetRows(kind)) {}

    std::string text(SheetField field) const
    {
        const int row = rowOf(field);
        return row > 0 ? sheet_.cell(row, 1) : std::string();
    }
    std::int32_t number(SheetField field) const { return lenientNumber(text(field)); }

private:
    int rowOf(SheetField field) const
    {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].field == field)
                return static_cast<int>(i) + 1;
        return -1;
    }

    const SheetRole& sheet_;
    std::span<const SheetRow> rows_;
};

WindowRecord editedWindow(WindowRecord window, const TypedRows& typed)
{
    window.name = typed.text(SheetField::Name);
    window.resizable = storedFlag(typed.text(SheetField::Resizable));
    window.caption = typed.text(SheetField::Caption);
    window.top = typed.number(SheetField::Top);
    window.left = typed.number(SheetField::Left);
    // The typed size is the client area's; the frame comes on top of it.
    window.clientSize = {typed.number(SheetField::Width), typed.number(SheetField::Height)};
    return window;
}

void editEditBox(ComponentRecord& record, const TypedRows& typed)
{
    const std::string_view bars = storedScrollBars(typed.text(SheetField::ScrollBars));
    // A scroll bar needs several lines; without one the multi-line row decides.
    record.scrollBars = bars;
    record.multiline = bars != scrollNone ? yes : storedFlag(typed.text(SheetField::Multiline));
    record.alignment = storedAlignment(typed.text(SheetField::Alignment));
    record.inputMode = storedInputMode(typed.text(SheetField::InputMode));
    record.disabled = storedFlag(typed.text(SheetField::Disabled));
}

// Every row of a component's sheet read back into its record.
ComponentRecord editedComponent(ComponentRecord record, const TypedRows& typed)
{
    record.caption = typed.text(SheetField::Caption);
    record.bounds = {typed.number(SheetField::Left), typed.number(SheetField::Top), typed.number(SheetField::Width),
                     typed.number(SheetField::Height)};
    record.fontName = typed.text(SheetField::FontName);
    record.fontSize = typed.number(SheetField::FontSize);
    switch (record.kind) {
    case ComponentKind::Label:
        record.alignment = storedAlignment(typed.text(SheetField::Alignment));
        break;
    case ComponentKind::EditBox:
        editEditBox(record, typed);
        break;
    case ComponentKind::Button:
    case ComponentKind::RadioButton:
        // Kept as typed; only 真 disables the generated widget.
        record.disabled = typed.text(SheetField::Disabled);
        break;
    case ComponentKind::CheckBox:
        record.disabled = typed.text(SheetField::Disabled);
        record.checked = storedFlag(typed.text(SheetField::Checked));
        break;
    }
    if (record.kind == ComponentKind::RadioButton)
        record.checked = storedFlag(typed.text(SheetField::Checked));
    return record;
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
    if (!page.shownEntry || !isLiveEntry(page.document, *page.shownEntry))
        return;
    const std::int32_t entry = *page.shownEntry;
    const std::optional<ComponentKind> kind = entryKind(page.document, entry);
    const TypedRows typed(page.sheet, kind);

    std::string name = typed.text(SheetField::Name);
    const bool refused = hasControlCharacter(name);
    if (refused)
        name = entry == 0 ? page.document.window().name : page.document.component(entry)->name;

    if (entry == 0) {
        WindowRecord window = editedWindow(page.document.window(), typed);
        window.name = name;
        page.document.setWindow(std::move(window));
    } else {
        ComponentRecord record = editedComponent(*page.document.component(entry), typed);
        record.name = name;
        page.document.setComponent(std::move(record));
    }

    // The window's name is also a parameter beside self.
    if (refused)
        page.status.setStatusText(controlCharacterNameHint);
    else if (!isUsableName(name) || (entry == 0 && name == "self"))
        page.status.setStatusText(unusableNameHint);
    else
        page.status.setStatusText(defaultHint);
}

void showPropertyHint(PropertyPage& page)
{
    const int row = page.sheet.currentSheetRow();
    if (row <= 0)
        return;
    const std::string_view hint = propertyHint(page.sheet.cell(row, 0));
    if (!hint.empty())
        page.status.setStatusText(hint);
}
