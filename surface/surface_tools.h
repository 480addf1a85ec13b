#pragma once

#include "host/input_reports.h"
#include "surface/drag_state.h"
#include "surface/tool_context.h"

#include <span>

// What the current tool of the toolbox does with the pointer and the keys on
// the design page. The tool that takes a press takes everything up to its
// release. A tool is activated when the toolbox chooses it and deactivated
// when it chooses another or the design is replaced.
class SurfaceTool {
public:
    virtual ~SurfaceTool() = default;
    virtual void activate() {}
    virtual void deactivate() {}
    virtual void press(const PointerReport& report) = 0;
    virtual void move(const PointerReport& report) = 0;
    virtual void held() = 0;
    virtual void release(const PointerReport& report) = 0;
    virtual void key(const KeyReport& report) = 0;
};

// Tool 0: presses select, drags move and resize components and the design
// window or draw a rubber band, hovering shows what a press would drag, and
// keys delete.
class PointerTool final : public SurfaceTool {
public:
    explicit PointerTool(ToolContext& context) : context_(context) {}

    void deactivate() override;
    void press(const PointerReport& report) override;
    void move(const PointerReport& report) override;
    void held() override;
    void release(const PointerReport& report) override;
    void key(const KeyReport& report) override;

    const DragState& drag() const { return drag_; }

    // How far the pointer goes before a press on a free spot draws a band.
    static constexpr int bandThreshold = 4;

private:
    void pressComponent(const PointerReport& report, const ComponentRecord& record);
    void dragTo(Point pointer);
    void moveComponents(int dx, int dy);
    void resizeComponent(int dx, int dy);
    void stretchBand(Point pointer);
    void finishBand(const PointerReport& report);
    void dropInto(const DragState& finished, const PointerReport& report, std::span<const std::int32_t> numbers);
    void hover(const PointerHit& hit);
    void setPointerShape(PointerShape shape);

    ToolContext& context_;
    DragState drag_;
    PointerHit pressed_;
    Modifiers pressModifiers_;
    // The press went to a component of a larger selection, which then stays
    // selected for a drag; a press released without one selects it alone.
    bool pressedInSelection_ = false;
    PointerShape shape_ = PointerShape::Arrow;
};

// Tools 1 and up: a press on a free spot of the design window places a
// widget of the kind there; anything else is the pointer tool's.
class PlacingTool final : public SurfaceTool {
public:
    PlacingTool(ToolContext& context, PointerTool& pointer) : context_(context), pointer_(pointer) {}

    void setKind(ComponentKind kind) { kind_ = kind; }

    void press(const PointerReport& report) override;
    void move(const PointerReport& report) override { pointer_.move(report); }
    void held() override { pointer_.held(); }
    void release(const PointerReport& report) override;
    void key(const KeyReport& report) override { pointer_.key(report); }

private:
    ToolContext& context_;
    PointerTool& pointer_;
    ComponentKind kind_ = ComponentKind::Label;
    bool passedOn_ = false;  // the press went to the pointer tool
};
