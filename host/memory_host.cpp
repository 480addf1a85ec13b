/*
 * Holds controls, focus, the selector's items, the sheet, the event list and the toolbox as plain
 * data, and plays the user's side by turning screen points into PointerHit reports for the
 * DesignInput it was given. hitAt works from the inside out: controls first (topmost by stacking,
 * descending into containers), then the design window's frame, then the shape box. Press, move,
 * release and key calls first move the pointer or the focus as a toolkit would, and only then
 * report to input_. When input_ is null the state still changes but nothing is reported. The
 * DesignControls setters drop values a kind has no use for, so readers see only what the matching
 * widget would show.
 */
#include "host/memory_host.h"

#include <algorithm>

namespace {

// Half-open on the right and bottom: for {10, 10, 5, 5}, x from 10 to 14 hits and 15 misses, so
// two rects side by side never both hold a point.
bool contains(Rect r, Point p)
{
    return p.x >= r.left && p.y >= r.top && p.x < r.left + r.width && p.y < r.top + r.height;
}

// Which kinds take the focus when clicked, as their widgets do: not a
// label, whose focus the logic gives, nor the later kinds, which take none.
bool takesClickFocus(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::EditBox:
    case ComponentKind::Button:
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox: return true;
    case ComponentKind::Label:
    case ComponentKind::Frame:
    case ComponentKind::GroupBox:
    case ComponentKind::ListBox:
    case ComponentKind::ComboBox:
    case ComponentKind::SpinBox:
    case ComponentKind::Scale:
    case ComponentKind::ProgressBar:
    case ComponentKind::Canvas: return false;
    }
    // Reached only for a value outside the named kinds.
    return false;
}

}  // namespace

// --- the user's side ----------------------------------------------------------

PointerHit MemoryHost::hitAt(Point screen) const
{
    // Screen to client coordinates: with the client's origin at (100, 100), a point at (150, 120)
    // lands at (50, 20).
    const Point local{screen.x - designClientOrigin.x, screen.y - designClientOrigin.y};
    const Rect client{0, 0, windowClient_.width, windowClient_.height};
    if (contains(client, local)) {
        // Controls are clipped to the client area and to their containers.
        Point inControl;
        if (const MemoryControl* control = controlAt(nullptr, local, inControl))
            return {PointerHit::Place::Control, control->tag, inControl};
        return {PointerHit::Place::DesignClient, 0, local};
    }
    // The window with its frame, in client coordinates; points inside the client area were handled
    // above, so only frame and title-bar points get here.
    const Rect outer{-designClientOffset.x, -designClientOffset.y, windowClient_.width + designFrame.width,
                     windowClient_.height + designFrame.height};
    if (contains(outer, local)) {
        const Point inWindow{local.x - outer.left, local.y - outer.top};
        // Within designFrameEdgeBand pixels of the outer right or bottom edge; both flags are set
        // at the bottom-right corner.
        return {PointerHit::Place::WindowFrame, 0, inWindow, inWindow.x >= outer.width - designFrameEdgeBand,
                inWindow.y >= outer.height - designFrameEdgeBand};
    }
    // Tested in screen coordinates and last, so the design window wins where it lies over the
    // shape box.
    if (contains(shapeBoxOnScreen, screen))
        return {PointerHit::Place::ShapeBox, 0, {screen.x - shapeBoxOnScreen.left, screen.y - shapeBoxOnScreen.top}};
    return {};
}

// Among the live, visible controls directly inside container that hold the point, takes the
// highest stacking, then recurses with the point in that control's coordinates, so the deepest
// control under the point wins. A container's children are only searched for points inside its
// bounds, which clips them to it.
const MemoryControl* MemoryHost::controlAt(const MemoryControl* container, Point local, Point& inControl) const
{
    const MemoryControl* top = nullptr;
    for (const MemoryControl& control : controls_) {
        if (control.alive && control.visible && control.container == container && contains(control.bounds, local) &&
            (!top || control.stacking > top->stacking))
            top = &control;
    }
    if (!top)
        return nullptr;
    const Point inTop{local.x - top->bounds.left, local.y - top->bounds.top};
    if (const MemoryControl* inner = controlAt(top, inTop, inControl))
        return inner;
    // Set only when nothing deeper was hit, so inControl is relative to the returned control.
    inControl = inTop;
    return top;
}

// Adds each container's offset up the chain: a control at (5, 5) inside a group box at (20, 30) in
// the window gives (25, 35).
Rect MemoryHost::clientBounds(ControlRef control) const
{
    Rect r = at(control).bounds;
    for (const MemoryControl* c = at(control).container; c; c = c->container) {
        r.left += c->bounds.left;
        r.top += c->bounds.top;
    }
    return r;
}

// The move comes first, so pointerMoved reaches the logic before pointerPressed, and the focus is
// moved before the press is reported. A press elsewhere leaves the focus where it is.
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

// Moves without modifiers and never changes the focus.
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
    // Reports 0 as the focused control when nothing holds the focus.
    input_->keyChanged({key == Key::Delete, state, modifierOrChord, focused_ ? at(focused_).tag : 0, editingText});
}

// Does nothing when neither the control nor the shape box flag changes; otherwise the state
// changes even without input_. The loss is reported before the gain, and a control with tag 0
// reports neither.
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
    // Each new control is stacked above every earlier one.
    made.stacking = ++stacked_;
    ++alive_;
    return ControlRef{&made};
}

// Dropping the focus first reports its loss while the tag is still set. The tag index is erased
// only if it still points here, since a later control may hold the same number. The slot is reset
// and left dead, never removed, and children go recursively.
void MemoryHost::destroyControl(ControlRef control)
{
    MemoryControl& target = at(control);
    if (!target.alive)
        return;
    if (focused_ == control)
        moveFocus({}, false);
    if (const auto indexed = tagged_.find(target.tag); indexed != tagged_.end() && indexed->second == &target)
        tagged_.erase(indexed);
    // As a widget's children go with it, controls inside it go too.
    for (MemoryControl& inside : controls_)
        if (inside.alive && inside.container == &target)
            destroyControl(ControlRef{&inside});
    target = {};
    target.alive = false;
    --alive_;
}

// The old number is unindexed only if it was this control's; the new one overwrites any other
// control's entry, so controlOf finds the control tagged last.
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
    // Hiding the focused control leaves nothing focused, with only the loss reported.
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
    if (at(control).kind == ComponentKind::EditBox || at(control).kind == ComponentKind::ListBox)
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

// Walking up from the new container and finding the control itself means a cycle, and the call is
// ignored. A real move restacks the control above every other, so it is topmost in its new
// container; the same container keeps its stacking.
void MemoryHost::setContainer(ControlRef control, ControlRef container)
{
    MemoryControl* into = container ? &at(container) : nullptr;
    // A control never goes inside itself or what it holds.
    for (const MemoryControl* c = into; c; c = c->container)
        if (c == &at(control))
            return;
    if (at(control).container == into)
        return;
    at(control).container = into;
    at(control).stacking = ++stacked_;
}

void MemoryHost::setItems(ControlRef control, std::span<const std::string> items)
{
    const ComponentKind kind = at(control).kind;
    if (kind == ComponentKind::ListBox || kind == ComponentKind::ComboBox)
        at(control).items.assign(items.begin(), items.end());
}

void MemoryHost::setRange(ControlRef control, int minimum, int maximum, int value)
{
    const ComponentKind kind = at(control).kind;
    if (kind == ComponentKind::SpinBox || kind == ComponentKind::Scale || kind == ComponentKind::ProgressBar)
        at(control).range = {minimum, maximum, value};
}

void MemoryHost::setOrientation(ControlRef control, Orientation orientation)
{
    const ComponentKind kind = at(control).kind;
    if (kind == ComponentKind::Scale || kind == ComponentKind::ProgressBar)
        at(control).orientation = orientation;
}

void MemoryHost::setRelief(ControlRef control, Relief relief)
{
    if (at(control).kind == ComponentKind::Frame)
        at(control).relief = relief;
}

void MemoryHost::setBackgroundColour(ControlRef control, std::uint32_t rgb)
{
    if (at(control).kind == ComponentKind::Canvas)
        at(control).background = rgb;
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
    // Out-of-range indices clamp: -3 inserts first, past the end appends. With current 2,
    // inserting at 1 or at 2 makes it 3; a current of -1 becomes 0.
    index = std::clamp(index, 0, itemCount());
    items_.insert(items_.begin() + index, std::string(text));
    // As a combo box does: the current item stays current, and the first
    // item of an empty list becomes current.
    if (current_ >= index)
        ++current_;
    else if (current_ < 0)
        current_ = 0;
}

// With three items and current 2, removing 2 leaves current 1, the new last; removing the current
// middle item makes the next one current; removing the only item leaves -1.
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
    // An invalid index, -1 included, leaves no item current.
    current_ = validItem(index) ? index : -1;
}

std::string MemoryHost::itemText(int index) const
{
    return validItem(index) ? items_[static_cast<std::size_t>(index)] : std::string();
}

// --- sheet ------------------------------------------------------------------------

void MemoryHost::setSheetRowCount(int rows)
{
    // Negative counts give an empty sheet; editors_ keeps one entry per row. The current row moves
    // to the new last row, -1 when empty.
    cells_.resize(static_cast<std::size_t>(std::max(rows, 0)));
    editors_.resize(cells_.size());
    if (currentRow_ >= sheetRowCount())
        currentRow_ = sheetRowCount() - 1;
}

void MemoryHost::setColumnWidth(int column, int width)
{
    // Only columns 0 and 1 exist; negative widths store as 0.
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
    // Rows outside the fixed eventRowCount are ignored, as in the other event-list calls.
    if (row >= 0 && row < eventRowCount)
        ticks_[static_cast<std::size_t>(row)] = tick;
}

void MemoryHost::setRowShown(int row, bool shown)
{
    if (row >= 0 && row < eventRowCount)
        rowsShown_[static_cast<std::size_t>(row)] = shown;
}

bool MemoryHost::isRowShown(int row) const
{
    return row >= 0 && row < eventRowCount && rowsShown_[static_cast<std::size_t>(row)];
}

void MemoryHost::setCellEditor(int row, CellEditor editor, std::span<const std::string_view> choices)
{
    if (row < 0 || row >= sheetRowCount())
        return;
    // The views are copied into strings, so they need not outlive the call.
    editors_[static_cast<std::size_t>(row)] = {editor, {choices.begin(), choices.end()}};
}

CellEditor MemoryHost::cellEditor(int row) const
{
    return row >= 0 && row < sheetRowCount() ? editors_[static_cast<std::size_t>(row)].editor : CellEditor::Text;
}

std::vector<std::string> MemoryHost::cellChoices(int row) const
{
    return row >= 0 && row < sheetRowCount() ? editors_[static_cast<std::size_t>(row)].choices
                                             : std::vector<std::string>{};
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

ControlRef MemoryHost::controlOf(std::int32_t number) const
{
    const auto found = tagged_.find(number);
    // An unknown number gives a null ref.
    return found == tagged_.end() ? ControlRef{} : ControlRef{found->second};
}
