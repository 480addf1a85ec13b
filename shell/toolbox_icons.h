#pragma once

#include "base/component_kind.h"

#include <QIcon>

#include <array>

// The pointer and one tool per kind.
inline constexpr int toolCount = componentKindCount + 1;

// The 16 x 16 tool pictures, drawn here so the program carries them itself:
// the pointer, then each kind's in the toolbox's order.
std::array<QIcon, toolCount> toolIcons();
