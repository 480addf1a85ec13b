#pragma once

#include "base/component_kind.h"

#include <array>
#include <string_view>

// The names the generated program gives things of its own, and the suffixes
// it adds to a component's name. The generator writes them from here and
// the name check (names.h) reads them, so a name the program starts to use
// is checked against the design's names without a second list to keep.
//
// The generated class, for a component called 按钮1 with its left click
// ticked:
//     class Quillform:
//         def __init__(self, 启动窗口):
//             self.点击记录 = False
//             self.启动窗口 = 启动窗口
//             self.按钮1_标题 = tk.StringVar()
//             self.按钮1 = tk.Button(..., command=self.按钮1_被鼠标左键单击)
//         def 信息框(self, ...):
//         def 按钮1_被鼠标左键单击(self):
//         def 按钮1_被鼠标左键单击_线程(self):
// A handler's name is the entry's name, "_" and the row's handlerSuffix
// (event_rows.h); a row with a threaded handler adds a second method with
// threadSuffix after that.
namespace programNames {

inline constexpr std::string_view className = "Quillform";

// The modules the program imports, under the names it uses them by. The
// window's name is the constructor's parameter beside selfParameter, so it
// would hide them there.
inline constexpr std::string_view tkModule = "tk";
inline constexpr std::string_view timeModule = "time";
inline constexpr std::string_view threadingModule = "threading";
inline constexpr std::string_view messageboxModule = "messagebox";
// Imported only by a program with a shown component of these kinds.
inline constexpr std::string_view ttkModule = "ttk";
inline constexpr std::array<ComponentKind, 2> ttkKinds = {ComponentKind::ComboBox, ComponentKind::ProgressBar};
inline constexpr std::string_view selfParameter = "self";

// Methods and attributes of the class that come from no entry.
inline constexpr std::string_view constructor = "__init__";
inline constexpr std::string_view messageBoxMethod = "信息框";
inline constexpr std::string_view clickFlag = "点击记录";
// The radio buttons' one group, there while a radio button is shown.
inline constexpr std::string_view radioVariable = "单选框选中变量";

// After a component's name: the Tk variable of its caption (labels,
// buttons, radio buttons, check boxes), of a one-line edit box's content,
// of a check box's mark; the scroll bars of an edit box with several lines.
inline constexpr std::string_view captionSuffix = "_标题";
inline constexpr std::string_view contentSuffix = "_内容";
inline constexpr std::string_view checkedSuffix = "_是否选中";
inline constexpr std::string_view horizontalBarSuffix = "_滚动条_横";
inline constexpr std::string_view verticalBarSuffix = "_滚动条_纵";
// After a threaded handler's name: the method its thread runs.
inline constexpr std::string_view threadSuffix = "_线程";

// Names the window's parameter may not take; ttkModule too while the
// program imports it.
inline constexpr std::array<std::string_view, 5> parameterTaken = {selfParameter, tkModule, timeModule,
                                                                   threadingModule, messageboxModule};
// Methods and attributes of the class itself.
inline constexpr std::array<std::string_view, 3> classMembers = {constructor, messageBoxMethod, clickFlag};
// Attributes every Python object has and an assignment cannot replace:
// "self.__class__ = tk.Label(...)" stops the program.
inline constexpr std::array<std::string_view, 3> objectAttributes = {"__class__", "__dict__", "__weakref__"};

}  // namespace programNames
