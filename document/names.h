#pragma once

#include "document/design_document.h"

#include <optional>
#include <string>
#include <string_view>

// What the generated program makes of names: each becomes an attribute, a
// method prefix or the class's window parameter.

// Whether the generated program can use the text as a name: a Python
// identifier that is not a keyword.
bool isUsableName(std::string_view name);

// Whether the text holds a control character or a line break (C0, DEL, C1,
// U+2028, U+2029), which would split a generated line and let the rest of
// the name become statements. Such a name is never stored.
bool hasControlCharacter(std::string_view name);

// The first name of the design, the window's first and then the components
// in creation order (deleted ones passed over), that the program cannot
// use; none when every name is usable. The window cannot be called self,
// the constructor's own first parameter.
std::optional<std::string> firstUnusableName(const DesignDocument& document);

inline constexpr std::string_view unusableNameHint = " 注意：类名不是有效的 Python 标识符,生成的代码将无法运行";
