#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the file actions say, in the main window's title, its status label
// and its message boxes.

inline constexpr std::string_view openTitle = "打开设计";
inline constexpr std::string_view saveTitle = "保存设计";
inline constexpr std::string_view unsavedTitle = "未保存的更改";
// The file dialogs' filter: design files only.
inline constexpr std::string_view designFileFilter = "Quillform 设计 (*.quillform)";

// The last part of a path: what the title and the messages call a file.
std::string_view fileNameOf(std::string_view path);

// "Quillform  2.0" for a design without a file; with one, its name first:
// "登录.quillform[*] - Quillform  2.0", where the window shows its unsaved
// mark in place of [*].
std::string mainWindowTitle(const std::optional<std::string>& file);

std::string unsavedQuestion(const std::optional<std::string>& file);
std::string openFailure(std::string_view path, std::string_view reason);
std::string saveFailure(std::string_view path, std::string_view reason);
std::string openedStatus(std::string_view path);
inline constexpr std::string_view recoveredStatus = " 已从恢复副本恢复设计，更改尚未保存";
std::string savedStatus(std::string_view path);
// A design started for a file that does not exist yet.
std::string newFileStatus(std::string_view path);
