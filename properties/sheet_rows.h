#pragma once

#include "base/component_kind.h"

#include <optional>
#include <span>
#include <string_view>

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
};

struct SheetRow {
    std::string_view label;
    SheetField field;
};

// The rows below the header for the window (no kind) or a component kind, in
// the order the sheet shows them: note 顶边 before 左边.
std::span<const SheetRow> sheetRows(std::optional<ComponentKind> kind);

inline constexpr std::string_view sheetHeaderLabel = "属性";
inline constexpr std::string_view sheetHeaderValue = "值";
