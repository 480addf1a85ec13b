#pragma once

#include "base/component_kind.h"
#include "base/control_values.h"
#include "base/geometry.h"

// Plain values that cross the door between the tool's logic and the toolkit.

enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE, SizeNESW };

// A row of the event list: ticked for every entry shown, for none, or for
// some of several selected components.
enum class Tick { Unticked, Ticked, Partly };

// A mark drawn above the design window's controls over a selected
// component, in the client area's pixels; the current one looks different.
struct SelectionMark {
    Rect bounds;
    bool current = false;
    friend bool operator==(const SelectionMark&, const SelectionMark&) = default;
};

// How the sheet edits a row's value.
enum class CellEditor { Text, Choice, Lines };

// What a spin box, scale or progress bar shows of its range.
struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    friend bool operator==(const ControlRange&, const ControlRange&) = default;
};
