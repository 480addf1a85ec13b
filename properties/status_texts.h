#pragma once

#include <string_view>

// Texts of the status label that go with the pages.
inline constexpr std::string_view defaultHint = " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具";
inline constexpr std::string_view codeHint = " 双击代码编辑框任意位置会自动复制全部代码哦!";
inline constexpr std::string_view copiedHint = " 代码拷贝完成,快去粘贴吧!";

// A paste of text that holds no components: nothing is pasted.
inline constexpr std::string_view nothingToPasteHint = " 剪贴板中没有可以粘贴的组件,未粘贴任何内容";

// A typed value the program could not take: the row keeps what it held.
inline constexpr std::string_view itemsRefusedHint = " 项目中不能有控制字符,已保留原来的项目";
inline constexpr std::string_view backgroundRefusedHint = " 背景色须是 Tk 的颜色名称或 #RRGGBB,已保留原来的颜色";
inline constexpr std::string_view rangeRefusedHint = " 微调框的最小值不能大于最大值,已保留原来的值";
