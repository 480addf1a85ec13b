#pragma once

// The kinds of design control, in the toolbox's order. The numeric value
// indexes per-kind tables.
enum class ComponentKind {
    Label,
    EditBox,
    Button,
    RadioButton,
    CheckBox,
    Frame,
    GroupBox,
    ListBox,
    ComboBox,
    SpinBox,
    Scale,
    ProgressBar,
    Canvas,
};

inline constexpr int componentKindCount = 13;

inline constexpr int kindIndex(ComponentKind kind) { return static_cast<int>(kind); }
