#pragma once

#include "base/control_values.h"

#include <array>
#include <string_view>

// One row of the event list: what the list shows, the suffix of the handler
// method in the generated program, and the Tk event sequence it is bound to
// (none for the left click, which goes through a command or a release).
struct EventRow {
    std::string_view listText;
    std::string_view handlerSuffix;
    std::string_view sequence;
};

inline constexpr std::array<EventRow, eventRowCount> eventRows = {{
    {"鼠标左键单击", "被鼠标左键单击", ""},
    {"鼠标左键按下", "被鼠标左键按下", "<Button-1>"},
    {"鼠标左键放开", "被鼠标左键放开", "<ButtonRelease-1>"},
    {"鼠标左键双击", "被鼠标左键双击", "<Double-Button-1>"},
    {"鼠标右键按下", "被鼠标右键按下", "<Button-3>"},
    {"鼠标右键放开", "被鼠标右键放开", "<ButtonRelease-3>"},
    {"鼠标右键双击", "被鼠标右键双击", "<Double-Button-3>"},
    {"按下某键", "按下某键", "<Key>"},
    {"放开某键", "放开某键", "<KeyRelease>"},
    {"获得焦点", "获得焦点", "<FocusIn>"},
    {"失去焦点", "失去焦点", "<FocusOut>"},
    {"尺寸被改变", "尺寸被改变", "<Configure>"},
    {"鼠标进入组件", "鼠标进入组件", "<Enter>"},
    {"鼠标离开组件", "鼠标离开组件", "<Leave>"},
    {"鼠标在组件上移动", "鼠标在组件上移动", "<Motion>"},
    {"鼠标滚轮被滚动", "鼠标滚轮被滚动", "<MouseWheel>"},
}};
