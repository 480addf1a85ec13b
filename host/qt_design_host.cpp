#include "host/qt_design_host.h"

#include "host/design_edit_box.h"
#include "host/qt_input_device.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

const char* const tagProperty = "quillformTag";
const char* const kindProperty = "quillformKind";
const char* const fontNameProperty = "quillformFontName";
const char* const fontSizeProperty = "quillformFontSize";

constexpr int valueRole = Qt::UserRole;
constexpr int kindRole = Qt::UserRole + 1;

// Fonts above this are drawn at this size: a glyph of a million points would
// take minutes to lay out. The control still reports the size it was given.
constexpr int largestDrawnPointSize = 400;

QWidget* widgetOf(ControlRef ref)
{
    return static_cast<QWidget*>(const_cast<void*>(ref.id));
}

ControlRef refOf(const QWidget* widget)
{
    return ControlRef{widget};
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

template <typename T>
T* as(ControlRef ref)
{
    return dynamic_cast<T*>(widgetOf(ref));
}

Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

TextAlignment fromQt(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return TextAlignment::Center;
    if (alignment & Qt::AlignRight)
        return TextAlignment::Right;
    return TextAlignment::Left;
}

Qt::CursorShape cursorShape(PointerShape shape)
{
    switch (shape) {
    case PointerShape::SizeWE:
        return Qt::SizeHorCursor;
    case PointerShape::SizeNS:
        return Qt::SizeVerCursor;
    case PointerShape::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case PointerShape::SizeNESW:
        return Qt::SizeBDiagCursor;
    case PointerShape::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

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

std::optional<ComponentKind> kindProperty_(const QWidget* widget)
{
    const QVariant value = widget->property(kindProperty);
    if (!value.isValid())
        return std::nullopt;
    return static_cast<ComponentKind>(value.toInt());
}

}  // namespace

// Turns the toolkit's events on the design window, the grey frame and the
// design controls into reports to the logic.
class QtDesignHost::Watcher final : public QObject {
public:
    explicit Watcher(QtDesignHost& host) : host_(host) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        DesignEvents* sink = host_.events_;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!sink || !widget)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mousePressed(*sink, widget, static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
            if (QWidget* control = host_.designControlOf(widget); control && kindProperty_(control) != ComponentKind::Label) {
                sink->controlKeyPressed(refOf(control));
                return true;
            }
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (QWidget* control = host_.designControlOf(widget)) {
                const auto kind = kindProperty_(control);
                if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox)
                    sink->controlFocusChanged(refOf(control), event->type() == QEvent::FocusIn);
            }
            return false;
        case QEvent::Resize:
            if (widget == host_.design_.window)
                sink->designWindowResized();
            return false;
        default:
            return false;
        }
    }

    // Buttons, radio buttons and check boxes report a click, after the
    // toolkit has toggled their mark.
    void clicked(QWidget* control)
    {
        if (host_.events_)
            host_.events_->controlActivated(refOf(control));
    }

private:
    bool mousePressed(DesignEvents& sink, QWidget* widget, QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton)
            return false;
        if (widget == host_.design_.client) {
            // Only a free spot of the client area; a press that a control
            // passed up to its parent is not one.
            const QPoint at = event->position().toPoint();
            if (host_.design_.client->childAt(at) == nullptr)
                sink.designWindowPressed({at.x(), at.y()});
            return false;
        }
        if (widget == host_.design_.shapeBox) {
            sink.shapeBoxPressed();
            return false;
        }
        QWidget* control = host_.designControlOf(widget);
        if (!control)
            return false;
        const auto kind = kindProperty_(control);
        if (kind == ComponentKind::Label) {
            sink.controlActivated(refOf(control));
            return true;  // a label press goes no further, not to the window below
        }
        if (kind == ComponentKind::EditBox)
            sink.controlActivated(refOf(control));
        return false;
    }

    QtDesignHost& host_;
};

QtDesignHost::QtDesignHost(const QtWorkbenchWidgets& widgets) : widgets_(widgets), watcher_(new Watcher(*this)) {}

QtDesignHost::~QtDesignHost()
{
    delete watcher_;
}

void QtDesignHost::attachDesignWindow(const QtDesignWindowWidgets& design)
{
    design_ = design;
    design_.client->installEventFilter(watcher_);
    design_.shapeBox->installEventFilter(watcher_);
    design_.window->installEventFilter(watcher_);
    design_.shapeBox->setFocusPolicy(Qt::ClickFocus);
}

QWidget* QtDesignHost::designControlOf(QWidget* widget) const
{
    while (widget && design_.client && widget != design_.client) {
        if (widget->parentWidget() == design_.client)
            return kindProperty_(widget) ? widget : nullptr;
        widget = widget->parentWidget();
    }
    return nullptr;
}

// --- reading ---------------------------------------------------------------

ControlRef QtDesignHost::findByTag(std::string_view wanted) const
{
    const auto found = taggedControls_.find(std::string(wanted));
    if (found == taggedControls_.end() || !found->second)
        return {};
    return refOf(found->second);
}

std::string QtDesignHost::tag(ControlRef control) const
{
    return utf8(widgetOf(control)->property(tagProperty).toString());
}

bool QtDesignHost::isVisible(ControlRef control) const
{
    return !widgetOf(control)->isHidden();
}

std::string QtDesignHost::caption(ControlRef control) const
{
    if (auto* label = as<QLabel>(control))
        return utf8(label->text());
    if (auto* button = as<QAbstractButton>(control))
        return utf8(button->text());
    if (auto* box = as<DesignEditBox>(control))
        return utf8(box->text());
    return utf8(widgetOf(control)->windowTitle());
}

Rect QtDesignHost::bounds(ControlRef control) const
{
    const QRect r = widgetOf(control)->geometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

std::string QtDesignHost::fontName(ControlRef control) const
{
    const QVariant given = widgetOf(control)->property(fontNameProperty);
    return utf8(given.isValid() ? given.toString() : widgetOf(control)->font().family());
}

int QtDesignHost::fontSize(ControlRef control) const
{
    const QVariant given = widgetOf(control)->property(fontSizeProperty);
    return given.isValid() ? given.toInt() : widgetOf(control)->font().pointSize();
}

bool QtDesignHost::isMultiline(ControlRef control) const
{
    auto* box = as<DesignEditBox>(control);
    return box && box->isMultiline();
}

ScrollBarSetting QtDesignHost::scrollBars(ControlRef control) const
{
    auto* box = as<DesignEditBox>(control);
    if (!box)
        return ScrollBarSetting::None;
    const bool vertical = box->verticalPolicy() == Qt::ScrollBarAlwaysOn;
    const bool horizontal = box->horizontalPolicy() == Qt::ScrollBarAlwaysOn;
    if (vertical && horizontal)
        return ScrollBarSetting::Both;
    if (vertical)
        return ScrollBarSetting::Vertical;
    if (horizontal)
        return ScrollBarSetting::Horizontal;
    return ScrollBarSetting::None;
}

TextAlignment QtDesignHost::alignment(ControlRef control) const
{
    if (auto* label = as<QLabel>(control))
        return fromQt(label->alignment());
    if (auto* box = as<DesignEditBox>(control))
        return fromQt(box->alignment());
    return TextAlignment::Left;
}

bool QtDesignHost::isPassword(ControlRef control) const
{
    auto* box = as<DesignEditBox>(control);
    return box && box->isPassword();
}

bool QtDesignHost::isChecked(ControlRef control) const
{
    auto* button = as<QAbstractButton>(control);
    return button && button->isCheckable() && button->isChecked();
}

std::string QtDesignHost::designWindowCaption() const
{
    return design_.window ? utf8(design_.window->windowTitle()) : std::string();
}

Size QtDesignHost::designWindowOuterSize() const
{
    if (!design_.window)
        return {};
    return {design_.window->width(), design_.window->height()};
}

// --- design controls ---------------------------------------------------------

QWidget* QtDesignHost::makeControl(ComponentKind kind)
{
    QWidget* parent = design_.client;
    QWidget* made = nullptr;
    switch (kind) {
    case ComponentKind::Label: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        made = label;
        break;
    }
    case ComponentKind::EditBox:
        made = new DesignEditBox(parent);
        break;
    case ComponentKind::Button:
        made = new QPushButton(parent);
        break;
    case ComponentKind::RadioButton: {
        // The design shows each radio button's own modelled mark; the group
        // is kept by the property edits, not by the toolkit.
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        made = radio;
        break;
    }
    case ComponentKind::CheckBox:
        made = new QCheckBox(parent);
        break;
    }
    made->setProperty(kindProperty, kindIndex(kind));
    made->hide();
    return made;
}

void QtDesignHost::watch(QWidget* control, ComponentKind kind)
{
    control->installEventFilter(watcher_);
    if (auto* box = dynamic_cast<DesignEditBox*>(control)) {
        box->lineFace()->installEventFilter(watcher_);
        box->areaFace()->installEventFilter(watcher_);
        box->areaFace()->viewport()->installEventFilter(watcher_);
    }
    if (kind == ComponentKind::Button || kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        QObject::connect(button, &QAbstractButton::clicked, watcher_, [this, button] { watcher_->clicked(button); });
    }
}

void QtDesignHost::createTemplate(ComponentKind kind, std::string_view caption, Size size, std::string_view fontName,
                                  int fontSize)
{
    if (!design_.client)
        return;
    QWidget* made = makeControl(kind);
    made->resize(size.width, size.height);
    setCaption(refOf(made), caption);
    setFont(refOf(made), fontName, fontSize);
    delete templates_[kindIndex(kind)];
    templates_[kindIndex(kind)] = made;
}

ControlRef QtDesignHost::copyTemplate(ComponentKind kind)
{
    const auto found = templates_.find(kindIndex(kind));
    if (found == templates_.end() || !found->second)
        return {};
    QWidget* source = found->second;
    QWidget* copy = makeControl(kind);
    copy->resize(source->size());
    setCaption(refOf(copy), caption(refOf(source)));
    setFont(refOf(copy), fontName(refOf(source)), fontSize(refOf(source)));
    watch(copy, kind);
    return refOf(copy);
}

std::optional<ComponentKind> QtDesignHost::kindOf(ControlRef control) const
{
    return kindProperty_(widgetOf(control));
}

void QtDesignHost::move(ControlRef control, Rect r)
{
    const auto coordinate = [](int v) { return std::clamp(v, -largestDesignExtent, largestDesignExtent); };
    const auto side = [](int v) { return std::clamp(v, 0, largestDesignExtent); };
    widgetOf(control)->setGeometry(coordinate(r.left), coordinate(r.top), side(r.width), side(r.height));
}

void QtDesignHost::focus(ControlRef control)
{
    // Qt would hand a hidden widget the focus once it shows; a design
    // control takes it now or not at all.
    QWidget* widget = widgetOf(control);
    if (widget->isHidden() || !widget->isEnabled())
        return;
    widget->setFocus(Qt::OtherFocusReason);
}

bool QtDesignHost::hasFocus(ControlRef control) const
{
    return widgetOf(control)->hasFocus();
}

void QtDesignHost::setTag(ControlRef control, std::string_view value)
{
    QWidget* widget = widgetOf(control);
    const std::string previous = utf8(widget->property(tagProperty).toString());
    const auto indexed = taggedControls_.find(previous);
    if (indexed != taggedControls_.end() && indexed->second == widget)
        taggedControls_.erase(indexed);
    widget->setProperty(tagProperty, text(value));
    taggedControls_[std::string(value)] = widget;
}

void QtDesignHost::setVisible(ControlRef control, bool visible)
{
    widgetOf(control)->setVisible(visible);
}

void QtDesignHost::setEnabled(ControlRef control, bool enabled)
{
    widgetOf(control)->setEnabled(enabled);
}

bool QtDesignHost::isEnabled(ControlRef control) const
{
    return widgetOf(control)->isEnabled();
}

void QtDesignHost::setCaption(ControlRef control, std::string_view value)
{
    const QString caption = text(value);
    if (auto* label = as<QLabel>(control))
        label->setText(caption);
    else if (auto* button = as<QAbstractButton>(control))
        button->setText(caption);
    else if (auto* box = as<DesignEditBox>(control))
        box->setText(caption);
    else
        widgetOf(control)->setWindowTitle(caption);
}

void QtDesignHost::setFont(ControlRef control, std::string_view name, int pointSize)
{
    QWidget* widget = widgetOf(control);
    widget->setProperty(fontNameProperty, text(name));
    widget->setProperty(fontSizeProperty, pointSize);
    QFont font = widget->font();
    font.setFamily(text(name));
    font.setPointSize(std::clamp(pointSize, 1, largestDrawnPointSize));
    widget->setFont(font);
}

void QtDesignHost::setLabelBorder(ControlRef control, LabelBorder border)
{
    // Every refresh of a label's entry sets its border; an unchanged one is
    // not redrawn.
    const QFrame::Shape shape = border == LabelBorder::SingleLine ? QFrame::Box : QFrame::NoFrame;
    if (auto* label = as<QLabel>(control); label && label->frameShape() != shape)
        label->setFrameShape(shape);
}

LabelBorder QtDesignHost::labelBorder(ControlRef control) const
{
    auto* label = as<QLabel>(control);
    return label && label->frameShape() == QFrame::Box ? LabelBorder::SingleLine : LabelBorder::None;
}

void QtDesignHost::setWhiteBackground(ControlRef control, bool white)
{
    QWidget* widget = widgetOf(control);
    if (white) {
        // Buttons fill with the button colour, not the window colour.
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), Qt::white);
        widget->setPalette(palette);
    } else {
        widget->setPalette(QPalette());
    }
    widget->setAutoFillBackground(white);
}

bool QtDesignHost::hasWhiteBackground(ControlRef control) const
{
    const QWidget* widget = widgetOf(control);
    return widget->autoFillBackground() && widget->palette().color(widget->backgroundRole()) == QColor(Qt::white);
}

void QtDesignHost::setChecked(ControlRef control, bool checked)
{
    if (auto* button = as<QAbstractButton>(control); button && button->isCheckable())
        button->setChecked(checked);
}

void QtDesignHost::setMultiline(ControlRef control, bool multiline)
{
    if (auto* box = as<DesignEditBox>(control))
        box->setMultiline(multiline);
}

void QtDesignHost::setScrollBars(ControlRef control, ScrollBarSetting setting)
{
    auto* box = as<DesignEditBox>(control);
    if (!box)
        return;
    const bool vertical = setting == ScrollBarSetting::Vertical || setting == ScrollBarSetting::Both;
    const bool horizontal = setting == ScrollBarSetting::Horizontal || setting == ScrollBarSetting::Both;
    box->setScrollBars(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff,
                       horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtDesignHost::setAlignment(ControlRef control, TextAlignment value)
{
    const Qt::Alignment horizontal = qtAlignment(value);
    if (auto* label = as<QLabel>(control))
        label->setAlignment(horizontal | Qt::AlignVCenter);
    else if (auto* box = as<DesignEditBox>(control))
        box->setAlignment(horizontal);
}

void QtDesignHost::setInputMode(ControlRef control, InputMode mode)
{
    if (auto* box = as<DesignEditBox>(control))
        box->setInputMode(mode == InputMode::Password, mode == InputMode::ReadOnly);
}

InputMode QtDesignHost::inputMode(ControlRef control) const
{
    auto* box = as<DesignEditBox>(control);
    if (!box)
        return InputMode::Normal;
    if (box->isPassword())
        return InputMode::Password;
    return box->isReadOnly() ? InputMode::ReadOnly : InputMode::Normal;
}

void QtDesignHost::setDesignWindowCaption(std::string_view caption)
{
    if (design_.window)
        design_.window->setWindowTitle(text(caption));
}

Size QtDesignHost::designWindowClientSize() const
{
    if (!design_.window)
        return {};
    const QSize size = design_.window->contentsRect().size();
    return {size.width(), size.height()};
}

void QtDesignHost::setDesignWindowOuterSize(Size outer)
{
    if (!design_.window)
        return;
    // At least the frame, at most the largest client area inside it.
    const QMargins frame = design_.window->contentsMargins();
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    design_.window->resize(std::clamp(outer.width, frameWidth, largestDesignExtent + frameWidth),
                           std::clamp(outer.height, frameHeight, largestDesignExtent + frameHeight));
}

void QtDesignHost::focusShapeBox()
{
    if (design_.shapeBox)
        design_.shapeBox->setFocus(Qt::OtherFocusReason);
}

bool QtDesignHost::shapeBoxHasFocus() const
{
    return design_.shapeBox && design_.shapeBox->hasFocus();
}

// --- selector ----------------------------------------------------------------

void QtDesignHost::addItem(std::string_view itemText, int value, std::optional<ComponentKind> kind)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->addItem(text(itemText), value);
    const int added = widgets_.selector->count() - 1;
    widgets_.selector->setItemData(added, kind ? kindIndex(*kind) : -1, kindRole);
}

void QtDesignHost::removeItem(int index)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->removeItem(index);
}

int QtDesignHost::itemCount() const
{
    return widgets_.selector->count();
}

std::string QtDesignHost::itemText(int index) const
{
    return utf8(widgets_.selector->itemText(index));
}

int QtDesignHost::itemValue(int index) const
{
    return widgets_.selector->itemData(index, valueRole).toInt();
}

std::optional<ComponentKind> QtDesignHost::itemKind(int index) const
{
    const QVariant kind = widgets_.selector->itemData(index, kindRole);
    if (!kind.isValid() || kind.toInt() < 0 || kind.toInt() >= componentKindCount)
        return std::nullopt;
    return static_cast<ComponentKind>(kind.toInt());
}

void QtDesignHost::setItemText(int index, std::string_view itemText)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->setItemText(index, text(itemText));
}

int QtDesignHost::currentIndex() const
{
    return widgets_.selector->currentIndex();
}

void QtDesignHost::setCurrentIndex(int index)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->setCurrentIndex(index);
}

// --- sheet -------------------------------------------------------------------

void QtDesignHost::setSheetSize(int rows, int columns)
{
    const QSignalBlocker quiet(widgets_.sheet);
    widgets_.sheet->setRowCount(std::max(rows, 0));
    widgets_.sheet->setColumnCount(std::max(columns, 0));
}

int QtDesignHost::sheetRowCount() const
{
    return widgets_.sheet->rowCount();
}

int QtDesignHost::sheetWidth() const
{
    return widgets_.sheet->width();
}

void QtDesignHost::setColumnWidth(int column, int width)
{
    widgets_.sheet->setColumnWidth(column, std::max(width, 0));
}

int QtDesignHost::columnWidth(int column) const
{
    return widgets_.sheet->columnWidth(column);
}

void QtDesignHost::setCell(int row, int column, std::string_view value)
{
    QTableWidget* sheet = widgets_.sheet;
    if (row < 0 || row >= sheet->rowCount() || column < 0 || column >= sheet->columnCount())
        return;
    const QSignalBlocker quiet(sheet);
    QTableWidgetItem* item = sheet->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        sheet->setItem(row, column, item);
    }
    // A cell written with what it holds is left alone. Every change to an
    // item makes the view put the item's text back into an editor open on
    // it, and the sheet is refreshed on every drag pass, including the one a
    // press on a control starts before the press moves the focus and so
    // commits what the user typed.
    const QString wanted = text(value);
    if (item->text() != wanted)
        item->setText(wanted);
    // Only the value cells below the header take typed text.
    const bool editable = row > 0 && column == 1;
    const Qt::ItemFlags flags = editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (item->flags() != flags)
        item->setFlags(flags);
}

std::string QtDesignHost::cell(int row, int column) const
{
    const QTableWidgetItem* item = widgets_.sheet->item(row, column);
    return item ? utf8(item->text()) : std::string();
}

int QtDesignHost::currentSheetRow() const
{
    return widgets_.sheet->currentRow();
}

// --- event list ----------------------------------------------------------------

void QtDesignHost::setRowTicked(int row, bool ticked)
{
    QTreeWidgetItem* item = widgets_.eventList->topLevelItem(row);
    const Qt::CheckState state = ticked ? Qt::Checked : Qt::Unchecked;
    // Every refresh sets all sixteen rows; only a change is drawn.
    if (!item || item->checkState(0) == state)
        return;
    const QSignalBlocker quiet(widgets_.eventList);
    item->setCheckState(0, state);
    // A blocked model still repaints only on the next update.
    widgets_.eventList->viewport()->update();
}

bool QtDesignHost::isRowTicked(int row) const
{
    const QTreeWidgetItem* item = widgets_.eventList->topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

// --- status bar, toolbox -----------------------------------------------------

void QtDesignHost::setStatusText(std::string_view value)
{
    widgets_.statusSection->setText(text(value));
}

std::string QtDesignHost::statusText() const
{
    return utf8(widgets_.statusSection->text());
}

int QtDesignHost::currentTool() const
{
    return widgets_.tools->currentRow();
}

void QtDesignHost::setCurrentTool(int index)
{
    // No row would mean no tool at all; an index of none leaves the tool.
    if (index >= 0 && index < widgets_.tools->count())
        widgets_.tools->setCurrentRow(index);
}

// --- pointer and screen ------------------------------------------------------

QPoint QtDesignHost::pointerNow() const
{
    if (device_) {
        if (const std::optional<QPoint> reported = device_->reportedPointer())
            return *reported;
    }
    return QCursor::pos();
}

Point QtDesignHost::pointerPosition() const
{
    const QPoint p = pointerNow();
    return {p.x(), p.y()};
}

ControlRef QtDesignHost::controlAtPointer() const
{
    return refOf(designControlOf(QApplication::widgetAt(pointerNow())));
}

Rect QtDesignHost::screenRect(ControlRef control) const
{
    const QWidget* widget = widgetOf(control);
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), widget->width(), widget->height()};
}

void QtDesignHost::setPointerShape(PointerShape shape)
{
    // The design controls set no shape of their own and show the client
    // area's, so one call covers them all, however many there are.
    if (design_.client)
        design_.client->setCursor(QCursor(cursorShape(shape)));
}

PointerShape QtDesignHost::pointerShape() const
{
    return design_.client ? pointerShapeOf(design_.client->cursor().shape()) : PointerShape::Arrow;
}

Size QtDesignHost::screenSize() const
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

bool QtDesignHost::isEditingText() const
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || designControlOf(focused))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return !line->isReadOnly();
    if (auto* area = qobject_cast<QPlainTextEdit*>(focused))
        return !area->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(focused))
        return !rich->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->isEditable();
    return qobject_cast<QAbstractSpinBox*>(focused) != nullptr;
}
