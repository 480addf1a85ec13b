#pragma once

#include "document/design_document.h"

#include <string>
#include <string_view>
#include <vector>

// The user's module beside the generated one: a subclass of the generated
// class with a method for every handler the design has, written once and
// then the user's own; and what an existing user module lacks or keeps.

// The subclass the user's module defines. The generated module's names are
// attributes of its class, and the user's module holds at module level only
// the imports, this class and the main block's root and app, so no name of
// the design can meet it; a Chinese name like the program's own (信息框,
// 点击记录) tells the user it is theirs to fill.
inline constexpr std::string_view userClassName = "用户程序";

// The module importing the generated class from the module of that name
// (the generated program's file name without ".py"), with one method per
// handler method of the design, each a copy of the generated one, and a
// main block that starts the subclass as the generated program starts its
// class. A module name Python can import as it stands is imported by name
// (Python puts the script's folder first on sys.path); any other is loaded
// from the file beside the user's module, so every file name works.
std::string generateUserModule(const DesignDocument& document, std::string_view generatedModule);

// A handler method of the design as the generated program writes it.
struct HandlerMethod {
    std::string name;
    std::string text;  // its def line and body, ready to paste into the class
};

struct UserModuleReport {
    // Handler methods of the design the user's module does not define.
    std::vector<HandlerMethod> missing;
    // Methods the user's module defines that are named like a handler of one
    // of the design's entries but that the design no longer calls.
    std::vector<std::string> noLongerCalled;
    // Why the module could not be read, empty when it could; the lists are
    // then empty.
    std::string problem;
};

// The problem of a module in which no class subclasses the generated one.
inline constexpr std::string_view noSubclassProblem =
    "用户模块里找不到生成的类 Quillform 的子类(形如 class 用户程序(Quillform): 的一行),无法列出它缺少的方法";

// What the user's module (its text) lacks and keeps against the design.
// The module is read line by line, as Python would split it into
// statements, without parsing it: a syntax error, tabs, any line ends or a
// byte order mark leave the methods of the subclass readable. Its methods
// are the "def" lines one level inside a class whose bases name Quillform;
// names are compared as Python compares them (NFKC).
UserModuleReport compareUserModule(const DesignDocument& document, std::string_view userModule);
