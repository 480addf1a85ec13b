#pragma once

// Designs built as the tool builds them: through the document's mutators.

#include "document/design_document.h"

#include <cstdint>
#include <utility>

// Adds a fresh component of the kind and gives it whatever edit changes.
template <typename Edit>
std::int32_t addEdited(DesignDocument& document, ComponentKind kind, Edit&& edit)
{
    const std::int32_t number = document.addComponent(kind);
    ComponentRecord record = *document.component(number);
    std::forward<Edit>(edit)(record);
    document.setComponent(std::move(record));
    return number;
}

template <typename Edit>
void editWindow(DesignDocument& document, Edit&& edit)
{
    WindowRecord window = document.window();
    std::forward<Edit>(edit)(window);
    document.setWindow(std::move(window));
}
