#pragma once

#include "base/component_kind.h"
#include "base/geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The five kinds of component, one table: the word in default names and
// selector texts, the toolbox tool that places it, and what a fresh widget
// of the kind starts with.

inline constexpr std::array<ComponentKind, componentKindCount> allComponentKinds = {
    ComponentKind::Label, ComponentKind::EditBox, ComponentKind::Button, ComponentKind::RadioButton,
    ComponentKind::CheckBox};

// The word used in default names and selector texts, such as 按钮 in 按钮2 (按钮).
std::string_view kindWord(ComponentKind kind);

// Toolbox tool index that places this kind (0 is the pointer).
int toolIndex(ComponentKind kind);

// Caption (an edit box's content) and size of a freshly placed widget.
std::string_view templateCaption(ComponentKind kind);
Size templateSize(ComponentKind kind);

// The font of every fresh widget and of the design window.
inline constexpr std::string_view templateFontName = "微软雅黑";
inline constexpr int templateFontSize = 9;

std::optional<ComponentKind> kindFromWord(std::string_view word);
std::optional<ComponentKind> kindFromToolIndex(int index);

inline constexpr std::string_view windowKindWord = "窗口";

// " (按钮)": what follows a name in a selector text.
std::string selectorSuffix(std::optional<ComponentKind> kind);
