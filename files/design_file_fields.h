#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <optional>
#include <string>

// The fields of one object of a design file as read, before the design is
// changed by them. An absent field stays empty; every present field has been
// checked for its type and range, and its text is kept exactly.

struct WindowFields {
    std::optional<std::string> name;
    std::optional<std::string> caption;
    std::optional<std::int32_t> outerWidth;
    std::optional<std::int32_t> outerHeight;
    std::optional<std::int32_t> left;
    std::optional<std::int32_t> top;
    std::optional<std::string> resizable;
    std::optional<EventFlags> events;
};

struct ComponentFields {
    ComponentKind kind = ComponentKind::Label;  // always present: a component without one is an error
    std::optional<std::string> name;
    std::optional<bool> deleted;  // also what an older file's "visible" said, turned round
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

// Changes the design as the fields say, through its mutators alone: the
// window keeps what a field leaves out; a component is added as a fresh one
// of its kind (the next number and default name) and then given the fields.
void applyWindowFields(WindowFields&& fields, DesignDocument& document);
void addComponentFields(ComponentFields&& fields, DesignDocument& document);
