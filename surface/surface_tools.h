#pragma once

#include "host/host_types.h"
#include "host/input_reports.h"
#include "surface/drag_state.h"

class DesignSurface;

// What the current tool of the toolbox does with the pointer and the keys on
// the design page. The tool that takes a press takes everything up to its
// release.
class SurfaceTool {
public:
    virtual ~SurfaceTool() = default;
    virtual void press(const PointerReport& report) = 0;
    virtual void move(const PointerReport& report) = 0;
    virtual void held() = 0;
    virtual void release(const PointerReport& report) = 0;
};

// Tool 0: presses select, drags move and resize components and the design
// window, hovering shows what a press would drag.
class PointerTool final : public SurfaceTool {
public:
    explicit PointerTool(DesignSurface& surface) : surface_(surface) {}

    void press(const PointerReport& report) override;
    void move(const PointerReport& report) override;
    void held() override;
    void release(const PointerReport& report) override;

    const DragState& drag() const { return drag_; }

private:
    void dragTo(Point pointer);
    void hover(const PointerHit& hit);

    DesignSurface& surface_;
    DragState drag_;
    PointerHit pressed_;
};

// Tools 1 to 5: a press on a free spot of the design window places a widget
// of the kind there; anything else is the pointer tool's.
class PlacingTool final : public SurfaceTool {
public:
    PlacingTool(DesignSurface& surface, PointerTool& pointer) : surface_(surface), pointer_(pointer) {}

    void setKind(ComponentKind kind) { kind_ = kind; }

    void press(const PointerReport& report) override;
    void move(const PointerReport& report) override { pointer_.move(report); }
    void held() override { pointer_.held(); }
    void release(const PointerReport& report) override;

private:
    DesignSurface& surface_;
    PointerTool& pointer_;
    ComponentKind kind_ = ComponentKind::Label;
    bool passedOn_ = false;  // the press went to the pointer tool
};
