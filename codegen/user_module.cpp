#include "codegen/user_module.h"

std::string generateUserModule(const DesignDocument&, std::string_view)
{
    return {};
}

UserModuleReport compareUserModule(const DesignDocument&, std::string_view)
{
    return {};
}
