#pragma once

#include "document/design_history.h"
#include "host/design_host.h"
#include "surface/control_projection.h"
#include "surface/grid_settings.h"
#include "surface/selection_model.h"

// Everything a tool of the design page works with: the design and its
// history, the selection, the controls that show them, the pointer and the
// toolbox. Tools change the design and the selection; the page redraws
// what shows them once the input is handled.
struct ToolContext {
    DesignDocument& document;
    DesignHistory& history;
    SelectionModel& selection;
    const ControlProjection& projection;
    DesignControls& controls;
    PointerRole& pointer;
    ToolboxRole& toolbox;
    const GridSettings& grid;
    // The toolbox's current tool: 0 the pointer, else a kind's tool.
    int& tool;

    // The record of a component that is shown; null for any other number.
    const ComponentRecord* live(std::int32_t number) const
    {
        const ComponentRecord* record = document.component(number);
        return record && !record->deleted ? record : nullptr;
    }
};
