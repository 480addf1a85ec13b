/*
 * Decides which sheet rows each entry shows, from one table in which every row carries a bit mask
 * of entries. sheetRows filters that table once per entry and keeps its order. kindShows and
 * sharedSheetRows read these sets. choiceWords and cellEditorOf decide how a field's value cell is
 * edited. Caption, FontSize and ScrollBars each sit in two rows with disjoint masks, so an entry
 * gets at most one label for each.
 */
#include "properties/sheet_rows.h"

#include "document/vocabulary.h"

#include <array>
#include <vector>

namespace {

using F = SheetField;

// Which entries show a row: bit 0 the window, bit 1 + kind index a component kind.
constexpr unsigned window = 1u << 0;
// Each kind's bit must be 1 << (kindIndex + 1). sheetRows builds set number e from bit 1u << e and
// looks up a kind at kindIndex + 1.
constexpr unsigned label = 1u << 1;
constexpr unsigned editBox = 1u << 2;
constexpr unsigned button = 1u << 3;
constexpr unsigned radio = 1u << 4;
constexpr unsigned check = 1u << 5;
constexpr unsigned frame = 1u << 6;
constexpr unsigned groupBox = 1u << 7;
constexpr unsigned listBox = 1u << 8;
constexpr unsigned comboBox = 1u << 9;
constexpr unsigned spinBox = 1u << 10;
constexpr unsigned scale = 1u << 11;
constexpr unsigned progressBar = 1u << 12;
constexpr unsigned canvas = 1u << 13;
// The five kinds that share font rows and most of the rest.
constexpr unsigned firstKinds = label | editBox | button | radio | check;
constexpr unsigned components = firstKinds | frame | groupBox | listBox | comboBox | spinBox | scale | progressBar |
                                canvas;
constexpr unsigned everyEntry = window | components;
// Thirteen kind bits plus the window bit fill bits 0 to 13.
static_assert(componentKindCount == 13, "a kind is a bit of the rows below");

// One table row and the mask of entries that show it.
struct RowOfEntries {
    SheetRow row;
    unsigned entries;
};

// Every row in the one order all sets share.
constexpr std::array<RowOfEntries, 28> allRows = {{
    {{"类名", F::Name}, everyEntry},
    {{"标题", F::Caption}, window | label | button | radio | check | groupBox | scale},
    {{"内容", F::Caption}, editBox | comboBox},
    {{"顶边", F::Top}, everyEntry},
    {{"左边", F::Left}, everyEntry},
    {{"宽度", F::Width}, everyEntry},
    {{"高度", F::Height}, everyEntry},
    {{"窗口可调", F::Resizable}, window},
    {{"边框", F::Relief}, frame},
    {{"项目", F::Items}, listBox | comboBox},
    {{"最小值", F::Minimum}, spinBox | scale},
    {{"最大值", F::Maximum}, spinBox | scale | progressBar},
    {{"步长", F::Step}, spinBox},
    {{"当前值", F::Value}, progressBar},
    {{"方向", F::Orientation}, scale | progressBar},
    {{"背景色", F::Background}, canvas},
    {{"字体", F::FontName}, firstKinds | groupBox | listBox | comboBox | spinBox},
    {{"字体大小", F::FontSize}, label},
    {{"大小", F::FontSize}, (firstKinds & ~label) | groupBox | listBox | comboBox | spinBox},
    {{"滚动条", F::ScrollBars}, editBox},
    {{"对齐方式", F::Alignment}, label | editBox},
    {{"允许多行", F::Multiline}, editBox},
    {{"输入方式", F::InputMode}, editBox},
    {{"是否禁止", F::Disabled}, (firstKinds & ~label) | listBox | comboBox | spinBox | scale},
    {{"是否选中", F::Checked}, radio | check},
    {{"多选", F::Multiple}, listBox},
    {{"滚动条", F::ScrollBars}, listBox},
    {{"只读", F::ReadOnly}, comboBox},
}};

// entry is a single-bit mask. Example: the listBox bit gives Name, Top, Left, Width, Height,
// Items, FontName, FontSize, Disabled, Multiple and ScrollBars, in table order.
std::vector<SheetRow> rowsOf(unsigned entry)
{
    std::vector<SheetRow> rows;
    for (const RowOfEntries& candidate : allRows)
        if (candidate.entries & entry)
            rows.push_back(candidate.row);
    return rows;
}

}  // namespace

// The sets are built once, on the first call, by a static initialiser. Index 0 is the window, and
// a kind is at kindIndex + 1. The span points into static storage, so it stays valid for the
// program's life.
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

// A linear scan of the kind's rows, matched by field, not label.
bool kindShows(ComponentKind kind, SheetField field)
{
    for (const SheetRow& row : sheetRows(kind))
        if (row.field == field)
            return true;
    return false;
}

// Order and labels follow the current kind, and the match goes by field. Example: a current label
// with a button yields Caption, Top, Left, Width, Height, FontName and FontSize, the last under
// the label's own label text. Alignment is dropped because button lacks it. With no kinds, every
// row of the current kind but Name is kept.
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

// The arrays are static, so the span returned stays valid. Every flag field offers the same yes/no
// pair.
std::span<const std::string_view> choiceWords(SheetField field)
{
    using namespace vocabulary;
    static constexpr std::string_view flags[] = {yes, no};
    static constexpr std::string_view alignments[] = {alignLeft, alignCenter, alignRight};
    static constexpr std::string_view scrollBars[] = {scrollNone, scrollVertical, scrollHorizontal, scrollBoth};
    static constexpr std::string_view inputModes[] = {inputNormal, inputPassword, inputReadOnly};
    static constexpr std::string_view reliefs[] = {reliefFlat, reliefSunken, reliefRaised, reliefGroove, reliefRidge};
    static constexpr std::string_view orientations[] = {horizontal, vertical};
    switch (field) {
    case F::Resizable:
    case F::Multiline:
    case F::Disabled:
    case F::Checked:
    case F::Multiple:
    case F::ReadOnly: return flags;
    case F::Alignment: return alignments;
    case F::ScrollBars: return scrollBars;
    case F::InputMode: return inputModes;
    case F::Relief: return reliefs;
    case F::Orientation: return orientations;
    case F::Name:
    case F::Caption:
    case F::Top:
    case F::Left:
    case F::Width:
    case F::Height:
    case F::FontName:
    case F::FontSize:
    case F::Items:
    case F::Minimum:
    case F::Maximum:
    case F::Step:
    case F::Value:
    case F::Background: break;
    }
    return {};
}

CellEditor cellEditorOf(SheetField field)
{
    // Items offers no words, yet it takes the multi-line editor, so it is checked before the
    // choice test.
    if (field == F::Items)
        return CellEditor::Lines;
    return choiceWords(field).empty() ? CellEditor::Text : CellEditor::Choice;
}
