#pragma once

// The kinds of design control. The numeric value indexes per-kind tables.
enum class ComponentKind { Label, EditBox, Button, RadioButton, CheckBox };

inline constexpr int componentKindCount = 5;

inline constexpr int kindIndex(ComponentKind kind) { return static_cast<int>(kind); }
