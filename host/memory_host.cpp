#include "host/memory_host.h"

#include <algorithm>
#include <charconv>

namespace {

// The position a tag names when it is a plain decimal number, 0 otherwise.
std::size_t positionNamed(std::string_view tag)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    return error == std::errc() && end == tag.data() + tag.size() ? number : 0;
}

}  // namespace

MemoryHost::MemoryHost() = default;

bool MemoryHost::taggedByPosition(const MemoryControl& control) const
{
    const std::size_t position = positionNamed(control.tag);
    return position >= 1 && position <= controls_.size() && &controls_[position - 1] == &control;
}

ControlRef MemoryHost::addControl(MemoryControl control)
{
    const MemoryControl& added = controls_.emplace_back(std::move(control));
    if (!taggedByPosition(added))
        otherTags_[added.tag] = &added;
    return ControlRef{&added};
}

ControlRef MemoryHost::findByTag(std::string_view tag) const
{
    const std::size_t position = positionNamed(tag);
    if (position >= 1 && position <= controls_.size() && controls_[position - 1].tag == tag)
        return ControlRef{&controls_[position - 1]};
    const auto found = otherTags_.find(tag);
    return found == otherTags_.end() ? ControlRef{} : ControlRef{found->second};
}

void MemoryHost::createTemplate(ComponentKind kind, std::string_view caption, Size size, std::string_view fontName,
                                int fontSize)
{
    MemoryControl made;
    made.kind = kind;
    made.visible = false;
    made.caption = caption;
    made.bounds = {0, 0, size.width, size.height};
    made.fontName = fontName;
    made.fontSize = fontSize;
    templates_[static_cast<std::size_t>(kindIndex(kind))] = std::move(made);
}

ControlRef MemoryHost::copyTemplate(ComponentKind kind)
{
    const auto& source = templates_[static_cast<std::size_t>(kindIndex(kind))];
    if (!source)
        return {};
    return addControl(*source);
}

void MemoryHost::move(ControlRef control, Rect r)
{
    const auto coordinate = [](int v) { return std::clamp(v, -largestDesignExtent, largestDesignExtent); };
    const auto side = [](int v) { return std::clamp(v, 0, largestDesignExtent); };
    at(control).bounds = {coordinate(r.left), coordinate(r.top), side(r.width), side(r.height)};
}

void MemoryHost::focus(ControlRef control)
{
    // Like a widget, a hidden or disabled control does not take the focus.
    if (!at(control).visible || !at(control).enabled)
        return;
    focused_ = control;
    shapeBoxFocused_ = false;
}

void MemoryHost::setTag(ControlRef control, std::string_view tag)
{
    MemoryControl& target = at(control);
    const auto indexed = otherTags_.find(target.tag);
    if (indexed != otherTags_.end() && indexed->second == &target)
        otherTags_.erase(indexed);
    target.tag = tag;
    if (!taggedByPosition(target))
        otherTags_[target.tag] = &target;
}

void MemoryHost::setVisible(ControlRef control, bool visible)
{
    at(control).visible = visible;
    if (!visible && focused_ == control)
        focused_ = {};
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
    const auto kind = at(control).kind;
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
    const auto kind = at(control).kind;
    if (kind == ComponentKind::Label || kind == ComponentKind::EditBox)
        at(control).alignment = alignment;
}

void MemoryHost::setInputMode(ControlRef control, InputMode mode)
{
    if (at(control).kind == ComponentKind::EditBox)
        at(control).inputMode = mode;
}

Size MemoryHost::designWindowClientSize() const
{
    return {std::max(0, windowOuter_.width - designFrame.width), std::max(0, windowOuter_.height - designFrame.height)};
}

void MemoryHost::setDesignWindowOuterSize(Size outer)
{
    // Like the widget: at least its frame, at most the largest client area.
    windowOuter_ = {std::clamp(outer.width, designFrame.width, largestDesignExtent + designFrame.width),
                    std::clamp(outer.height, designFrame.height, largestDesignExtent + designFrame.height)};
}

void MemoryHost::focusShapeBox()
{
    focused_ = {};
    shapeBoxFocused_ = true;
}

void MemoryHost::addItem(std::string_view text, int value, std::optional<ComponentKind> kind)
{
    items_.push_back({std::string(text), value, kind});
    // As a combo box does: the first item of an empty list becomes current.
    if (current_ < 0 && itemCount() == 1)
        current_ = 0;
}

void MemoryHost::removeItem(int index)
{
    if (!validItem(index))
        return;
    items_.erase(items_.begin() + index);
    // As a combo box does: the current item stays current where it can.
    if (current_ > index || current_ >= itemCount())
        --current_;
}

std::string MemoryHost::itemText(int index) const
{
    return validItem(index) ? items_[static_cast<std::size_t>(index)].text : std::string();
}

int MemoryHost::itemValue(int index) const
{
    return validItem(index) ? items_[static_cast<std::size_t>(index)].value : 0;
}

std::optional<ComponentKind> MemoryHost::itemKind(int index) const
{
    return validItem(index) ? items_[static_cast<std::size_t>(index)].kind : std::nullopt;
}

void MemoryHost::setItemText(int index, std::string_view text)
{
    if (validItem(index))
        items_[static_cast<std::size_t>(index)].text = text;
}

void MemoryHost::setCurrentIndex(int index)
{
    current_ = validItem(index) ? index : -1;
}

void MemoryHost::setSheetSize(int rows, int columns)
{
    rows = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    cells_.resize(static_cast<std::size_t>(rows));
    for (auto& row : cells_)
        row.resize(static_cast<std::size_t>(columns_));
    columnWidths_.resize(static_cast<std::size_t>(columns_), 100);
    if (currentRow_ >= rows)
        currentRow_ = rows - 1;
}

void MemoryHost::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < columns_)
        columnWidths_[static_cast<std::size_t>(column)] = std::max(width, 0);
}

int MemoryHost::columnWidth(int column) const
{
    return column >= 0 && column < columns_ ? columnWidths_[static_cast<std::size_t>(column)] : 0;
}

void MemoryHost::setCell(int row, int column, std::string_view text)
{
    if (row >= 0 && row < sheetRowCount() && column >= 0 && column < columns_)
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

std::string MemoryHost::cell(int row, int column) const
{
    if (row >= 0 && row < sheetRowCount() && column >= 0 && column < columns_)
        return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return {};
}

void MemoryHost::setRowTicked(int row, bool ticked)
{
    if (row >= 0 && row < static_cast<int>(ticks_.size()))
        ticks_[static_cast<std::size_t>(row)] = ticked;
}

bool MemoryHost::isRowTicked(int row) const
{
    return row >= 0 && row < static_cast<int>(ticks_.size()) && ticks_[static_cast<std::size_t>(row)];
}

void MemoryHost::setCurrentTool(int index)
{
    if (index >= 0 && index <= componentKindCount)
        tool_ = index;
}

ControlRef MemoryHost::controlAtPointer() const
{
    // The newest control lies on top.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if (!it->kind || !it->visible)
            continue;
        const Rect r = screenRect(ControlRef{&*it});
        if (pointer.x >= r.left && pointer.x < r.left + r.width && pointer.y >= r.top && pointer.y < r.top + r.height)
            return ControlRef{&*it};
    }
    return {};
}

Rect MemoryHost::screenRect(ControlRef control) const
{
    const Rect b = at(control).bounds;
    return {designClientOrigin.x + b.left, designClientOrigin.y + b.top, b.width, b.height};
}

void MemoryHost::setMainWindowOuterSize(Size outer)
{
    mainOuter_ = outer;
    startupLog.push_back("setMainWindowOuterSize");
}

void MemoryHost::loadDesignWindow()
{
    startupLog.push_back("loadDesignWindow");
}

void MemoryHost::setToolIcons()
{
    startupLog.push_back("setToolIcons");
}

void MemoryHost::setTopSplitterWidth(int width)
{
    topSplitterWidth = width;
    startupLog.push_back("setTopSplitterWidth");
}

void MemoryHost::setSideSplitterHeights(int height)
{
    sideSplitterHeight = height;
    startupLog.push_back("setSideSplitterHeights");
}

void MemoryHost::setTrackingLimits(Size minimum, Size maximum)
{
    minimumTrack = minimum;
    maximumTrack = maximum;
    startupLog.push_back("setTrackingLimits");
}

void MemoryHost::setUpCodeView()
{
    startupLog.push_back("setUpCodeView");
}

void MemoryHost::startInputDevice()
{
    startupLog.push_back("startInputDevice");
}
