#pragma once

#include "host/host_types.h"

#include <array>
#include <optional>
#include <string_view>

class DesignControls;

inline constexpr std::array<ComponentKind, componentKindCount> allComponentKinds = {
    ComponentKind::Label, ComponentKind::EditBox, ComponentKind::Button, ComponentKind::RadioButton,
    ComponentKind::CheckBox};

// The word used in default names and selector texts, such as 按钮 in 按钮2 (按钮).
std::string_view kindWord(ComponentKind kind);

// The hidden template on the design window that new widgets are copied from.
std::string_view templateName(ComponentKind kind);

// Toolbox tool index that creates this kind (0 is the pointer).
int toolIndex(ComponentKind kind);

// Caption (an edit box's content) and size of the kind's template, which
// every new widget of the kind starts with.
std::string_view templateCaption(ComponentKind kind);
Size templateSize(ComponentKind kind);

// The font of every template and of the design window.
inline constexpr std::string_view templateFontName = "微软雅黑";
inline constexpr int templateFontSize = 9;

std::optional<ComponentKind> kindFromWord(std::string_view word);
std::optional<ComponentKind> kindFromToolIndex(int index);

inline constexpr std::string_view windowKindWord = "窗口";

// " (按钮)": what follows a name in a selector text.
std::string selectorSuffix(std::optional<ComponentKind> kind);

// Puts the five hidden templates on the design window.
void createDesignTemplates(DesignControls& controls);
