#include "surface/surface_tools.h"

#include "document/component_kind.h"
#include "document/component_tree.h"
#include "surface/design_actions.h"
#include "surface/grid_snap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using Place = PointerHit::Place;

namespace {

bool intersects(Rect a, Rect b)
{
    return std::int64_t{a.left} < std::int64_t{b.left} + b.width && std::int64_t{b.left} < std::int64_t{a.left} + a.width &&
           std::int64_t{a.top} < std::int64_t{b.top} + b.height && std::int64_t{b.top} < std::int64_t{a.top} + a.height;
}

Rect spanned(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

}  // namespace

// --- the pointer tool ------------------------------------------------------------------

void PointerTool::deactivate()
{
    if (drag_.bandShown)
        context_.controls.showRubberBand(std::nullopt);
    drag_ = {};
    pressed_ = {};
}

void PointerTool::press(const PointerReport& report)
{
    pressed_ = report.hit;
    pressModifiers_ = report.modifiers;
    pressedInSelection_ = false;
    drag_ = {};
    drag_.startPointer = report.screen;
    drag_.lastPointer = report.screen;
    const bool adding = report.modifiers.ctrl || report.modifiers.shift;
    switch (report.hit.place) {
    case Place::Control:
        if (const ComponentRecord* record = context_.live(report.hit.number))
            pressComponent(report, *record);
        break;
    case Place::DesignClient:
        // The press alone shows the window's rows; a drag from here draws a
        // band that selects what it touches, added to the selection with
        // Ctrl or Shift.
        if (!adding)
            selectWindow(context_);
        drag_.what = DragState::What::Band;
        drag_.bandStart = report.hit.local;
        break;
    case Place::ShapeBox:
        selectWindow(context_);
        break;
    case Place::WindowFrame:
        if (report.hit.rightEdge || report.hit.bottomEdge) {
            drag_.what = DragState::What::Window;
            drag_.startClient = context_.document.window().clientSize;
            drag_.rightEdge = report.hit.rightEdge;
            drag_.bottomEdge = report.hit.bottomEdge;
        }
        break;
    case Place::Elsewhere:
        break;
    }
}

void PointerTool::pressComponent(const PointerReport& report, const ComponentRecord& record)
{
    SelectionModel& selection = context_.selection;
    const std::int32_t number = record.number;
    if (report.modifiers.ctrl || report.modifiers.shift) {
        // Ctrl takes a selected component out and puts another in; Shift
        // only puts in. Neither drags.
        if (report.modifiers.ctrl)
            selection.toggle(number);
        else
            selection.add(number);
        if (selection.view().borderedLabel == number && !selection.isSelected(number))
            selection.setBorderedLabel(0);
        return;
    }
    // Inside the widget a press moves it, with the rest of the selection it
    // belongs to; on its border bands it drags the edges there, of this one
    // widget alone.
    const Rect r = record.bounds;
    drag_.what = DragState::What::Components;
    drag_.number = number;
    drag_.start = r;
    drag_.last = r;
    drag_.edges = dragEdgesFor(bandsAt({r.width, r.height}, report.hit.local));
    const Rect shown = absoluteBounds(context_.document, record);
    drag_.pressClient = {shown.left + report.hit.local.x, shown.top + report.hit.local.y};
    if (drag_.edges.move && selection.isSelected(number) && selection.selection().size() > 1) {
        pressedInSelection_ = true;
        selection.makeCurrent(number);
        // What lies in a selected container moves with it.
        const std::vector<std::int32_t> selected = selectedComponents(context_);
        for (std::int32_t outer : outermost(context_.document, selected))
            drag_.moved.push_back({outer, context_.document.component(outer)->bounds});
        return;
    }
    ::pressComponent(context_, number);
    if (drag_.edges.move)
        drag_.moved.push_back({number, r});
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
    const DragState finished = std::move(drag_);
    drag_ = {};
    if (finished.what == DragState::What::Band && finished.bandShown) {
        drag_ = finished;
        finishBand(report);
        drag_ = {};
    }
    if (finished.changed) {
        if (finished.what == DragState::What::Window) {
            context_.history.nameStep("调整窗口大小");
        } else if (finished.edges.move) {
            std::vector<std::int32_t> numbers;
            for (const DragState::Moved& moved : finished.moved)
                numbers.push_back(moved.number);
            dropInto(finished, report, numbers);
            context_.history.nameStep("移动 " + componentsText(context_.document, numbers));
        } else {
            const std::int32_t numbers[] = {finished.number};
            context_.history.nameStep("调整大小 " + componentsText(context_.document, numbers));
        }
    }
    // A button, radio button or check box is chosen by its click: pressed and
    // released on it. A press with Ctrl or Shift has done its choosing.
    const bool clicked = pressed_.place == Place::Control && report.hit.place == Place::Control &&
                         pressed_.number == report.hit.number && !pressModifiers_.ctrl && !pressModifiers_.shift;
    if (clicked) {
        // A member of a larger selection pressed and let go without a drag
        // is chosen alone.
        if (pressedInSelection_ && !finished.changed)
            selectAlone(context_, report.hit.number);
        else if (!pressedInSelection_)
            clickComponent(context_, report.hit.number);
    }
    pressed_ = {};
    pressedInSelection_ = false;
}

void PointerTool::dropInto(const DragState& finished, const PointerReport& report,
                           std::span<const std::int32_t> numbers)
{
    // Released over a container, the moved components go into it; over the
    // bare window, out of any.
    const Point client{finished.pressClient.x + (report.screen.x - finished.startPointer.x),
                       finished.pressClient.y + (report.screen.y - finished.startPointer.y)};
    moveInto(context_, numbers, containerAt(context_.document, client, numbers));
}

void PointerTool::key(const KeyReport& report)
{
    // The Delete key deletes the current label wherever the focus is, or
    // every selected component when there are several, except in a text
    // being edited, where it deletes a character, and in a chord with Ctrl or
    // Alt, which is the shortcuts'.
    if (report.isDelete && !report.editingText && !report.modifierOrChord) {
        const std::vector<std::int32_t> selected = selectedComponents(context_);
        const ComponentRecord* current = context_.live(context_.selection.current());
        if (selected.size() > 1)
            deleteComponents(context_, selected);
        else if (current && traitsOf(current->kind).deletedBy == DeletedBy::DeleteKeyWhileCurrent)
            deleteComponents(context_, {&current->number, 1});
    }
    // Any other key on a focused widget of a kind that takes keys deletes it;
    // modifiers and chords with Ctrl or Alt are left to the shortcuts.
    if (report.state != KeyState::Released && !report.modifierOrChord) {
        const ComponentRecord* record = context_.live(report.focusedControl);
        if (record && traitsOf(record->kind).deletedBy == DeletedBy::AnyKeyWhileFocused)
            deleteComponents(context_, {&record->number, 1});
    }
}

void PointerTool::dragTo(Point pointer)
{
    drag_.lastPointer = pointer;
    const int dx = pointer.x - drag_.startPointer.x;
    const int dy = pointer.y - drag_.startPointer.y;
    switch (drag_.what) {
    case DragState::What::Components:
        if (drag_.edges.move)
            moveComponents(dx, dy);
        else
            resizeComponent(dx, dy);
        break;
    case DragState::What::Window: {
        WindowRecord window = context_.document.window();
        const auto sum = [](int a, int b) { return clampedCoordinate(std::int64_t{a} + b); };
        window.clientSize = {drag_.rightEdge ? sum(drag_.startClient.width, dx) : drag_.startClient.width,
                             drag_.bottomEdge ? sum(drag_.startClient.height, dy) : drag_.startClient.height};
        if (!(window == context_.document.window()))
            drag_.changed = true;
        context_.document.setWindow(std::move(window));
        break;
    }
    case DragState::What::Band:
        stretchBand(pointer);
        break;
    case DragState::What::Nothing:
        break;
    }
}

void PointerTool::moveComponents(int dx, int dy)
{
    // With the grid the pressed component's corner lands on it, and the
    // others keep their places beside it.
    if (context_.grid.snap) {
        const Point offset = snappedMoveOffset(drag_.start, dx, dy, context_.grid.spacing);
        dx = offset.x;
        dy = offset.y;
    }
    const BulkChange bulk(context_.controls, drag_.moved.size());
    for (const DragState::Moved& moved : drag_.moved) {
        const ComponentRecord* held = context_.live(moved.number);
        if (!held)
            continue;
        ComponentRecord record = *held;
        record.bounds = draggedBounds(drag_.edges, moved.start, record.bounds, dx, dy);
        if (record.bounds != held->bounds)
            drag_.changed = true;
        context_.document.setComponent(std::move(record));
    }
}

void PointerTool::resizeComponent(int dx, int dy)
{
    const ComponentRecord* held = context_.live(drag_.number);
    if (!held)
        return;
    drag_.last = context_.grid.snap
                     ? snappedDraggedBounds(drag_.edges, drag_.start, drag_.last, dx, dy, context_.grid.spacing)
                     : draggedBounds(drag_.edges, drag_.start, drag_.last, dx, dy);
    ComponentRecord record = *held;
    record.bounds = drag_.last;
    if (record.bounds != held->bounds)
        drag_.changed = true;
    context_.document.setComponent(std::move(record));
}

void PointerTool::stretchBand(Point pointer)
{
    const Point end{drag_.bandStart.x + (pointer.x - drag_.startPointer.x),
                    drag_.bandStart.y + (pointer.y - drag_.startPointer.y)};
    if (!drag_.bandShown && std::abs(end.x - drag_.bandStart.x) < bandThreshold &&
        std::abs(end.y - drag_.bandStart.y) < bandThreshold)
        return;
    drag_.bandShown = true;
    context_.controls.showRubberBand(spanned(drag_.bandStart, end));
}

void PointerTool::finishBand(const PointerReport& report)
{
    const Point end{drag_.bandStart.x + (report.screen.x - drag_.startPointer.x),
                    drag_.bandStart.y + (report.screen.y - drag_.startPointer.y)};
    const Rect band = spanned(drag_.bandStart, end);
    context_.controls.showRubberBand(std::nullopt);
    Selection touched = pressModifiers_.ctrl || pressModifiers_.shift ? context_.selection.selection() : Selection{};
    for (const ComponentRecord& record : context_.document.components())
        if (!record.deleted && intersects(band, absoluteBounds(context_.document, record)) &&
            !touched.contains(record.number)) {
            touched.numbers.push_back(record.number);
            touched.current = record.number;
        }
    if (touched.empty())
        return;
    if (touched.size() == 1) {
        selectAlone(context_, touched.current);
        return;
    }
    context_.selection.select(std::move(touched));
}

void PointerTool::hover(const PointerHit& hit)
{
    const ComponentRecord* record = hit.place == Place::Control ? context_.live(hit.number) : nullptr;
    if (!record) {
        // Off the controls the design window shows the arrow.
        setPointerShape(PointerShape::Arrow);
        return;
    }
    setPointerShape(pointerShapeFor(bandsAt({record->bounds.width, record->bounds.height}, hit.local)));
}

void PointerTool::setPointerShape(PointerShape shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    context_.pointer.setPointerShape(shape);
}

// --- the placing tools ----------------------------------------------------------------------

void PlacingTool::press(const PointerReport& report)
{
    // A free spot of a container is its own: what is placed there goes in.
    const ComponentRecord* pressed = report.hit.place == Place::Control ? context_.live(report.hit.number) : nullptr;
    const std::int32_t container = pressed && isContainerKind(pressed->kind) ? pressed->number : 0;
    passedOn_ = report.hit.place != Place::DesignClient && container == 0;
    if (passedOn_)
        pointer_.press(report);
    else
        placeComponent(context_, kind_,
                       context_.grid.snap ? snappedPoint(report.hit.local, context_.grid.spacing) : report.hit.local,
                       container);
}

void PlacingTool::release(const PointerReport& report)
{
    if (passedOn_)
        pointer_.release(report);
    passedOn_ = false;
}
