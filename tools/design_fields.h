#pragma once

#include "document/component_kind.h"
#include "document/design_document.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The fields of the design JSON as read, before anything is built from
// them. An absent field stays empty; every present field has been checked
// for its type and range, and its text is kept exactly, every character.

struct WindowFields {
    std::optional<std::string> name;
    std::optional<std::string> caption;
    std::optional<std::int32_t> outerWidth;
    std::optional<std::int32_t> outerHeight;
    std::optional<std::string> resizable;
    std::optional<EventFlags> events;
};

struct ComponentFields {
    ComponentKind kind = ComponentKind::Label;  // always present: a component without one is an error
    std::optional<std::string> name;
    std::optional<bool> visible;
    std::optional<std::string> caption;
    std::optional<std::int32_t> left;
    std::optional<std::int32_t> top;
    std::optional<std::int32_t> width;
    std::optional<std::int32_t> height;
    std::optional<std::string> fontName;
    std::optional<std::int32_t> fontSize;
    std::optional<std::string> alignment;
    std::optional<std::string> inputMode;
    std::optional<std::string> multiline;
    std::optional<std::string> scrollBars;
    std::optional<std::string> disabled;
    std::optional<std::string> checked;
    std::optional<EventFlags> events;
};

// Where the reader delivers what it has read: the window once its object is
// closed, each component as soon as its object is closed, in array order.
struct DesignFieldSink {
    std::function<void(WindowFields&&)> window;
    std::function<void(ComponentFields&&)> component;
};
