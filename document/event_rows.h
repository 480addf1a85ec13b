#pragma once

#include "base/control_values.h"

#include <array>
#include <string_view>

// One row of the event list: what the list shows, the suffix of the handler
// method in the generated program, the Tk event sequence it is bound to
// (none for the left click, which goes through a command or a release), and
// whether the handler starts a thread, which runs a second method: the
// clicks wait there to tell a single click from a double one.
struct EventRow {
    std::string_view listText;
    std::string_view handlerSuffix;
    std::string_view sequence;
    bool threaded;
};

inline constexpr std::array<EventRow, eventRowCount> eventRows = {{
    {"鼠标左键单击", "被鼠标左键单击", "", true},
    {"鼠标左键按下", "被鼠标左键按下", "<Button-1>", false},
    {"鼠标左键放开", "被鼠标左键放开", "<ButtonRelease-1>", false},
    {"鼠标左键双击", "被鼠标左键双击", "<Double-Button-1>", true},
    {"鼠标右键按下", "被鼠标右键按下", "<Button-3>", true},
    {"鼠标右键放开", "被鼠标右键放开", "<ButtonRelease-3>", false},
    {"鼠标右键双击", "被鼠标右键双击", "<Double-Button-3>", true},
    {"按下某键", "按下某键", "<Key>", false},
    {"放开某键", "放开某键", "<KeyRelease>", false},
    {"获得焦点", "获得焦点", "<FocusIn>", false},
    {"失去焦点", "失去焦点", "<FocusOut>", false},
    {"尺寸被改变", "尺寸被改变", "<Configure>", false},
    {"鼠标进入组件", "鼠标进入组件", "<Enter>", false},
    {"鼠标离开组件", "鼠标离开组件", "<Leave>", false},
    {"鼠标在组件上移动", "鼠标在组件上移动", "<Motion>", false},
    {"鼠标滚轮被滚动", "鼠标滚轮被滚动", "<MouseWheel>", false},
    // Bound by each kind in its own way: a virtual event or a command.
    {"值被改变", "值被改变", "", false},
}};
