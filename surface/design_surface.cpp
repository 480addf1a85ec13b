#include "surface/design_surface.h"

#include "document/vocabulary.h"
#include "properties/property_sheet.h"

#include <string>

DesignSurface::DesignSurface(DesignDocument& document, DesignHost& host) : page_{document, host, {}} {}

void DesignSurface::showSelectedEntry()
{
    ::showSelectedEntry(page_);
}

ShowSelectedEntry DesignSurface::refresh()
{
    return [this] { showSelectedEntry(); };
}

// A press elsewhere takes the border off the bordered label; the selection
// keeps naming it, and the next label shown or pressed takes over.
void DesignSurface::unborderSelection()
{
    const Selection& selection = page_.document.selection;
    if (selection.active == 1 && selection.control)
        page_.host.setLabelBorder(selection.control, LabelBorder::None);
}

void DesignSurface::placeWidget(int x, int y)
{
    DesignHost& host = page_.host;
    DesignDocument& document = page_.document;
    unborderSelection();
    const int tool = host.currentTool();
    if (const std::optional<ComponentKind> kind = kindFromToolIndex(tool)) {
        const ControlRef control = createComponent(document, host, *kind);
        if (!control)
            return;
        const Rect size = host.bounds(control);
        host.move(control, {x, y, size.width, size.height});
        host.setVisible(control, true);
        host.setEnabled(control, true);
        if (*kind == ComponentKind::Label) {
            host.setLabelBorder(control, LabelBorder::SingleLine);
            document.selection = {1, control};
        }
        if (*kind == ComponentKind::RadioButton || *kind == ComponentKind::CheckBox)
            host.setWhiteBackground(control, true);
        host.focus(control);
        host.setCurrentTool(0);
        listNewestEntry(document, host, refresh());
    } else if (tool == 0) {
        host.setCurrentIndex(0);
        showSelectedEntry();
        host.focusShapeBox();
    }
}

void DesignSurface::selectWindowEntry()
{
    page_.host.setCurrentIndex(0);
    unborderSelection();
    showSelectedEntry();
    page_.host.focusShapeBox();
}

void DesignSurface::selectControl(ControlRef control)
{
    DesignHost& host = page_.host;
    if (const int index = itemIndexOfNumber(host, numberFromTag(host.tag(control))); index >= 0)
        host.setCurrentIndex(index);
    showSelectedEntry();
}

void DesignSurface::pressWidget(ControlRef control)
{
    unborderSelection();
    selectControl(control);
}

void DesignSurface::pressLabel(ControlRef control)
{
    Selection& selection = page_.document.selection;
    if (selection.active == 1 && !(selection.control == control)) {
        if (selection.control)
            page_.host.setLabelBorder(selection.control, LabelBorder::None);
    } else if (selection.active == 0) {
        page_.host.setLabelBorder(control, LabelBorder::SingleLine);
        selection.active = 1;
    }
    selection.control = control;
    selectControl(control);
    page_.host.focus(control);
}

void DesignSurface::clickCheck(ControlRef control)
{
    unborderSelection();
    // The design shows the modelled mark, not the toolkit's toggle.
    const ComponentRecord* record = recordByNumber(page_.document, numberFromTag(page_.host.tag(control)));
    page_.host.setChecked(control, record && vocabulary::isYes(record->checked));
    selectControl(control);
}

void DesignSurface::clickRadio(ControlRef control)
{
    unborderSelection();
    DesignHost& host = page_.host;
    for (const std::string& tag : tagsOf(page_.document, ComponentKind::RadioButton)) {
        const ControlRef radio = host.findByTag(tag);
        const ComponentRecord* record = recordByNumber(page_.document, numberFromTag(tag));
        if (radio)
            host.setChecked(radio, record && vocabulary::isYes(record->checked));
    }
    selectControl(control);
}

void DesignSurface::deleteByKey(ControlRef control)
{
    DesignHost& host = page_.host;
    const int index = itemIndexOfNumber(host, numberFromTag(host.tag(control)));
    if (index > 0)
        unlistComponent(page_.document, host, host, index, control, refresh());
}

void DesignSurface::deleteLabelByKey(int key, int state)
{
    (void)state;  // pressed, held or released: the first report deletes
    if (key != deviceKey::deleteKey)
        return;
    DesignHost& host = page_.host;
    // Delete then belongs to the text being typed.
    if (host.isEditingText())
        return;
    const int current = host.currentIndex();
    if (current <= 0 || host.itemKind(current) != ComponentKind::Label)
        return;
    const ControlRef label = host.findByTag(std::to_string(host.itemValue(current)));
    if (!label || host.kindOf(label) != ComponentKind::Label)
        return;
    unlistComponent(page_.document, host, host, current, label, refresh());
    page_.document.selection.active = 0;
}

void DesignSurface::hoverCheck()
{
    if (drag_.dragging)
        return;
    DesignHost& host = page_.host;
    const ControlRef control = host.controlAtPointer();
    if (!control) {
        // Off the controls the design window shows the arrow: the shape
        // covers the whole window and must not go on showing the band the
        // pointer left.
        if (host.pointerShape() != PointerShape::Arrow)
            host.setPointerShape(PointerShape::Arrow);
        return;
    }
    if (!page_.sheet.dragTargets.contains(control))
        return;
    const Rect r = host.screenRect(control);
    const Point p = host.pointerPosition();
    host.setPointerShape(pointerShapeFor(bandsAt({r.width, r.height}, {p.x - r.left, p.y - r.top})));
}

void DesignSurface::dragPass()
{
    if (!drag_.dragging)
        return;
    DesignHost& host = page_.host;
    const Point p = host.pointerPosition();
    const Rect next = draggedBounds(drag_.edges, drag_.start, drag_.last, p.x - drag_.startPointer.x,
                                    p.y - drag_.startPointer.y);
    drag_.last = next;
    host.move(drag_.hotControl, next);
    showSelectedEntry();
}

void DesignSurface::buttonChanged(int button, int state)
{
    if (button == deviceKey::leftButton && state == deviceState::held) {
        dragPass();
        return;
    }
    if (!drag_.dragging && button == deviceKey::leftButton && state == deviceState::pressed) {
        DesignHost& host = page_.host;
        const ControlRef control = host.controlAtPointer();
        if (control && page_.sheet.dragTargets.contains(control)) {
            const Rect screen = host.screenRect(control);
            const Point p = host.pointerPosition();
            drag_.hotControl = control;
            drag_.start = host.bounds(control);
            drag_.last = drag_.start;
            drag_.startPointer = p;
            drag_.edges = dragEdgesFor(bandsAt({screen.width, screen.height}, {p.x - screen.left, p.y - screen.top}));
            drag_.dragging = true;
            dragPass();
        }
    }
    if (button == deviceKey::leftButton && state == deviceState::released)
        drag_ = {};
}

void DesignSurface::keyChanged(int key, int state)
{
    deleteLabelByKey(key, state);
}

void DesignSurface::pointerMoved()
{
    if (drag_.dragging)
        dragPass();
    else
        hoverCheck();
}

void DesignSurface::designWindowPressed(Point client)
{
    placeWidget(client.x, client.y);
}

void DesignSurface::shapeBoxPressed()
{
    selectWindowEntry();
}

void DesignSurface::controlActivated(ControlRef control)
{
    const std::optional<ComponentKind> kind = page_.host.kindOf(control);
    if (!kind)
        return;
    switch (*kind) {
    case ComponentKind::Label:
        pressLabel(control);
        break;
    case ComponentKind::EditBox:
    case ComponentKind::Button:
        pressWidget(control);
        break;
    case ComponentKind::RadioButton:
        clickRadio(control);
        break;
    case ComponentKind::CheckBox:
        clickCheck(control);
        break;
    }
}

void DesignSurface::controlFocusChanged(ControlRef control, bool focused)
{
    page_.host.setWhiteBackground(control, focused);
}

void DesignSurface::controlKeyPressed(ControlRef control)
{
    // A label has no key handler: keys on a focused label do nothing.
    if (page_.host.kindOf(control) != ComponentKind::Label)
        deleteByKey(control);
}

void DesignSurface::designWindowResized()
{
    showSelectedEntry();
}
