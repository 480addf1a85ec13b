#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the generated program makes of names: each becomes an attribute, a
// method prefix or the class's window parameter (program_names.h lists what
// the program adds to them and what it defines of its own).

// Whether the generated program can use the text as a name: Python's own
// rule, an identifier (the first character XID_Start or "_", the others
// XID_Continue) that is not a keyword, in well-formed UTF-8. Soft keywords
// (match, case, _) are names. Characters newer than the oldest Python the
// program may meet are not taken (see names.cpp).
bool isUsableName(std::string_view name);

// The form Python compares names in, NFKC: 按钮１ with a full-width digit is
// the attribute 按钮1. The text as it is when it is not UTF-8.
std::string pythonNameForm(std::string_view name);

// Whether the text holds a control character or a line break (C0, DEL, C1,
// U+2028, U+2029), which would split a generated line and let the rest of
// the name become statements. Such a name is never stored.
bool hasControlCharacter(std::string_view name);

enum class NameProblemKind {
    Unusable,     // not an identifier, or a keyword
    SameName,     // another component or the window has the name
    ProgramName,  // the program uses the name for something else
};

// A name of the design the program cannot use as it stands.
struct NameProblem {
    NameProblemKind kind = NameProblemKind::Unusable;
    // The entry whose 类名 is at fault, 0 for the window, and that 类名.
    std::int32_t entry = 0;
    std::string name;
    // What the name meets, as the program spells it: the other entry's
    // 类名, or the program's own name (按钮1_标题, 信息框, tk). Empty for an
    // unusable name.
    std::string other;

    friend bool operator==(const NameProblem&, const NameProblem&) = default;
};

// The first problem among the names of the window and the shown components
// (deleted ones are not in the program), going through the window and then
// the components in creation order: the first entry whose name is unusable
// or meets a name the program or an entry before it defines. Names are
// compared as Python compares them.
std::optional<NameProblem> firstNameProblem(const DesignDocument& document);

// The problem of one entry's names (the window is entry 0) against the
// program and every other shown entry; none for a deleted or unknown entry.
// The entry at fault may be the other one: a component called 按钮1_标题
// is, once 按钮1 is named.
std::optional<NameProblem> entryNameProblem(const DesignDocument& document, std::int32_t entry);

// What the status bar says of names. The collisions name the 类名, cut
// after nameShownCharacters characters.
inline constexpr std::string_view unusableNameHint = " 注意：类名不是有效的 Python 标识符,生成的代码将无法运行";
inline constexpr std::string_view controlCharacterNameHint = " 注意：类名不能含有换行符或控制字符,已保留原来的类名";
inline constexpr std::string_view nameHintHead = " 注意：类名 ";
inline constexpr std::string_view sameNameHintTail = " 与其他组件或窗口重名,生成的代码将无法正常运行";
inline constexpr std::string_view programNameHintTail = " 与生成的代码所用的名称冲突,生成的代码将无法正常运行";
inline constexpr std::size_t nameShownCharacters = 40;

// The status text of a problem: unusableNameHint for an unusable name,
// " 注意：类名 按钮1 与其他组件或窗口重名,生成的代码将无法正常运行" for a
// collision.
std::string nameProblemHint(const NameProblem& problem);
