#include "host/qt_design_controls.h"

#include "host/design_choice_buttons.h"
#include "host/design_edit_box.h"
#include "host/design_overlay.h"
#include "host/design_tk_controls.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

const char* const tagProperty = "quillformTag";
const char* const kindProperty = "quillformKind";
// The font as given, which the control reports back even where it draws a
// smaller one.
const char* const fontNameProperty = "quillformFontName";
const char* const fontSizeProperty = "quillformFontSize";
const char* const greyedProperty = "quillformGreyed";
const char* const itemsProperty = "quillformItems";
const char* const rangeProperty = "quillformRange";
const char* const orientationProperty = "quillformOrientation";
const char* const reliefProperty = "quillformRelief";
const char* const backgroundProperty = "quillformBackground";
const char* const captionProperty = "quillformCaption";
const char* const scrollBarsProperty = "quillformScrollBars";

// Fonts above this are drawn at this size: a glyph of a million points would
// take minutes to lay out. The document keeps the size the user gave.
constexpr int largestDrawnPointSize = 400;
constexpr int tkDefaultFontPixels = 12;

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

// How each kind is made and shows its caption and alignment.
struct KindWidgets {
    QWidget* (*make)(QWidget* parent);
    void (*setCaption)(QWidget* control, const QString& caption);
    void (*setAlignment)(QWidget* control, Qt::Alignment horizontal);  // null: the toolkit's own layout
};

template <typename Button>
void setButtonText(QWidget* control, const QString& caption)
{
    static_cast<Button*>(control)->setText(caption);
}

template <ComponentKind kind>
QWidget* makeTkControl(QWidget* parent)
{
    return new DesignTkControl(kind, parent);
}

// The kinds drawn by DesignTkControl keep their caption for the drawing.
void setDrawnCaption(QWidget* control, const QString& caption)
{
    if (control->property(captionProperty).toString() == caption)
        return;
    control->setProperty(captionProperty, caption);
    control->update();
}

const std::array<KindWidgets, componentKindCount> kindWidgets = {{
    {[](QWidget* parent) -> QWidget* {
         auto* label = new QLabel(parent);
         label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
         return label;
     },
     [](QWidget* control, const QString& caption) { static_cast<QLabel*>(control)->setText(caption); },
     [](QWidget* control, Qt::Alignment horizontal) {
         static_cast<QLabel*>(control)->setAlignment(horizontal | Qt::AlignVCenter);
     }},
    {[](QWidget* parent) -> QWidget* { return new DesignEditBox(parent); },
     [](QWidget* control, const QString& caption) { static_cast<DesignEditBox*>(control)->setText(caption); },
     [](QWidget* control, Qt::Alignment horizontal) { static_cast<DesignEditBox*>(control)->setAlignment(horizontal); }},
    {[](QWidget* parent) -> QWidget* { return new QPushButton(parent); }, setButtonText<QPushButton>, nullptr},
    {[](QWidget* parent) -> QWidget* { return new DesignRadioButton(parent); }, setButtonText<DesignRadioButton>,
     nullptr},
    {[](QWidget* parent) -> QWidget* { return new DesignCheckBox(parent); }, setButtonText<DesignCheckBox>, nullptr},
    {makeTkControl<ComponentKind::Frame>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::GroupBox>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::ListBox>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::ComboBox>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::SpinBox>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::Scale>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::ProgressBar>, setDrawnCaption, nullptr},
    {makeTkControl<ComponentKind::Canvas>, setDrawnCaption, nullptr},
}};

const KindWidgets& widgetsOf(ComponentKind kind)
{
    return kindWidgets[static_cast<std::size_t>(kindIndex(kind))];
}

// The edit box behind a control, null for the other kinds.
DesignEditBox* editBoxOf(ControlRef control)
{
    QWidget* widget = widgetOf(control);
    return QtDesignControls::kindOf(widget) == ComponentKind::EditBox ? static_cast<DesignEditBox*>(widget) : nullptr;
}

QAbstractButton* choiceButtonOf(ControlRef control)
{
    QWidget* widget = widgetOf(control);
    const std::optional<ComponentKind> kind = QtDesignControls::kindOf(widget);
    return kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox ? static_cast<QAbstractButton*>(widget)
                                                                                 : nullptr;
}

}  // namespace

QWidget* widgetOf(ControlRef control)
{
    Q_ASSERT(control);
    return static_cast<QWidget*>(const_cast<void*>(control.id));
}

ControlRef refOf(const QWidget* widget)
{
    return ControlRef{widget};
}

QString qtText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void QtDesignControls::attach(const QtDesignWindowWidgets& design)
{
    design_ = design;
    design_.shapeBox->setFocusPolicy(Qt::ClickFocus);
    if (design_.client) {
        overlay_ = new DesignOverlay(design_.client);
        background_ = design_.client->palette().color(QPalette::Window);
    }
    showGrid(gridSpacing_);
}

std::optional<ComponentKind> QtDesignControls::kindOf(const QWidget* control)
{
    bool ok = false;
    const int index = control ? control->property(kindProperty).toInt(&ok) : -1;
    if (!ok || index < 0 || index >= componentKindCount)
        return std::nullopt;
    return static_cast<ComponentKind>(index);
}

std::int32_t QtDesignControls::numberOf(const QWidget* control)
{
    return control && kindOf(control) ? control->property(tagProperty).toInt() : 0;
}

QWidget* QtDesignControls::designControlOf(QWidget* widget) const
{
    // The innermost design control: a control inside a container is its
    // own, not the container's.
    for (; widget && design_.client && widget != design_.client; widget = widget->parentWidget())
        if (kindOf(widget) && design_.client->isAncestorOf(widget))
            return widget;
    return nullptr;
}

QWidget* QtDesignControls::containerWidgetOf(const QWidget* control) const
{
    QWidget* parent = control ? control->parentWidget() : nullptr;
    return parent && parent != design_.client && kindOf(parent) ? parent : nullptr;
}

bool QtDesignControls::greyedOf(const QWidget* control) { return control->property(greyedProperty).toBool(); }

QString QtDesignControls::captionOf(const QWidget* control) { return control->property(captionProperty).toString(); }

ScrollBarSetting QtDesignControls::scrollBarsOf(const QWidget* control)
{
    return static_cast<ScrollBarSetting>(control->property(scrollBarsProperty).toInt());
}

std::vector<std::string> QtDesignControls::itemsOf(const QWidget* control)
{
    std::vector<std::string> items;
    for (const QString& item : control->property(itemsProperty).toStringList())
        items.push_back(item.toStdString());
    return items;
}

ControlRange QtDesignControls::rangeOf(const QWidget* control)
{
    const QList<QVariant> held = control->property(rangeProperty).toList();
    if (held.size() != 3)
        return {};
    return {held[0].toInt(), held[1].toInt(), held[2].toInt()};
}

Orientation QtDesignControls::orientationOf(const QWidget* control)
{
    return static_cast<Orientation>(control->property(orientationProperty).toInt());
}

Relief QtDesignControls::reliefOf(const QWidget* control)
{
    return static_cast<Relief>(control->property(reliefProperty).toInt());
}

std::uint32_t QtDesignControls::backgroundOf(const QWidget* control)
{
    bool ok = false;
    const std::uint32_t rgb = control->property(backgroundProperty).toUInt(&ok);
    return ok ? rgb : 0xffffffu;
}

namespace {

// Whether the control is of one of the kinds.
bool isOf(QWidget* control, std::initializer_list<ComponentKind> kinds)
{
    const std::optional<ComponentKind> kind = QtDesignControls::kindOf(control);
    return kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
}

// Keeps what a drawn control shows and draws it again when it changed.
void keep(QWidget* control, const char* property, const QVariant& value)
{
    if (control->property(property) == value)
        return;
    control->setProperty(property, value);
    control->update();
}

// A control's colours from what it was given: white behind it when asked,
// and its text greyed as Tk greys a disabled widget. The widget itself stays
// enabled, as a disabled one would let no press through to the design page.
// The drawn kinds read the greyed mark themselves: a container's palette
// would pass on to the controls inside it.
void applyColours(QWidget* control)
{
    QPalette palette;
    if (control->autoFillBackground())
        palette.setColor(control->backgroundRole(), Qt::white);
    if (QtDesignControls::greyedOf(control) && QtDesignControls::kindOf(control) &&
        !DesignTkControl::draws(*QtDesignControls::kindOf(control)))
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(group, role, tk_look::disabledText);
    control->setPalette(palette);
}

}  // namespace

void QtDesignControls::setContainer(ControlRef control, ControlRef container)
{
    QWidget* widget = widgetOf(control);
    QWidget* into = container ? widgetOf(container) : design_.client;
    if (!into || widget->parentWidget() == into || widget->isAncestorOf(into) || widget == into)
        return;
    // The bounds the logic gave stay as they are: they are measured from
    // the new container now.
    const bool shown = !widget->isHidden();
    const QRect geometry = widget->geometry();
    widget->setParent(into);
    widget->setGeometry(geometry);
    widget->setVisible(shown);
    // A control put into a container lies above those already in it; the
    // marks stay above every control.
    widget->raise();
    if (overlay_)
        overlay_->raise();
}

void QtDesignControls::setGreyed(ControlRef control, bool greyed)
{
    QWidget* widget = widgetOf(control);
    if (greyedOf(widget) == greyed)
        return;
    widget->setProperty(greyedProperty, greyed);
    applyColours(widget);
    widget->update();
}

void QtDesignControls::setItems(ControlRef control, std::span<const std::string> items)
{
    QWidget* widget = widgetOf(control);
    if (!isOf(widget, {ComponentKind::ListBox, ComponentKind::ComboBox}))
        return;
    QStringList list;
    for (const std::string& item : items)
        list.push_back(qtText(item));
    keep(widget, itemsProperty, list);
}

void QtDesignControls::setRange(ControlRef control, int minimum, int maximum, int value)
{
    QWidget* widget = widgetOf(control);
    if (isOf(widget, {ComponentKind::SpinBox, ComponentKind::Scale, ComponentKind::ProgressBar}))
        keep(widget, rangeProperty, QList<QVariant>{minimum, maximum, value});
}

void QtDesignControls::setOrientation(ControlRef control, Orientation orientation)
{
    QWidget* widget = widgetOf(control);
    if (isOf(widget, {ComponentKind::Scale, ComponentKind::ProgressBar}))
        keep(widget, orientationProperty, static_cast<int>(orientation));
}

void QtDesignControls::setRelief(ControlRef control, Relief relief)
{
    QWidget* widget = widgetOf(control);
    if (isOf(widget, {ComponentKind::Frame}))
        keep(widget, reliefProperty, static_cast<int>(relief));
}

void QtDesignControls::setBackgroundColour(ControlRef control, std::uint32_t rgb)
{
    QWidget* widget = widgetOf(control);
    if (isOf(widget, {ComponentKind::Canvas}))
        keep(widget, backgroundProperty, rgb);
}

QString QtDesignControls::givenFontName(const QWidget* control)
{
    return control->property(fontNameProperty).toString();
}

int QtDesignControls::givenFontSize(const QWidget* control)
{
    return control->property(fontSizeProperty).toInt();
}

QWidget* QtDesignControls::controlTagged(std::int32_t number) const
{
    const auto found = tagged_.find(number);
    return found == tagged_.end() ? nullptr : found->second.data();
}

ControlRef QtDesignControls::createControl(ComponentKind kind)
{
    if (!design_.client)
        return {};
    // Controls made on a visible canvas are shown and clipped against all
    // their siblings one by one: with thousands that is quadratic. Made on a
    // hidden one, they are drawn once, together, when it shows again.
    if (bulkDepth_ > 0 && !hiddenForBulk_ && design_.client->isVisible()) {
        // Hiding hands the focus to the next widget of the main window; it
        // comes back once the canvas shows.
        QWidget* focused = QApplication::focusWidget();
        bulkFocus_ = design_.client->isAncestorOf(focused) ? focused : nullptr;
        hiddenForBulk_ = true;
        design_.client->hide();
    }
    QWidget* made = widgetsOf(kind).make(design_.client);
    made->setProperty(kindProperty, kindIndex(kind));
    made->hide();
    live_.insert(made);
    return refOf(made);
}

void QtDesignControls::destroyControl(ControlRef control)
{
    // A container's widget takes the controls inside it along: whichever
    // goes first, each is forgotten once and deleted once.
    QWidget* widget = widgetOf(control);
    if (!live_.contains(widget))
        return;
    std::vector<QWidget*> going{widget};
    for (QWidget* inside : widget->findChildren<QWidget*>())
        if (live_.contains(inside))
            going.push_back(inside);
    for (QWidget* gone : going) {
        live_.erase(gone);
        if (const auto found = tagged_.find(numberOf(gone)); found != tagged_.end() && found->second == gone)
            tagged_.erase(found);
    }
    delete widget;
}

void QtDesignControls::setTag(ControlRef control, std::int32_t number)
{
    QWidget* widget = widgetOf(control);
    if (const auto found = tagged_.find(numberOf(widget)); found != tagged_.end() && found->second == widget)
        tagged_.erase(found);
    widget->setProperty(tagProperty, number);
    tagged_[number] = widget;
}

void QtDesignControls::move(ControlRef control, Rect r)
{
    const Rect held = clampedBounds(r);
    widgetOf(control)->setGeometry(held.left, held.top, held.width, held.height);
}

void QtDesignControls::setVisible(ControlRef control, bool visible)
{
    widgetOf(control)->setVisible(visible);
}

void QtDesignControls::setCaption(ControlRef control, std::string_view caption)
{
    QWidget* widget = widgetOf(control);
    if (const std::optional<ComponentKind> kind = kindOf(widget))
        widgetsOf(*kind).setCaption(widget, qtText(caption));
}

void QtDesignControls::setFont(ControlRef control, std::string_view name, int pointSize)
{
    QWidget* widget = widgetOf(control);
    widget->setProperty(fontNameProperty, qtText(name));
    widget->setProperty(fontSizeProperty, pointSize);
    QFont font = widget->font();
    if (name.empty() || pointSize <= 0) {
        // A kind without a font of its own (a scale's numbers) shows Tk's
        // default, 12 pixels high on X11.
        font = QFont();
        font.setPixelSize(tkDefaultFontPixels);
    } else {
        font.setFamily(qtText(name));
        font.setPointSize(std::clamp(pointSize, 1, largestDrawnPointSize));
    }
    widget->setFont(font);
}

void QtDesignControls::setChecked(ControlRef control, bool checked)
{
    if (QAbstractButton* button = choiceButtonOf(control))
        button->setChecked(checked);
}

void QtDesignControls::setMultiline(ControlRef control, bool multiline)
{
    if (DesignEditBox* box = editBoxOf(control))
        box->setMultiline(multiline);
}

void QtDesignControls::setScrollBars(ControlRef control, ScrollBarSetting setting)
{
    if (QWidget* widget = widgetOf(control); kindOf(widget) == ComponentKind::ListBox) {
        keep(widget, scrollBarsProperty, static_cast<int>(setting));
        return;
    }
    DesignEditBox* box = editBoxOf(control);
    if (!box)
        return;
    const bool vertical = setting == ScrollBarSetting::Vertical || setting == ScrollBarSetting::Both;
    const bool horizontal = setting == ScrollBarSetting::Horizontal || setting == ScrollBarSetting::Both;
    box->setScrollBars(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff,
                       horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QtDesignControls::setAlignment(ControlRef control, TextAlignment alignment)
{
    QWidget* widget = widgetOf(control);
    const std::optional<ComponentKind> kind = kindOf(widget);
    if (kind && widgetsOf(*kind).setAlignment)
        widgetsOf(*kind).setAlignment(widget, qtAlignment(alignment));
}

void QtDesignControls::setInputMode(ControlRef control, InputMode mode)
{
    if (DesignEditBox* box = editBoxOf(control))
        box->setInputMode(mode == InputMode::Password, mode == InputMode::ReadOnly);
}

void QtDesignControls::setLabelBorder(ControlRef control, LabelBorder border)
{
    QWidget* widget = widgetOf(control);
    if (kindOf(widget) != ComponentKind::Label)
        return;
    // An unchanged border is not redrawn.
    auto* label = static_cast<QLabel*>(widget);
    const QFrame::Shape shape = border == LabelBorder::SingleLine ? QFrame::Box : QFrame::NoFrame;
    if (label->frameShape() != shape)
        label->setFrameShape(shape);
}

void QtDesignControls::setWhiteBackground(ControlRef control, bool white)
{
    QWidget* widget = widgetOf(control);
    // Buttons fill with the button colour, not the window colour.
    widget->setAutoFillBackground(white);
    applyColours(widget);
}

void QtDesignControls::focus(ControlRef control)
{
    // Qt would hand a hidden widget the focus once it shows; a design
    // control takes it now or not at all.
    QWidget* widget = widgetOf(control);
    if (!widget->isHidden() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

void QtDesignControls::focusShapeBox()
{
    if (design_.shapeBox)
        design_.shapeBox->setFocus(Qt::OtherFocusReason);
}

void QtDesignControls::setDesignWindowCaption(std::string_view caption)
{
    if (design_.window)
        design_.window->setWindowTitle(qtText(caption));
}

void QtDesignControls::setDesignWindowClientSize(Size client)
{
    if (!design_.window)
        return;
    const QMargins frame = design_.window->contentsMargins();
    const Size held = clampedClientSize(client);
    design_.window->resize(held.width + frame.left() + frame.right(), held.height + frame.top() + frame.bottom());
}

void QtDesignControls::showSelectionMarks(std::span<const SelectionMark> marks)
{
    if (overlay_)
        overlay_->setMarks({marks.begin(), marks.end()});
}

void QtDesignControls::showRubberBand(std::optional<Rect> band)
{
    if (overlay_)
        overlay_->setBand(band);
}

void QtDesignControls::showGrid(int spacing)
{
    gridSpacing_ = spacing;
    QWidget* client = design_.client;
    if (!client)
        return;
    // The dots are the client area's own background, a tile of one dot,
    // so they lie beneath the controls and cost nothing to draw.
    QPalette palette = client->palette();
    if (spacing <= 0) {
        palette.setBrush(QPalette::Window, background_);
    } else {
        QPixmap tile(spacing, spacing);
        tile.fill(background_);
        QPainter painter(&tile);
        painter.setPen(QColor(96, 96, 96));
        painter.drawPoint(0, 0);
        painter.end();
        palette.setBrush(QPalette::Window, QBrush(tile));
    }
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    client->update();
}

void QtDesignControls::beginBulk()
{
    // Each control moved on a visible canvas adds its old and new place to
    // the area to redraw, which grows slower with every rectangle: many are
    // drawn once, when the bulk ends.
    if (bulkDepth_++ == 0 && design_.client)
        design_.client->setUpdatesEnabled(false);
}

void QtDesignControls::endBulk()
{
    if (bulkDepth_ == 0 || --bulkDepth_ > 0 || !design_.client)
        return;
    // Updates come back while the canvas is still hidden, where they cost
    // nothing.
    design_.client->setUpdatesEnabled(true);
    if (hiddenForBulk_) {
        hiddenForBulk_ = false;
        design_.client->show();
        // A paste keeps the focus where it was; a control the change deleted
        // keeps it no more.
        if (bulkFocus_ && bulkFocus_->isVisible() && bulkFocus_->isEnabled())
            bulkFocus_->setFocus(Qt::OtherFocusReason);
        bulkFocus_ = nullptr;
        // Each control shown with it has asked to be drawn on its own; one
        // redraw of the window draws them all, in one pass.
        QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    }
    if (design_.window)
        design_.window->update();
}
