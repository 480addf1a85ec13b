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

    // A change of this many controls or more is drawn once, at its end.
    static constexpr std::size_t manyControls = 32;

    // The record of a component that is shown; null for any other number.
    const ComponentRecord* live(std::int32_t number) const
    {
        const ComponentRecord* record = document.component(number);
        return record && !record->deleted ? record : nullptr;
    }
};

// A change of many controls at once, drawn once when it ends; a change of
// a few is drawn control by control, which repaints less.
class BulkChange {
public:
    BulkChange(DesignControls& controls, std::size_t changed)
        : controls_(controls), bulk_(changed >= ToolContext::manyControls)
    {
        if (bulk_)
            controls_.beginBulk();
    }
    ~BulkChange()
    {
        if (bulk_)
            controls_.endBulk();
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    DesignControls& controls_;
    bool bulk_;
};
