#include "properties/sheet_rows.h"

#include <array>
#include <vector>

namespace {

using F = SheetField;

// Which entries show a row: bit 0 the window, bit 1 + kind index a component kind.
constexpr unsigned window = 1u << 0;
constexpr unsigned label = 1u << 1;
constexpr unsigned editBox = 1u << 2;
constexpr unsigned button = 1u << 3;
constexpr unsigned radio = 1u << 4;
constexpr unsigned check = 1u << 5;
constexpr unsigned components = label | editBox | button | radio | check;
constexpr unsigned everyEntry = window | components;

struct RowOfEntries {
    SheetRow row;
    unsigned entries;
};

// Every row in the one order all sets share.
constexpr std::array<RowOfEntries, 17> allRows = {{
    {{"类名", F::Name}, everyEntry},
    {{"标题", F::Caption}, everyEntry & ~editBox},
    {{"内容", F::Caption}, editBox},
    {{"顶边", F::Top}, everyEntry},
    {{"左边", F::Left}, everyEntry},
    {{"宽度", F::Width}, everyEntry},
    {{"高度", F::Height}, everyEntry},
    {{"窗口可调", F::Resizable}, window},
    {{"字体", F::FontName}, components},
    {{"字体大小", F::FontSize}, label},
    {{"大小", F::FontSize}, components & ~label},
    {{"滚动条", F::ScrollBars}, editBox},
    {{"对齐方式", F::Alignment}, label | editBox},
    {{"允许多行", F::Multiline}, editBox},
    {{"输入方式", F::InputMode}, editBox},
    {{"是否禁止", F::Disabled}, components & ~label},
    {{"是否选中", F::Checked}, radio | check},
}};

std::vector<SheetRow> rowsOf(unsigned entry)
{
    std::vector<SheetRow> rows;
    for (const RowOfEntries& candidate : allRows)
        if (candidate.entries & entry)
            rows.push_back(candidate.row);
    return rows;
}

}  // namespace

std::span<const SheetRow> sheetRows(std::optional<ComponentKind> kind)
{
    static const std::array<std::vector<SheetRow>, componentKindCount + 1> sets = [] {
        std::array<std::vector<SheetRow>, componentKindCount + 1> made;
        for (int entry = 0; entry <= componentKindCount; ++entry)
            made[static_cast<std::size_t>(entry)] = rowsOf(1u << entry);
        return made;
    }();
    return sets[kind ? static_cast<std::size_t>(kindIndex(*kind)) + 1 : 0];
}

bool kindShows(ComponentKind kind, SheetField field)
{
    for (const SheetRow& row : sheetRows(kind))
        if (row.field == field)
            return true;
    return false;
}

std::vector<SheetRow> sharedSheetRows(ComponentKind current, std::span<const ComponentKind> kinds)
{
    std::vector<SheetRow> rows;
    for (const SheetRow& row : sheetRows(current)) {
        if (row.field == SheetField::Name)
            continue;
        bool everyKind = true;
        for (ComponentKind kind : kinds)
            everyKind = everyKind && kindShows(kind, row.field);
        if (everyKind)
            rows.push_back(row);
    }
    return rows;
}
