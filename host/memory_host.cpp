#include "host/memory_host.h"

#include <algorithm>

namespace {

bool contains(Rect r, Point p)
{
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

// Which kinds take the focus when clicked, as their widgets do.
bool takesClickFocus(ComponentKind kind)
{
    return kind != ComponentKind::Label;
}

}  // namespace

// --- the user's side ----------------------------------------------------------

PointerHit MemoryHost::hitAt(Point screen) const
{
    const Point local{screen.x - designClientOrigin.x, screen.y - designClientOrigin.y};
    const Rect client{0, 0, windowClient_.width, windowClient_.height};
    if (contains(client, local)) {
        // The newest control lies on top; controls are clipped to the client area.
        for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
            if (control->alive && control->visible && contains(control->bounds, local))
                return {PointerHit::Place::Control, control->tag,
                        {local.x - control->bounds.left, local.y - control->bounds.top}};
        }
        return {PointerHit::Place::DesignClient, 0, local};
    }
    const Rect outer{-designClientOffset.x, -designClientOffset.y, windowClient_.width + designFrame.width,
                     windowClient_.height + designFrame.height};
    if (contains(outer, local)) {
        const Point inWindow{local.x - outer.left, local.y - outer.top};
        return {PointerHit::Place::WindowFrame, 0, inWindow, inWindow.x >= outer.width - designFrameEdgeBand,
                inWindow.y >= outer.height - designFrameEdgeBand};
    }
    if (contains(shapeBoxOnScreen, screen))
        return {PointerHit::Place::ShapeBox, 0, {screen.x - shapeBoxOnScreen.left, screen.y - shapeBoxOnScreen.top}};
    return {};
}

void MemoryHost::pressAt(Point screen, Modifiers modifiers)
{
    // The pointer moves there first, as a hand on a mouse does.
    if (!pointerAt_ || *pointerAt_ != screen)
        moveTo(screen, modifiers);
    const PointerReport report = reportAt(screen, modifiers);
    if (report.hit.place == PointerHit::Place::Control) {
        const ControlRef control = controlOf(report.hit.number);
        if (control && takesClickFocus(at(control).kind))
            moveFocus(control, false);
    } else if (report.hit.place == PointerHit::Place::ShapeBox) {
        moveFocus({}, true);
    }
    if (input_)
        input_->pointerPressed(report);
}

void MemoryHost::moveTo(Point screen, Modifiers modifiers)
{
    pointerAt_ = screen;
    if (input_)
        input_->pointerMoved(reportAt(screen, modifiers));
}

void MemoryHost::rightPressAt(Point screen)
{
    if (!pointerAt_ || *pointerAt_ != screen)
        moveTo(screen);
    if (input_)
        input_->contextMenuRequested(reportAt(screen));
}

void MemoryHost::hold()
{
    if (input_)
        input_->pointerHeld();
}

void MemoryHost::releaseAt(Point screen, Modifiers modifiers)
{
    if (!pointerAt_ || *pointerAt_ != screen)
        moveTo(screen, modifiers);
    if (input_)
        input_->pointerReleased(reportAt(screen, modifiers));
}

void MemoryHost::pressKey(Key key, bool modifierOrChord, KeyState state)
{
    if (!input_)
        return;
    input_->keyChanged({key == Key::Delete, state, modifierOrChord, focused_ ? at(focused_).tag : 0, editingText});
}

void MemoryHost::moveFocus(ControlRef control, bool toShapeBox)
{
    if (control == focused_ && toShapeBox == shapeBoxFocused_)
        return;
    const ControlRef before = focused_;
    focused_ = control;
    shapeBoxFocused_ = toShapeBox;
    if (!input_)
        return;
    if (before && at(before).tag != 0)
        input_->focusChanged(at(before).tag, false);
    if (control && at(control).tag != 0)
        input_->focusChanged(at(control).tag, true);
}

// --- DesignControls -------------------------------------------------------------

ControlRef MemoryHost::createControl(ComponentKind kind)
{
    MemoryControl& made = controls_.emplace_back();
    made.kind = kind;
    ++alive_;
    return ControlRef{&made};
}

void MemoryHost::destroyControl(ControlRef control)
{
    MemoryControl& target = at(control);
    if (!target.alive)
        return;
    if (focused_ == control)
        moveFocus({}, false);
    if (const auto indexed = tagged_.find(target.tag); indexed != tagged_.end() && indexed->second == &target)
        tagged_.erase(indexed);
    target = {};
    target.alive = false;
    --alive_;
}

void MemoryHost::setTag(ControlRef control, std::int32_t number)
{
    MemoryControl& target = at(control);
    if (const auto indexed = tagged_.find(target.tag); indexed != tagged_.end() && indexed->second == &target)
        tagged_.erase(indexed);
    target.tag = number;
    tagged_[number] = &target;
}

void MemoryHost::move(ControlRef control, Rect r)
{
    // As the widgets do: 16-bit coordinates, no negative sides.
    at(control).bounds = clampedBounds(r);
}

void MemoryHost::setVisible(ControlRef control, bool visible)
{
    at(control).visible = visible;
    if (!visible && focused_ == control)
        moveFocus({}, false);
}

void MemoryHost::setFont(ControlRef control, std::string_view name, int pointSize)
{
    at(control).fontName = name;
    at(control).fontSize = pointSize;
}

void MemoryHost::setLabelBorder(ControlRef control, LabelBorder border)
{
    // Only a label has a frame to draw.
    if (at(control).kind == ComponentKind::Label)
        at(control).border = border;
}

void MemoryHost::setChecked(ControlRef control, bool checked)
{
    const ComponentKind kind = at(control).kind;
    if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox)
        at(control).checked = checked;
}

void MemoryHost::setMultiline(ControlRef control, bool multiline)
{
    if (at(control).kind == ComponentKind::EditBox)
        at(control).multiline = multiline;
}

void MemoryHost::setScrollBars(ControlRef control, ScrollBarSetting setting)
{
    if (at(control).kind == ComponentKind::EditBox)
        at(control).scrollBars = setting;
}

void MemoryHost::setAlignment(ControlRef control, TextAlignment alignment)
{
    // Buttons, radio buttons and check boxes keep their toolkit's layout.
    const ComponentKind kind = at(control).kind;
    if (kind == ComponentKind::Label || kind == ComponentKind::EditBox)
        at(control).alignment = alignment;
}

void MemoryHost::setInputMode(ControlRef control, InputMode mode)
{
    if (at(control).kind == ComponentKind::EditBox)
        at(control).inputMode = mode;
}

void MemoryHost::focus(ControlRef control)
{
    // Like a widget, a hidden control does not take the focus.
    if (at(control).visible)
        moveFocus(control, false);
}

void MemoryHost::focusShapeBox()
{
    moveFocus({}, true);
}

void MemoryHost::setDesignWindowClientSize(Size client)
{
    windowClient_ = clampedClientSize(client);
}

// --- selector -------------------------------------------------------------------

void MemoryHost::insertItem(int index, std::string_view text)
{
    index = std::clamp(index, 0, itemCount());
    items_.insert(items_.begin() + index, std::string(text));
    // As a combo box does: the current item stays current, and the first
    // item of an empty list becomes current.
    if (current_ >= index)
        ++current_;
    else if (current_ < 0)
        current_ = 0;
}

void MemoryHost::removeItem(int index)
{
    if (!validItem(index))
        return;
    items_.erase(items_.begin() + index);
    if (current_ > index || current_ >= itemCount())
        --current_;
}

void MemoryHost::setItemText(int index, std::string_view text)
{
    if (validItem(index))
        items_[static_cast<std::size_t>(index)] = text;
}

void MemoryHost::setCurrentIndex(int index)
{
    current_ = validItem(index) ? index : -1;
}

std::string MemoryHost::itemText(int index) const
{
    return validItem(index) ? items_[static_cast<std::size_t>(index)] : std::string();
}

// --- sheet ------------------------------------------------------------------------

void MemoryHost::setSheetRowCount(int rows)
{
    cells_.resize(static_cast<std::size_t>(std::max(rows, 0)));
    if (currentRow_ >= sheetRowCount())
        currentRow_ = sheetRowCount() - 1;
}

void MemoryHost::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < 2)
        columnWidths_[static_cast<std::size_t>(column)] = std::max(width, 0);
}

int MemoryHost::columnWidth(int column) const
{
    return column >= 0 && column < 2 ? columnWidths_[static_cast<std::size_t>(column)] : 0;
}

void MemoryHost::setCell(int row, int column, std::string_view text)
{
    if (row >= 0 && row < sheetRowCount() && column >= 0 && column < 2)
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

std::string MemoryHost::cell(int row, int column) const
{
    if (row < 0 || row >= sheetRowCount() || column < 0 || column >= 2)
        return {};
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// --- event list, toolbox --------------------------------------------------------

void MemoryHost::setRowTick(int row, Tick tick)
{
    if (row >= 0 && row < eventRowCount)
        ticks_[static_cast<std::size_t>(row)] = tick;
}

Tick MemoryHost::rowTick(int row) const
{
    return row >= 0 && row < eventRowCount ? ticks_[static_cast<std::size_t>(row)] : Tick::Unticked;
}

void MemoryHost::setCurrentTool(int index)
{
    // No row would mean no tool at all; an index of none leaves the tool.
    if (index >= 0 && index <= componentKindCount)
        tool_ = index;
}

// --- workbench ----------------------------------------------------------------------

void MemoryHost::setMainWindowOuterSize(Size outer)
{
    mainOuter_ = outer;
    startupLog.push_back("main window size");
}

void MemoryHost::loadDesignWindow()
{
    startupLog.push_back("design window");
}

void MemoryHost::setToolIcons()
{
    startupLog.push_back("tool icons");
}

void MemoryHost::setTopSplitterWidth(int width)
{
    topSplitterWidth = width;
    startupLog.push_back("top splitter");
}

void MemoryHost::setSideSplitterHeights(int height)
{
    sideSplitterHeight = height;
    startupLog.push_back("side splitters");
}

void MemoryHost::setSizeLimits(Size minimum, Size maximum)
{
    minimumSize = minimum;
    maximumSize = maximum;
    startupLog.push_back("size limits");
}

void MemoryHost::setUpCodeView()
{
    startupLog.push_back("code view");
}

void MemoryHost::startInput()
{
    startupLog.push_back("input");
}

ControlRef MemoryHost::controlOf(std::int32_t number) const
{
    const auto found = tagged_.find(number);
    return found == tagged_.end() ? ControlRef{} : ControlRef{found->second};
}
