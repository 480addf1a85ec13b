#pragma once

// How a design control shows a stored choice.
enum class ScrollBarSetting { None, Horizontal, Vertical, Both };
enum class TextAlignment { Left, Center, Right };
// An edit box's input mode on the design surface.
enum class InputMode { Normal, ReadOnly, Password };
enum class LabelBorder { None, SingleLine };
// A frame's border, as Tk draws its relief.
enum class Relief { Flat, Sunken, Raised, Groove, Ridge };
enum class Orientation { Horizontal, Vertical };

// Rows of the event list, one per event a component or the window can
// handle: sixteen every entry has, and one more, the value changed, for the
// kinds whose value a user changes.
inline constexpr int commonEventRowCount = 16;
inline constexpr int valueChangedRow = 16;
inline constexpr int eventRowCount = 17;
