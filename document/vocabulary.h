#pragma once

#include "base/control_values.h"

#include <string_view>

// Yes/no and choice values are stored as these exact texts; the generator and
// the property sheet compare against them, and any other text counts as the
// fallback of its property (false for yes/no).
namespace vocabulary {

inline constexpr std::string_view yes = "真";
inline constexpr std::string_view no = "假";

inline constexpr std::string_view alignLeft = "左对齐";
inline constexpr std::string_view alignCenter = "居中";
inline constexpr std::string_view alignRight = "右对齐";

inline constexpr std::string_view scrollNone = "无";
inline constexpr std::string_view scrollVertical = "纵";
inline constexpr std::string_view scrollHorizontal = "横";
inline constexpr std::string_view scrollBoth = "纵横";

inline constexpr std::string_view inputNormal = "正常输入";
inline constexpr std::string_view inputPassword = "密码输入";
inline constexpr std::string_view inputReadOnly = "只读方式";

inline constexpr std::string_view reliefFlat = "平";
inline constexpr std::string_view reliefSunken = "凹";
inline constexpr std::string_view reliefRaised = "凸";
inline constexpr std::string_view reliefGroove = "槽";
inline constexpr std::string_view reliefRidge = "脊";

inline constexpr std::string_view horizontal = "横";
inline constexpr std::string_view vertical = "纵";

inline bool isYes(std::string_view text) { return text == yes; }

// A typed text turned into the spelling the design stores. Texts are
// compared whole, byte for byte; anything unrecognised gives the first value
// of its range.
std::string_view storedFlag(std::string_view typed);
std::string_view storedAlignment(std::string_view typed);
std::string_view storedScrollBars(std::string_view typed);
std::string_view storedInputMode(std::string_view typed);
std::string_view storedRelief(std::string_view typed);
std::string_view storedOrientation(std::string_view typed);

// What a stored text sets on the live design control.
TextAlignment alignmentControl(std::string_view stored);
ScrollBarSetting scrollBarControl(std::string_view stored);
// The design surface shows every edit box that is not a password box as
// read-only.
InputMode inputModeControl(std::string_view stored);
Relief reliefControl(std::string_view stored);
Orientation orientationControl(std::string_view stored);

}  // namespace vocabulary
