#pragma once

#include "base/component_kind.h"
#include "base/control_values.h"
#include "base/geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What each kind of component is and how the design page treats it: one row
// a kind, read by the document, the sheet, the design page and the
// generator alike.

// How a press on the design window selects a component of the kind: at once,
// or once the press is released on it as a click (as a button is clicked).
enum class SelectedBy { Press, Click };

// Which key deletes a component of the kind: any key its focused control
// receives, or the Delete key while it is current, wherever the focus is.
enum class DeletedBy { AnyKeyWhileFocused, DeleteKeyWhileCurrent };

struct KindTraits {
    ComponentKind kind;
    // The word in default names, selector texts, the toolbox and the file:
    // 按钮 in 按钮2 (按钮).
    std::string_view word;
    // Caption (an edit box's content) and size of a freshly placed widget.
    std::string_view freshCaption;
    Size freshSize;
    SelectedBy selectedBy;
    DeletedBy deletedBy;
    // Its control takes the keyboard focus when placed.
    bool takesFocus;
    // A press gives its control the focus; the toolkit does not.
    bool focusedByPress;
    // Shows the single-line border while it is current.
    bool bordersWhenCurrent;
    // Turns white while its control holds the focus.
    bool whiteWhileFocused;
    // Holds other components: a press on a free spot of it places there.
    bool container = false;
    // Its value is changed by the program's user, with an event row for it.
    bool changesValue = false;
};

inline constexpr std::array<KindTraits, componentKindCount> kindTraits = {{
    {ComponentKind::Label, "标签", "标签", {72, 20}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, true, true,
     true, false},
    {ComponentKind::EditBox, "编辑框", "*", {120, 20}, SelectedBy::Press, DeletedBy::AnyKeyWhileFocused, true, false,
     false, false},
    {ComponentKind::Button, "按钮", "按钮", {88, 32}, SelectedBy::Click, DeletedBy::AnyKeyWhileFocused, true, false,
     false, false},
    {ComponentKind::RadioButton, "单选框", "单选框", {64, 20}, SelectedBy::Click, DeletedBy::AnyKeyWhileFocused, true,
     false, false, true},
    {ComponentKind::CheckBox, "复选框", "复选框", {64, 20}, SelectedBy::Click, DeletedBy::AnyKeyWhileFocused, true,
     false, false, true},
    // The later kinds take no focus on the design window: a press selects
    // them, and the Delete key deletes the current one wherever the focus is.
    {ComponentKind::Frame, "框架", "", {160, 100}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false, false,
     false, false, true, false},
    {ComponentKind::GroupBox, "分组框", "分组框", {160, 100}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent,
     false, false, false, false, true, false},
    {ComponentKind::ListBox, "列表框", "", {120, 80}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false,
     false, false, false, false, true},
    {ComponentKind::ComboBox, "组合框", "", {120, 24}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false,
     false, false, false, false, true},
    {ComponentKind::SpinBox, "微调框", "", {120, 24}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false,
     false, false, false, false, true},
    {ComponentKind::Scale, "滑块", "", {160, 44}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false, false,
     false, false, false, true},
    {ComponentKind::ProgressBar, "进度条", "", {160, 20}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false,
     false, false, false, false, false},
    {ComponentKind::Canvas, "画布", "", {160, 100}, SelectedBy::Press, DeletedBy::DeleteKeyWhileCurrent, false, false,
     false, false, false, false},
}};

constexpr const KindTraits& traitsOf(ComponentKind kind)
{
    return kindTraits[static_cast<std::size_t>(kindIndex(kind))];
}

// Every kind in the toolbox's order, which is the table's.
inline constexpr std::array<ComponentKind, componentKindCount> allComponentKinds = [] {
    std::array<ComponentKind, componentKindCount> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = kindTraits[i].kind;
    return kinds;
}();

constexpr std::string_view kindWord(ComponentKind kind) { return traitsOf(kind).word; }
constexpr std::string_view freshCaption(ComponentKind kind) { return traitsOf(kind).freshCaption; }
constexpr Size freshSize(ComponentKind kind) { return traitsOf(kind).freshSize; }
constexpr bool isContainerKind(ComponentKind kind) { return traitsOf(kind).container; }
constexpr bool changesValue(ComponentKind kind) { return traitsOf(kind).changesValue; }
// Whether the entry of the kind (none: the window) offers the event row.
constexpr bool hasEventRow(std::optional<ComponentKind> kind, int row)
{
    return row >= 0 && (row < commonEventRowCount || (row == valueChangedRow && kind && changesValue(*kind)));
}

// Toolbox tool index that places this kind (0 is the pointer).
constexpr int toolIndex(ComponentKind kind) { return kindIndex(kind) + 1; }

// The font of every fresh widget and of the design window.
inline constexpr std::string_view freshFontName = "微软雅黑";
inline constexpr int freshFontSize = 9;

std::optional<ComponentKind> kindFromWord(std::string_view word);
std::optional<ComponentKind> kindFromToolIndex(int index);

inline constexpr std::string_view windowKindWord = "窗口";

// " (按钮)": what follows a name in a selector text.
std::string selectorSuffix(std::optional<ComponentKind> kind);
