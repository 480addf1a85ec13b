#pragma once

#include "base/component_kind.h"
#include "base/control_values.h"
#include "base/geometry.h"

// Plain values that cross the door between the tool's logic and the toolkit.

enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE, SizeNESW };

// Device values of the keyboard-and-mouse input reports.
namespace deviceKey {
inline constexpr int deleteKey = 151;
}  // namespace deviceKey

namespace deviceState {
inline constexpr int released = 1;
inline constexpr int pressed = 2;
inline constexpr int held = 3;
}  // namespace deviceState
