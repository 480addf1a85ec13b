#pragma once

#include "base/component_kind.h"
#include "host/host_types.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// What a sheet row shows and edits.
enum class SheetField {
    Name,
    Caption,  // a window's or control's caption, an edit box's content
    Top,
    Left,
    Width,  // for the window: its client area
    Height,
    FontName,
    FontSize,
    ScrollBars,
    Alignment,
    Multiline,
    InputMode,
    Disabled,
    Checked,
    Resizable,
    Relief,
    Items,  // one line an item
    Minimum,
    Maximum,
    Step,
    Value,
    Orientation,
    Background,
    Multiple,
    ReadOnly,
};

struct SheetRow {
    std::string_view label;
    SheetField field;
};

// The rows below the header for the window (no kind) or a component kind, in
// the order the sheet shows them: note 顶边 before 左边.
std::span<const SheetRow> sheetRows(std::optional<ComponentKind> kind);

// Whether a kind shows a row of the field.
bool kindShows(ComponentKind kind, SheetField field);

// The rows several selected components share: the rows of the current one's
// kind, the name aside, whose field every selected kind shows.
std::vector<SheetRow> sharedSheetRows(ComponentKind current, std::span<const ComponentKind> kinds);

// The words a choice row offers in its drop-down, empty for the other rows.
std::span<const std::string_view> choiceWords(SheetField field);
// How the row's value cell is edited.
CellEditor cellEditorOf(SheetField field);

inline constexpr std::string_view sheetHeaderLabel = "属性";
inline constexpr std::string_view sheetHeaderValue = "值";
