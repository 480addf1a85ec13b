#pragma once

#include <string_view>

// What the 运行输出 panel says around each run's output.

inline constexpr std::string_view runOutputTitle = "运行输出";
inline constexpr std::string_view clearRunOutputText = "清空";

// Which program a run of F5 is.
inline constexpr std::string_view designProgramRun = "python3 运行设计的程序 (F5)";
// And an exported one: "python3 登录.py (Shift+F5),文件夹 /home/user/程序".
inline constexpr std::string_view pythonWords = "python3 ";
inline constexpr std::string_view exportedRunWords = " (Shift+F5),文件夹 ";

// A section's first line: "—— 运行 3,开始于 06:12:03:python3 运行设计的程序 (F5) ——".
inline constexpr std::string_view runSectionMark = "——";
inline constexpr std::string_view runWord = "运行 ";
inline constexpr std::string_view startedAtWords = ",开始于 ";
inline constexpr std::string_view endedAtWords = ",结束于 ";
// Output of a run that follows another's, while both are open.
inline constexpr std::string_view continuedWords = " 的输出(续)";

// How a run ended, after endedAtWords and its time.
inline constexpr std::string_view exitCodeWords = "退出码 ";
inline constexpr std::string_view killedWords = "被终止";
inline constexpr std::string_view notStartedWords = "没有启动:";

// What was left out when a run wrote more than the panel keeps.
inline constexpr std::string_view droppedOutputWords = "…(前面的输出过多,已省略)";
