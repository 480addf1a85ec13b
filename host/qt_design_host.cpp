/*
 * Puts the design host on Qt widgets: it hands the design window to the controls and the views,
 * owns the input source once one is connected, and answers the tests' questions by reading the
 * widgets back. Each control query turns a ControlRef into its QWidget with widgetOf, then either
 * asks Qt directly (geometry, text, palette, check state) or calls the static readers of
 * QtDesignControls for what was stored on the control when it was given. The workbench queries
 * read the selector, sheet, event list, tool list and status label that the views were built from.
 * The design-window queries check for a missing window, client area or shape box and answer empty
 * or default values.
 */
#include "host/qt_design_host.h"

#include "host/design_edit_box.h"
#include "host/design_overlay.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Converts Qt's UTF-16 text to the UTF-8 std::string form the logic's values use.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Center is tested before Right, so a flag set holding both reads as Center. A set with neither,
// such as AlignLeft or AlignJustify, reads as Left.
TextAlignment fromQt(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return TextAlignment::Center;
    if (alignment & Qt::AlignRight)
        return TextAlignment::Right;
    return TextAlignment::Left;
}

// Only the four resize cursors have shapes of their own; any other Qt cursor, a busy or cross
// cursor included, reports Arrow.
PointerShape pointerShapeOf(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::SizeHorCursor:
        return PointerShape::SizeWE;
    case Qt::SizeVerCursor:
        return PointerShape::SizeNS;
    case Qt::SizeFDiagCursor:
        return PointerShape::SizeNWSE;
    case Qt::SizeBDiagCursor:
        return PointerShape::SizeNESW;
    default:
        break;
    }
    return PointerShape::Arrow;
}

// The cast rests on the kind property recorded on the widget: a control marked EditBox is taken to
// be a DesignEditBox. Any other kind, or no kind at all, gives null, so callers can test the
// result.
const DesignEditBox* editBox(ControlRef control)
{
    const QWidget* widget = widgetOf(control);
    return QtDesignControls::kindOf(widget) == ComponentKind::EditBox ? static_cast<const DesignEditBox*>(widget)
                                                                      : nullptr;
}

}  // namespace

// The controls start unattached and no input exists until attachDesignWindow and connectInput run.
QtDesignHost::QtDesignHost(const QtWorkbenchWidgets& widgets) : views_(widgets) {}

QtDesignHost::~QtDesignHost() = default;

// The same window goes to both sides: the controls get all its pieces, and the views get only its
// client area.
void QtDesignHost::attachDesignWindow(const QtDesignWindowWidgets& design)
{
    controls_.attach(design);
    views_.setDesignClient(design.client);
}

void QtDesignHost::connectInput(DesignInput& input)
{
    // Replaces any earlier input source, whose destructor removes its filter if it was started.
    // The new source sends nothing until startInput.
    input_ = std::make_unique<QtDesignInput>(controls_, input);
}

void QtDesignHost::startInput()
{
    // Does nothing before connectInput. Calling it again is harmless, because start returns early
    // once it has started.
    if (input_)
        input_->start();
}

// --- what the tests read back ------------------------------------------------------

ControlRef QtDesignHost::controlOf(std::int32_t number) const
{
    return refOf(controls_.controlTagged(number));
}

int QtDesignHost::controlCount() const
{
    // findChildren searches every level, so controls inside a container's control are counted. An
    // edit box's inner faces and other helper widgets carry no kind and are left out. With no
    // client area attached the count is 0.
    int count = 0;
    if (const QWidget* client = controls_.design().client)
        for (const QWidget* inside : client->findChildren<const QWidget*>())
            count += QtDesignControls::kindOf(inside) ? 1 : 0;
    return count;
}

std::optional<ComponentKind> QtDesignHost::kindOf(ControlRef control) const
{
    return QtDesignControls::kindOf(widgetOf(control));
}

bool QtDesignHost::isVisible(ControlRef control) const
{
    // isHidden reflects whether the control itself was hidden, not whether its parents are shown.
    // A control therefore still reads as visible while the client area is hidden for a bulk
    // change.
    return !widgetOf(control)->isHidden();
}

Rect QtDesignHost::bounds(ControlRef control) const
{
    // geometry is relative to the parent, so a control inside a container's control reports its
    // place within that container, not within the client area.
    const QRect r = widgetOf(control)->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

std::string QtDesignHost::caption(ControlRef control) const
{
    // Widgets that keep their own text are asked first, in this order: label, button, edit box.
    // Only drawn kinds fall back to the caption stored on the control.
    const QWidget* widget = widgetOf(control);
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return utf8(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return utf8(button->text());
    if (const DesignEditBox* box = editBox(control))
        return utf8(box->text());
    return utf8(QtDesignControls::captionOf(widget));
}

std::string QtDesignHost::fontName(ControlRef control) const
{
    return utf8(QtDesignControls::givenFontName(widgetOf(control)));
}

int QtDesignHost::fontSize(ControlRef control) const
{
    return QtDesignControls::givenFontSize(widgetOf(control));
}

bool QtDesignHost::isChecked(ControlRef control) const
{
    // A button that is not checkable reads as unchecked, and so does any widget that is not a
    // button.
    const auto* button = qobject_cast<const QAbstractButton*>(widgetOf(control));
    return button && button->isCheckable() && button->isChecked();
}

bool QtDesignHost::isMultiline(ControlRef control) const
{
    const DesignEditBox* box = editBox(control);
    return box && box->isMultiline();
}

ScrollBarSetting QtDesignHost::scrollBars(ControlRef control) const
{
    // A list box answers with the setting stored on it. An edit box is read from its two policies,
    // where only AlwaysOn counts, so an as-needed bar reads as absent. Example: vertical AlwaysOn
    // with horizontal AsNeeded gives Vertical.
    if (QtDesignControls::kindOf(widgetOf(control)) == ComponentKind::ListBox)
        return QtDesignControls::scrollBarsOf(widgetOf(control));
    const DesignEditBox* box = editBox(control);
    if (!box)
        return ScrollBarSetting::None;
    const bool vertical = box->verticalPolicy() == Qt::ScrollBarAlwaysOn;
    const bool horizontal = box->horizontalPolicy() == Qt::ScrollBarAlwaysOn;
    if (vertical && horizontal)
        return ScrollBarSetting::Both;
    if (vertical)
        return ScrollBarSetting::Vertical;
    return horizontal ? ScrollBarSetting::Horizontal : ScrollBarSetting::None;
}

TextAlignment QtDesignHost::alignment(ControlRef control) const
{
    if (const auto* label = qobject_cast<const QLabel*>(widgetOf(control)))
        return fromQt(label->alignment());
    if (const DesignEditBox* box = editBox(control))
        return fromQt(box->alignment());
    return TextAlignment::Left;
}

InputMode QtDesignHost::inputMode(ControlRef control) const
{
    // Password is tested before read-only, so a box that is both reports Password. Anything that
    // is not an edit box reads Normal.
    const DesignEditBox* box = editBox(control);
    if (!box)
        return InputMode::Normal;
    if (box->isPassword())
        return InputMode::Password;
    return box->isReadOnly() ? InputMode::ReadOnly : InputMode::Normal;
}

LabelBorder QtDesignHost::labelBorder(ControlRef control) const
{
    const auto* label = qobject_cast<const QLabel*>(widgetOf(control));
    // Only a Box frame counts as the single line. Any other frame shape, or a widget that is not a
    // label, gives None.
    return label && label->frameShape() == QFrame::Box ? LabelBorder::SingleLine : LabelBorder::None;
}

bool QtDesignHost::hasWhiteBackground(ControlRef control) const
{
    const QWidget* widget = widgetOf(control);
    // White counts only when the widget fills its own background, so a white palette without
    // autoFillBackground is not reported. The role colour must also equal opaque white exactly.
    return widget->autoFillBackground() && widget->palette().color(widget->backgroundRole()) == QColor(Qt::white);
}

bool QtDesignHost::hasFocus(ControlRef control) const
{
    return widgetOf(control)->hasFocus();
}

ControlRef QtDesignHost::containerOf(ControlRef control) const
{
    // A control lying directly in the client area has no container's control and gives an empty
    // ControlRef.
    const QWidget* container = controls_.containerWidgetOf(widgetOf(control));
    return container ? refOf(container) : ControlRef{};
}

bool QtDesignHost::isGreyed(ControlRef control) const
{
    return QtDesignControls::greyedOf(widgetOf(control));
}

std::vector<std::string> QtDesignHost::items(ControlRef control) const
{
    return QtDesignControls::itemsOf(widgetOf(control));
}

ControlRange QtDesignHost::range(ControlRef control) const
{
    return QtDesignControls::rangeOf(widgetOf(control));
}

Orientation QtDesignHost::orientation(ControlRef control) const
{
    return QtDesignControls::orientationOf(widgetOf(control));
}

Relief QtDesignHost::relief(ControlRef control) const
{
    return QtDesignControls::reliefOf(widgetOf(control));
}

std::uint32_t QtDesignHost::backgroundColour(ControlRef control) const
{
    return QtDesignControls::backgroundOf(widgetOf(control));
}

bool QtDesignHost::shapeBoxHasFocus() const
{
    const QWidget* box = controls_.design().shapeBox;
    // False while no shape box is attached.
    return box && box->hasFocus();
}

std::string QtDesignHost::designWindowCaption() const
{
    const QWidget* window = controls_.design().window;
    return window ? utf8(window->windowTitle()) : std::string();
}

Size QtDesignHost::designWindowClientSize() const
{
    const QWidget* window = controls_.design().window;
    if (!window)
        return {};
    // contentsRect is the window widget's rectangle less its contents margins, not the client
    // area's size.
    const QSize size = window->contentsRect().size();
    return {size.width(), size.height()};
}

int QtDesignHost::itemCount() const
{
    // The selector is read straight from the widgets the views hold; the calls below read the
    // sheet, event list, status label and tool list the same way.
    return views_.widgets().selector->count();
}

std::string QtDesignHost::itemText(int index) const
{
    return utf8(views_.widgets().selector->itemText(index));
}

int QtDesignHost::currentIndex() const
{
    return views_.widgets().selector->currentIndex();
}

int QtDesignHost::sheetRowCount() const
{
    return views_.widgets().sheet->rowCount();
}

int QtDesignHost::columnWidth(int column) const
{
    return views_.widgets().sheet->columnWidth(column);
}

std::string QtDesignHost::sheetCell(int row, int column) const
{
    return views_.cell(row, column);
}

bool QtDesignHost::isRowTicked(int row) const
{
    // A partly ticked row counts as not ticked.
    return rowTick(row) == Tick::Ticked;
}

Tick QtDesignHost::rowTick(int row) const
{
    // A row past the end of the list gives Unticked. The tick is read from the first column only.
    const QTreeWidgetItem* item = views_.widgets().eventList->topLevelItem(row);
    if (!item)
        return Tick::Unticked;
    switch (item->checkState(0)) {
    case Qt::Checked:
        return Tick::Ticked;
    case Qt::PartiallyChecked:
        return Tick::Partly;
    case Qt::Unchecked:
        break;
    }
    return Tick::Unticked;
}

bool QtDesignHost::isRowShown(int row) const
{
    const QTreeWidgetItem* item = views_.widgets().eventList->topLevelItem(row);
    // A row that does not exist reads as not shown.
    return item && !item->isHidden();
}

CellEditor QtDesignHost::cellEditor(int row) const
{
    return views_.cellEditor(row);
}

std::vector<std::string> QtDesignHost::cellChoices(int row) const
{
    return views_.cellChoices(row);
}

std::string QtDesignHost::statusText() const
{
    return utf8(views_.widgets().statusLabel->text());
}

int QtDesignHost::currentTool() const
{
    return views_.widgets().tools->currentRow();
}

PointerShape QtDesignHost::pointerShape() const
{
    const QWidget* client = controls_.design().client;
    // Reads the cursor set on the client area itself, which is what the design page changes; with
    // no client area the answer is Arrow.
    return client ? pointerShapeOf(client->cursor().shape()) : PointerShape::Arrow;
}

std::vector<SelectionMark> QtDesignHost::selectionMarks() const
{
    // Empty until the controls have an overlay.
    return controls_.overlay() ? controls_.overlay()->marks() : std::vector<SelectionMark>();
}
