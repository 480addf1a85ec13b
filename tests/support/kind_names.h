/*
 * Maps an optional component kind to a fixed ASCII title, with an empty optional standing for the
 * window.
 */
#pragma once

#include "host/host_types.h"

#include <optional>
#include <string>

// ASCII names of the kinds for parameterised test names.
inline std::string kindTitle(std::optional<ComponentKind> kind)
{
    if (!kind)
        return "Window";
    switch (*kind) {
    case ComponentKind::Label:
        return "Label";
    case ComponentKind::EditBox:
        return "EditBox";
    case ComponentKind::Button:
        return "Button";
    case ComponentKind::RadioButton:
        return "RadioButton";
    case ComponentKind::CheckBox:
        // CheckBox, and any value not listed here, leaves the switch for the final return, so
        // every path gives a title.
        break;
    }
    return "CheckBox";
}
