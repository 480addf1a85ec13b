#include "surface/surface_tools.h"

#include "surface/design_surface.h"

#include <algorithm>
#include <cstdint>

using Place = PointerHit::Place;

// --- the pointer tool ------------------------------------------------------------------

void PointerTool::press(const PointerReport& report)
{
    pressed_ = report.hit;
    drag_ = {};
    switch (report.hit.place) {
    case Place::Control:
        if (const ComponentRecord* record = surface_.liveComponent(report.hit.number)) {
            // Inside the widget a press moves it; on its border bands it drags
            // the edges there.
            const Rect r = record->bounds;
            drag_.what = DragState::What::Component;
            drag_.number = record->number;
            drag_.start = r;
            drag_.last = r;
            drag_.edges = dragEdgesFor(bandsAt({r.width, r.height}, report.hit.local));
            drag_.startPointer = report.screen;
            drag_.lastPointer = report.screen;
            surface_.pressControl(record->number);
        }
        break;
    case Place::DesignClient:
    case Place::ShapeBox:
        surface_.selectWindowEntry();
        break;
    case Place::WindowFrame:
        if (report.hit.rightEdge || report.hit.bottomEdge) {
            drag_.what = DragState::What::Window;
            drag_.startClient = surface_.document().window().clientSize;
            drag_.rightEdge = report.hit.rightEdge;
            drag_.bottomEdge = report.hit.bottomEdge;
            drag_.startPointer = report.screen;
            drag_.lastPointer = report.screen;
        }
        break;
    case Place::Elsewhere:
        break;
    }
}

void PointerTool::move(const PointerReport& report)
{
    if (drag_.what == DragState::What::Nothing)
        hover(report.hit);
    else
        dragTo(report.screen);
}

void PointerTool::held()
{
    dragTo(drag_.lastPointer);
}

void PointerTool::release(const PointerReport& report)
{
    drag_ = {};
    // A button, radio button or check box is chosen by its click: pressed and
    // released on it.
    if (pressed_.place == Place::Control && report.hit.place == Place::Control &&
        pressed_.number == report.hit.number)
        surface_.clickControl(report.hit.number);
    pressed_ = {};
}

void PointerTool::dragTo(Point pointer)
{
    drag_.lastPointer = pointer;
    const int dx = pointer.x - drag_.startPointer.x;
    const int dy = pointer.y - drag_.startPointer.y;
    DesignDocument& document = surface_.document();
    if (drag_.what == DragState::What::Component) {
        const ComponentRecord* held = surface_.liveComponent(drag_.number);
        if (!held)
            return;
        drag_.last = draggedBounds(drag_.edges, drag_.start, drag_.last, dx, dy);
        ComponentRecord record = *held;
        record.bounds = drag_.last;
        document.setComponent(std::move(record));
    } else if (drag_.what == DragState::What::Window) {
        WindowRecord window = document.window();
        const auto sum = [](int a, int b) { return clampedCoordinate(std::int64_t{a} + b); };
        window.clientSize = {drag_.rightEdge ? sum(drag_.startClient.width, dx) : drag_.startClient.width,
                             drag_.bottomEdge ? sum(drag_.startClient.height, dy) : drag_.startClient.height};
        document.setWindow(std::move(window));
    }
}

void PointerTool::hover(const PointerHit& hit)
{
    const ComponentRecord* record = hit.place == Place::Control ? surface_.liveComponent(hit.number) : nullptr;
    if (!record) {
        // Off the controls the design window shows the arrow.
        surface_.setPointerShape(PointerShape::Arrow);
        return;
    }
    surface_.setPointerShape(pointerShapeFor(bandsAt({record->bounds.width, record->bounds.height}, hit.local)));
}

// --- the placing tools ----------------------------------------------------------------------

void PlacingTool::press(const PointerReport& report)
{
    passedOn_ = report.hit.place != Place::DesignClient;
    if (passedOn_)
        pointer_.press(report);
    else
        surface_.placeWidget(kind_, report.hit.local);
}

void PlacingTool::release(const PointerReport& report)
{
    if (passedOn_)
        pointer_.release(report);
    passedOn_ = false;
}
