#pragma once

#include <string_view>

// What the tool says about running the designed program. Status-bar texts
// start with a space, as every status text does; message-box texts do not.

inline constexpr std::string_view runBoxTitle = "运行";

inline constexpr std::string_view runStartedHint = " 程序已运行,关闭它的窗口即可结束";
inline constexpr std::string_view runEndedHint = " 程序已结束";

inline constexpr std::string_view pythonMissingHint = " 找不到 python3,程序无法运行,请先安装 python3 软件包";
inline constexpr std::string_view pythonMissingMessage =
    "找不到 python3,程序无法运行。\n请先安装 python3 软件包,例如:sudo apt install python3";

inline constexpr std::string_view tkinterMissingHint = " python3 缺少 tkinter 模块,请先安装 python3-tk 软件包";
inline constexpr std::string_view tkinterMissingMessage =
    "python3 缺少 tkinter 模块,程序无法运行。\n请先安装 python3-tk 软件包,例如:sudo apt install python3-tk";

// Followed by the system's reason.
inline constexpr std::string_view startFailedHint = " 无法启动 python3: ";
inline constexpr std::string_view startFailedMessage = "无法启动 python3:\n";

// A failed run: " 程序运行出错 (第 N 行): ZeroDivisionError: division by zero"
// in the status bar; the box says which line and shows the error's last lines.
inline constexpr std::string_view runFailedHint = " 程序运行出错";
inline constexpr std::string_view runFailedMessage = "程序运行出错";
inline constexpr std::string_view runCrashedHint = " 程序异常结束";
inline constexpr std::string_view runCrashedMessage = "程序异常结束,没有留下出错信息。";

// A name the program cannot use: the sheet's warning, then the name; a name
// that meets another: the sheet's warning, then the other name.
inline constexpr std::string_view unusableNameLabel = "类名:";
inline constexpr std::string_view sameNameLabel = "重名的类名:";
inline constexpr std::string_view programNameLabel = "代码所用的名称:";
