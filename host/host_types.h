#pragma once

// Plain values that cross the door between the tool's logic and the toolkit.

// The five kinds of design control. The numeric value indexes per-kind lists
// and equals the toolbox tool index minus one.
enum class ComponentKind { Label, EditBox, Button, RadioButton, CheckBox };

inline constexpr int componentKindCount = 5;

inline constexpr int kindIndex(ComponentKind kind) { return static_cast<int>(kind); }

enum class ScrollBarSetting { None, Horizontal, Vertical, Both };
enum class TextAlignment { Left, Center, Right };
// An edit box's input mode on the design surface.
enum class InputMode { Normal, ReadOnly, Password };
enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE, SizeNESW };
enum class LabelBorder { None, SingleLine };

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The largest coordinate and side a design control or the design window's
// client area takes: the window system's coordinates are 16-bit. Larger
// values are held at this bound, and the control reports what it holds.
inline constexpr int largestDesignExtent = 32767;

// Device values of the keyboard-and-mouse input reports.
namespace deviceKey {
inline constexpr int leftButton = 256;
inline constexpr int rightButton = 257;
inline constexpr int deleteKey = 151;
}  // namespace deviceKey

namespace deviceState {
inline constexpr int released = 1;
inline constexpr int pressed = 2;
inline constexpr int held = 3;
}  // namespace deviceState

// Rows of the event list, one per event a component or the window can handle.
inline constexpr int eventRowCount = 16;
