#pragma once

#include <array>
#include <string_view>

// The edit commands of the design page: the context menu's entries and the
// keys that run them. One row a command, in the menu's order; the shell
// makes its menu entries and shortcuts from these rows.
enum class EditCommand {
    Cut,
    Copy,
    Paste,
    Duplicate,
    Delete,
    SelectAll,
    AlignLefts,
    AlignRights,
    AlignTops,
    AlignBottoms,
    AlignHorizontalCentres,
    AlignVerticalCentres,
    SameWidth,
    SameHeight,
    DistributeHorizontally,
    DistributeVertically,
    ShowGrid,
    SnapToGrid,
    GridSpacing,
    // Keys alone, in no menu: Ctrl+arrow moves the selection, Ctrl+Shift+arrow
    // resizes it.
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Narrow,
    Widen,
    Lower,
    Heighten,
};

// Where a command stands in the context menu.
enum class MenuPlace { Top, AlignMenu, Arrange, Grid, None };

struct EditCommandRow {
    EditCommand command;
    std::string_view text;
    // In Qt's portable text, as the menu shows it; empty for none.
    std::string_view shortcut;
    MenuPlace place;
    bool checkable = false;
};

inline constexpr std::string_view alignMenuText = "对齐";

inline constexpr std::array<EditCommandRow, 27> editCommandRows = {{
    {EditCommand::Cut, "剪切", "Ctrl+X", MenuPlace::Top},
    {EditCommand::Copy, "复制", "Ctrl+C", MenuPlace::Top},
    {EditCommand::Paste, "粘贴", "Ctrl+V", MenuPlace::Top},
    {EditCommand::Duplicate, "创建副本", "Ctrl+D", MenuPlace::Top},
    {EditCommand::Delete, "删除", "Del", MenuPlace::Top},
    {EditCommand::SelectAll, "全选", "Ctrl+A", MenuPlace::Top},
    {EditCommand::AlignLefts, "左边对齐", "", MenuPlace::AlignMenu},
    {EditCommand::AlignRights, "右边对齐", "", MenuPlace::AlignMenu},
    {EditCommand::AlignTops, "顶边对齐", "", MenuPlace::AlignMenu},
    {EditCommand::AlignBottoms, "底边对齐", "", MenuPlace::AlignMenu},
    {EditCommand::AlignHorizontalCentres, "水平居中对齐", "", MenuPlace::AlignMenu},
    {EditCommand::AlignVerticalCentres, "垂直居中对齐", "", MenuPlace::AlignMenu},
    {EditCommand::SameWidth, "等宽", "", MenuPlace::Arrange},
    {EditCommand::SameHeight, "等高", "", MenuPlace::Arrange},
    {EditCommand::DistributeHorizontally, "水平等距分布", "", MenuPlace::Arrange},
    {EditCommand::DistributeVertically, "垂直等距分布", "", MenuPlace::Arrange},
    {EditCommand::ShowGrid, "显示网格", "", MenuPlace::Grid, true},
    {EditCommand::SnapToGrid, "吸附到网格", "", MenuPlace::Grid, true},
    {EditCommand::GridSpacing, "网格间距…", "", MenuPlace::Grid},
    {EditCommand::MoveLeft, "左移", "Ctrl+Left", MenuPlace::None},
    {EditCommand::MoveRight, "右移", "Ctrl+Right", MenuPlace::None},
    {EditCommand::MoveUp, "上移", "Ctrl+Up", MenuPlace::None},
    {EditCommand::MoveDown, "下移", "Ctrl+Down", MenuPlace::None},
    {EditCommand::Narrow, "变窄", "Ctrl+Shift+Left", MenuPlace::None},
    {EditCommand::Widen, "变宽", "Ctrl+Shift+Right", MenuPlace::None},
    {EditCommand::Lower, "变矮", "Ctrl+Shift+Up", MenuPlace::None},
    {EditCommand::Heighten, "变高", "Ctrl+Shift+Down", MenuPlace::None},
}};

constexpr const EditCommandRow& rowOf(EditCommand command)
{
    return editCommandRows[static_cast<std::size_t>(command)];
}

// The rows are in the order of the commands' values.
static_assert([] {
    for (std::size_t i = 0; i < editCommandRows.size(); ++i)
        if (static_cast<std::size_t>(editCommandRows[i].command) != i)
            return false;
    return true;
}());
