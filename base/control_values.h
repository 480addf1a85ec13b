#pragma once

// How a design control shows a stored choice.
enum class ScrollBarSetting { None, Horizontal, Vertical, Both };
enum class TextAlignment { Left, Center, Right };
// An edit box's input mode on the design surface.
enum class InputMode { Normal, ReadOnly, Password };
enum class LabelBorder { None, SingleLine };

// Rows of the event list, one per event a component or the window can handle.
inline constexpr int eventRowCount = 16;
