#include "properties/property_edits.h"

#include "document/names.h"
#include "properties/status_texts.h"
#include "document/tk_colours.h"
#include "document/vocabulary.h"
#include "properties/sheet_rows.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace vocabulary;

struct Hint {
    std::string_view label;
    std::string_view hint;
};

constexpr std::array<Hint, 14> hints = {{
    {"边框", " 属性：边框    取值范围[平,凹,凸,槽,脊]"},
    {"方向", " 属性：方向    取值范围[横,纵]"},
    {"多选", " 属性：多选    取值范围[真,假]"},
    {"只读", " 属性：只读    取值范围[真,假]"},
    {"项目", " 属性：项目    每行一项"},
    {"背景色", " 属性：背景色    颜色名称或#RRGGBB"},
    {"是否选中", " 属性：是否选中    取值范围[真,假]"},
    {"是否禁止", " 属性：是否禁止    取值范围[真,假]"},
    {"窗口可调", " 属性：窗口可调    取值范围[真,假]"},
    {"滚动条", " 属性：滚动条    取值范围[纵,横,纵横]"},
    {"允许多行", " 属性：允许多行    取值范围[真,假]"},
    {"对齐方式", " 属性：对齐方式    取值范围[左对齐,居中,右对齐]"},
    {"输入方式", " 属性：输入方式    取值范围[正常输入,密码输入,只读方式]"},
    {"字体", " 属性：字体名称    字体的全称,一般不建议修改这里!"},
}};

std::int32_t number(std::string_view text) { return lenientNumber(text); }

// A typed row of the window's sheet put into its record. The typed size is
// the client area's; the frame comes on top of it.
void editWindow(WindowRecord& window, SheetField field, const std::string& text)
{
    switch (field) {
    case SheetField::Name:
        window.name = text;
        break;
    case SheetField::Caption:
        window.caption = text;
        break;
    case SheetField::Top:
        window.top = number(text);
        break;
    case SheetField::Left:
        window.left = number(text);
        break;
    case SheetField::Width:
        window.clientSize.width = number(text);
        break;
    case SheetField::Height:
        window.clientSize.height = number(text);
        break;
    case SheetField::Resizable:
        window.resizable = storedFlag(text);
        break;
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
}

// The lines of a typed list, one item each; none when a line holds a control
// character, which the program could not show. A line feed ends the last
// line without starting another, and a carriage return before a line feed
// is part of the line end.
std::optional<std::vector<std::string>> typedItems(std::string_view text)
{
    std::vector<std::string> items;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (hasControlCharacter(line))
            return std::nullopt;
        items.emplace_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return items;
}

// Whether 是否禁止 is kept as typed: the first kinds but the edit box keep it
// so, and only 真 disables their generated widget.
bool keepsDisabledAsTyped(ComponentKind kind)
{
    return kind == ComponentKind::Button || kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox;
}

// A typed row put into a component's record, normalised as its kind keeps
// it; the hint of a value refused, the record keeping what it held. Rows
// left as they were shown are not applied again: what they show is what the
// record holds, so applying them would change nothing.
std::string_view editComponent(ComponentRecord& record, SheetField field, const std::string& text)
{
    switch (field) {
    case SheetField::Name:
        record.name = text;
        break;
    case SheetField::Caption:
        record.caption = text;
        break;
    case SheetField::Top:
        record.bounds.top = number(text);
        break;
    case SheetField::Left:
        record.bounds.left = number(text);
        break;
    case SheetField::Width:
        record.bounds.width = number(text);
        break;
    case SheetField::Height:
        record.bounds.height = number(text);
        break;
    case SheetField::FontName:
        record.fontName = text;
        break;
    case SheetField::FontSize:
        record.fontSize = number(text);
        break;
    case SheetField::ScrollBars:
        // A scroll bar needs several lines; without one the multi-line row
        // decides, and it holds what it held.
        record.scrollBars = storedScrollBars(text);
        if (record.kind == ComponentKind::EditBox && record.scrollBars != scrollNone)
            record.multiline = yes;
        break;
    case SheetField::Alignment:
        record.alignment = storedAlignment(text);
        break;
    case SheetField::Multiline:
        // Scroll bars keep an edit box several lines high, whatever is typed.
        record.multiline = record.scrollBars != scrollNone ? yes : storedFlag(text);
        break;
    case SheetField::InputMode:
        record.inputMode = storedInputMode(text);
        break;
    case SheetField::Disabled:
        record.disabled = keepsDisabledAsTyped(record.kind) ? ChoiceText(text) : ChoiceText(storedFlag(text));
        break;
    case SheetField::Checked:
        record.checked = storedFlag(text);
        break;
    case SheetField::Relief:
        record.relief = storedRelief(text);
        break;
    case SheetField::Items: {
        std::optional<std::vector<std::string>> items = typedItems(text);
        if (!items)
            return itemsRefusedHint;
        record.items = std::move(*items);
        break;
    }
    case SheetField::Minimum:
        record.minimum = number(text);
        break;
    case SheetField::Maximum:
        record.maximum = number(text);
        break;
    case SheetField::Step:
        record.step = number(text);
        break;
    case SheetField::Value:
        record.value = number(text);
        break;
    case SheetField::Orientation:
        record.orientation = storedOrientation(text);
        break;
    case SheetField::Background:
        if (!tkColour(text))
            return backgroundRefusedHint;
        record.background = text;
        break;
    case SheetField::Multiple:
        record.multiple = storedFlag(text);
        break;
    case SheetField::ReadOnly:
        record.readonly = storedFlag(text);
        break;
    case SheetField::Resizable:
        break;
    }
    return {};
}

// The typed rows put into a component's record; the hint of the first value
// refused. Tk refuses a spin box whose range runs downwards (a scale runs
// either way): its range stays as it was then, whichever row was typed.
std::string_view editComponent(ComponentRecord& record,
                               const std::vector<std::pair<SheetField, std::string>>& typed, bool withName)
{
    std::string_view refusal;
    const std::int32_t minimum = record.minimum;
    const std::int32_t maximum = record.maximum;
    for (const auto& [field, text] : typed) {
        if ((field == SheetField::Name && !withName) || !kindShows(record.kind, field))
            continue;
        if (const std::string_view hint = editComponent(record, field, text); !hint.empty() && refusal.empty())
            refusal = hint;
    }
    if (record.kind == ComponentKind::SpinBox && record.minimum > record.maximum) {
        record.minimum = minimum;
        record.maximum = maximum;
        if (refusal.empty())
            refusal = rangeRefusedHint;
    }
    return refusal;
}

// The rows whose value cell holds something else than it was given.
std::vector<std::pair<SheetField, std::string>> typedRows(const SheetContext& context)
{
    std::vector<std::pair<SheetField, std::string>> typed;
    for (std::size_t i = 0; i < context.rows.size() && i < context.shownValues.size(); ++i) {
        std::string text = context.sheet.cell(static_cast<int>(i) + 1, 1);
        if (text != context.shownValues[i])
            typed.emplace_back(context.rows[i].field, std::move(text));
    }
    return typed;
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

std::string_view applySheetEdits(SheetContext& context)
{
    if (!context.shown)
        return {};
    const std::vector<std::pair<SheetField, std::string>> typed = typedRows(context);
    std::string_view firstLabel;
    for (std::size_t i = 0; i < context.rows.size() && i < context.shownValues.size() && firstLabel.empty(); ++i)
        if (context.sheet.cell(static_cast<int>(i) + 1, 1) != context.shownValues[i])
            firstLabel = context.rows[i].label;
    const Selection& shown = *context.shown;
    DesignDocument& document = context.document;

    std::string_view refusal;
    if (shown.size() > 1) {
        for (std::int32_t number : shown.numbers) {
            const ComponentRecord* held = document.component(number);
            if (!held || held->deleted)
                continue;
            ComponentRecord record = *held;
            if (const std::string_view hint = editComponent(record, typed, false); refusal.empty())
                refusal = hint;
            document.setComponent(std::move(record));
        }
        context.status.setStatusText(refusal.empty() ? defaultHint : refusal);
        return firstLabel;
    }

    const std::int32_t entry = shown.current;
    if (!isLiveEntry(document, entry))
        return {};
    std::string name = entry == 0 ? document.window().name : document.component(entry)->name;
    const std::string previousName = name;
    for (const auto& [field, text] : typed)
        if (field == SheetField::Name)
            name = text;
    const bool refused = hasControlCharacter(name);
    if (refused)
        name = previousName;

    if (entry == 0) {
        WindowRecord window = document.window();
        for (const auto& [field, text] : typed)
            editWindow(window, field, text);
        window.name = name;
        document.setWindow(std::move(window));
    } else {
        ComponentRecord record = *document.component(entry);
        refusal = editComponent(record, typed, true);
        record.name = name;
        document.setComponent(std::move(record));
    }

    if (refused)
        context.status.setStatusText(controlCharacterNameHint);
    else if (!refusal.empty())
        context.status.setStatusText(refusal);
    else if (const std::optional<NameProblem> problem = entryNameProblem(document, entry))
        context.status.setStatusText(nameProblemHint(*problem));
    else
        context.status.setStatusText(defaultHint);
    return firstLabel;
}

void showPropertyHint(SheetContext& page)
{
    const int row = page.sheet.currentSheetRow();
    if (row <= 0)
        return;
    const std::string_view hint = propertyHint(page.sheet.cell(row, 0));
    if (!hint.empty())
        page.status.setStatusText(hint);
}
