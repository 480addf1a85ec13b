#pragma once

#include <string_view>

// Texts of the status label that go with the pages.
inline constexpr std::string_view defaultHint = " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具";
inline constexpr std::string_view codeHint = " 双击代码编辑框任意位置会自动复制全部代码哦!";
inline constexpr std::string_view copiedHint = " 代码拷贝完成,快去粘贴吧!";

// A paste of text that holds no components: nothing is pasted.
inline constexpr std::string_view nothingToPasteHint = " 剪贴板中没有可以粘贴的组件,未粘贴任何内容";
