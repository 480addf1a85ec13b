#pragma once

#include "document/design_document.h"

#include <string>
#include <string_view>
#include <vector>

// The user's module beside the generated one: a subclass of the generated
// class with a method for every handler the design has, written once and
// then the user's own; and what an existing user module lacks or keeps.

// The module importing the generated class from the module of that name
// (the generated program's file name without ".py"), with one method per
// handler method of the design, each a copy of the generated one, and a
// main block that starts the subclass as the generated program starts its
// class.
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
    // Why the module could not be read, empty when it could.
    std::string problem;
};

// What the user's module (its text) lacks and keeps against the design.
UserModuleReport compareUserModule(const DesignDocument& document, std::string_view userModule);
