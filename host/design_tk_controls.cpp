#include "host/design_tk_controls.h"

#include "host/qt_design_controls.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>

namespace {

// Widths in pixels as Tk 8.6 draws them on X11.
constexpr int reliefWidth = 2;    // frames and group boxes
constexpr int entryBorder = 1;    // list box, spin box, scale: bd=1
constexpr int highlightWidth = 1; // the focus ring Tk reserves around them
constexpr int scrollBarWidth = 15;
constexpr int scaleTroughWidth = 15;
constexpr int scaleSliderLength = 30;
constexpr int arrowButtonWidth = 15;

QColor textColour(const QWidget& control)
{
    return QtDesignControls::greyedOf(&control) ? tk_look::disabledText : QColor(Qt::black);
}

// One ring of a 3D border: the top and left edges in one colour, the bottom
// and right in the other.
void drawRing(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(bottomRight);
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
}

// Tk's relief: sunken is dark above and left, raised light; a groove is
// sunken outside and raised inside, a ridge the other way round.
void drawRelief(QPainter& p, QRect r, Relief relief, int width)
{
    const QColor& dark = tk_look::darkShadow;
    const QColor& light = tk_look::lightShadow;
    for (int ring = 0; ring < width; ++ring, r.adjust(1, 1, -1, -1)) {
        const bool outer = ring < width / 2 || width == 1;
        switch (relief) {
        case Relief::Flat:
            return;
        case Relief::Sunken:
            drawRing(p, r, dark, light);
            break;
        case Relief::Raised:
            drawRing(p, r, light, dark);
            break;
        case Relief::Groove:
            drawRing(p, r, outer ? dark : light, outer ? light : dark);
            break;
        case Relief::Ridge:
            drawRing(p, r, outer ? light : dark, outer ? dark : light);
            break;
        }
    }
}

void drawArrow(QPainter& p, const QRect& box, Qt::ArrowType direction, const QColor& colour)
{
    const QPoint c = box.center();
    const int s = std::max(2, std::min(box.width(), box.height()) / 4);
    QPolygon arrow;
    switch (direction) {
    case Qt::UpArrow:
        arrow << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2) << QPoint(c.x(), c.y() - s / 2 - 1);
        break;
    case Qt::DownArrow:
        arrow << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2) << QPoint(c.x(), c.y() + s / 2 + 1);
        break;
    case Qt::LeftArrow:
        arrow << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s) << QPoint(c.x() - s / 2 - 1, c.y());
        break;
    default:
        arrow << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s) << QPoint(c.x() + s / 2 + 1, c.y());
        break;
    }
    p.setPen(colour);
    p.setBrush(colour);
    p.drawPolygon(arrow);
    p.setBrush(Qt::NoBrush);
}

// A raised grey button with an arrow on it, as Tk draws a scroll bar's or a
// spin box's.
void drawArrowButton(QPainter& p, const QRect& box, Qt::ArrowType direction, const QColor& ink)
{
    p.fillRect(box, tk_look::background);
    drawRelief(p, box, Relief::Raised, 1);
    drawArrow(p, box, direction, ink);
}

// The white field of an entry, list box or spin box inside its focus ring
// and sunken border; returns what lies inside the border.
QRect drawField(QPainter& p, const QRect& outer)
{
    p.fillRect(outer, tk_look::background);
    const QRect bordered = outer.adjusted(highlightWidth, highlightWidth, -highlightWidth, -highlightWidth);
    p.fillRect(bordered, Qt::white);
    drawRelief(p, bordered, Relief::Sunken, entryBorder);
    return bordered.adjusted(entryBorder, entryBorder, -entryBorder, -entryBorder);
}

void drawScrollBar(QPainter& p, const QRect& r, Qt::Orientation orientation, const QColor& ink)
{
    p.fillRect(r, tk_look::trough);
    drawRelief(p, r, Relief::Sunken, 1);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    const bool vertical = orientation == Qt::Vertical;
    const int side = vertical ? inner.width() : inner.height();
    const QRect first = vertical ? QRect(inner.left(), inner.top(), side, side) : QRect(inner.left(), inner.top(), side, side);
    const QRect last = vertical ? QRect(inner.left(), inner.bottom() - side + 1, side, side)
                                : QRect(inner.right() - side + 1, inner.top(), side, side);
    drawArrowButton(p, first, vertical ? Qt::UpArrow : Qt::LeftArrow, ink);
    drawArrowButton(p, last, vertical ? Qt::DownArrow : Qt::RightArrow, ink);
    // The slider covers the whole trough: an empty list has nothing to scroll.
    const QRect slider = vertical ? QRect(inner.left(), first.bottom() + 1, side, last.top() - first.bottom() - 1)
                                  : QRect(first.right() + 1, inner.top(), last.left() - first.right() - 1, side);
    p.fillRect(slider, tk_look::background);
    drawRelief(p, slider, Relief::Raised, 1);
}

QString captionOf(const QWidget& control)
{
    return QtDesignControls::captionOf(&control);
}

void paintFrame(QPainter& p, const QWidget& control)
{
    p.fillRect(control.rect(), tk_look::background);
    drawRelief(p, control.rect(), QtDesignControls::reliefOf(&control), reliefWidth);
}

void paintGroupBox(QPainter& p, const QWidget& control)
{
    p.fillRect(control.rect(), tk_look::background);
    const QFontMetrics metrics(control.font());
    const QString title = captionOf(control);
    // The groove runs through the middle of the title, which sits on the
    // top edge a little way in from the left corner.
    const int top = title.isEmpty() ? 0 : metrics.height() / 2;
    drawRelief(p, control.rect().adjusted(0, top, 0, 0), Relief::Groove, reliefWidth);
    if (title.isEmpty())
        return;
    constexpr int labelSpacing = 1;
    constexpr int labelMargin = 4;
    const QRect label(reliefWidth + labelMargin, 0, metrics.horizontalAdvance(title) + 2 * labelSpacing,
                      metrics.height());
    p.fillRect(label, tk_look::background);
    p.setPen(textColour(control));
    p.drawText(label.adjusted(labelSpacing, 0, -labelSpacing, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// The scroll bars a list box shows: the vertical one on the right, the
// horizontal one along the bottom.
std::pair<bool, bool> scrollBarsShown(const QWidget& control)
{
    const ScrollBarSetting setting = QtDesignControls::scrollBarsOf(&control);
    return {setting == ScrollBarSetting::Vertical || setting == ScrollBarSetting::Both,
            setting == ScrollBarSetting::Horizontal || setting == ScrollBarSetting::Both};
}

void paintListBox(QPainter& p, const QWidget& control)
{
    const auto [vertical, horizontal] = scrollBarsShown(control);
    QRect list = control.rect();
    if (vertical)
        list.setRight(list.right() - scrollBarWidth);
    if (horizontal)
        list.setBottom(list.bottom() - scrollBarWidth);
    const QRect inside = drawField(p, list);
    const QFontMetrics metrics(control.font());
    p.save();
    p.setClipRect(inside);
    p.setPen(textColour(control));
    int y = inside.top() + 1;
    for (const std::string& item : QtDesignControls::itemsOf(&control)) {
        if (y > inside.bottom())
            break;
        p.drawText(QRect(inside.left() + 1, y, inside.width() - 1, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   qtText(item));
        y += metrics.height() + 1;
    }
    p.restore();
    const QColor ink = textColour(control);
    if (vertical)
        drawScrollBar(p, QRect(list.right() + 1, 0, scrollBarWidth, list.height()), Qt::Vertical, ink);
    if (horizontal)
        drawScrollBar(p, QRect(0, list.bottom() + 1, list.width(), scrollBarWidth), Qt::Horizontal, ink);
    if (vertical && horizontal)
        p.fillRect(QRect(list.right() + 1, list.bottom() + 1, scrollBarWidth, scrollBarWidth), tk_look::background);
}

// An entry with buttons on its right: the combo box's drop arrow, the spin
// box's two arrows.
void paintEntryWithButtons(QPainter& p, const QWidget& control, const QString& text, bool spin)
{
    const QRect inside = drawField(p, control.rect());
    const QColor ink = textColour(control);
    const int buttons = std::min(arrowButtonWidth, inside.width());
    const QRect field(inside.left(), inside.top(), inside.width() - buttons, inside.height());
    p.save();
    p.setClipRect(field);
    p.setPen(ink);
    p.drawText(field.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.restore();
    const QRect button(field.right() + 1, inside.top(), buttons, inside.height());
    if (!spin) {
        drawArrowButton(p, button, Qt::DownArrow, ink);
        return;
    }
    const int half = button.height() / 2;
    drawArrowButton(p, QRect(button.left(), button.top(), button.width(), half), Qt::UpArrow, ink);
    drawArrowButton(p, QRect(button.left(), button.top() + half, button.width(), button.height() - half), Qt::DownArrow,
                    ink);
}

void paintComboBox(QPainter& p, const QWidget& control)
{
    paintEntryWithButtons(p, control, captionOf(control), false);
}

void paintSpinBox(QPainter& p, const QWidget& control)
{
    paintEntryWithButtons(p, control, QString::number(QtDesignControls::rangeOf(&control).minimum), true);
}

// Where along a trough of the given length a value lies, 0 to 1.
double fraction(const ControlRange& range, int value)
{
    if (range.maximum == range.minimum)
        return 0;
    return std::clamp(static_cast<double>(value - range.minimum) / (range.maximum - range.minimum), 0.0, 1.0);
}

// A Tk scale, laid out as Tk lays it out: for a horizontal one the label on
// top, the value over the slider, then the trough with the slider in it; for
// a vertical one the values' column on the left, the trough, the label to
// its right. Two pixels lie between the parts.
void drawSlider(QPainter& p, const QRect& slider, bool vertical)
{
    p.fillRect(slider, tk_look::background);
    drawRelief(p, slider, Relief::Raised, entryBorder);
    p.setPen(tk_look::darkShadow);
    const QPoint c = slider.center();
    if (vertical)
        p.drawLine(slider.left() + 1, c.y(), slider.right() - 1, c.y());
    else
        p.drawLine(c.x(), slider.top() + 1, c.x(), slider.bottom() - 1);
}

void paintScale(QPainter& p, const QWidget& control)
{
    constexpr int spacing = 2;
    constexpr int inset = highlightWidth + entryBorder;
    p.fillRect(control.rect(), tk_look::background);
    const QFontMetrics metrics(control.font());
    const int line = metrics.height();
    const QString title = captionOf(control);
    const ControlRange range = QtDesignControls::rangeOf(&control);
    const QString value = QString::number(std::clamp(range.value, std::min(range.minimum, range.maximum),
                                                     std::max(range.minimum, range.maximum)));
    const QColor ink = textColour(control);
    const int troughSide = scaleTroughWidth + 2 * entryBorder;
    p.setPen(ink);
    if (QtDesignControls::orientationOf(&control) == Orientation::Horizontal) {
        int y = inset;
        if (!title.isEmpty()) {
            p.drawText(inset + metrics.ascent() / 2, y + spacing + metrics.ascent(), title);
            y += line + spacing;
        }
        const int valueY = y + spacing;
        y += line + 2 * spacing;
        const QRect trough(inset, y, control.width() - 2 * inset, troughSide);
        const int travel = std::max(0, trough.width() - 2 * entryBorder - scaleSliderLength);
        const int sliderLeft = trough.left() + entryBorder + static_cast<int>(travel * fraction(range, range.value));
        const int centre = sliderLeft + scaleSliderLength / 2;
        p.drawText(centre - metrics.horizontalAdvance(value) / 2, valueY + metrics.ascent(), value);
        p.fillRect(trough, tk_look::trough);
        drawRelief(p, trough, Relief::Sunken, entryBorder);
        drawSlider(p, QRect(sliderLeft, trough.top() + entryBorder, scaleSliderLength, scaleTroughWidth), false);
        return;
    }
    // The values' column is as wide as the widest of the range's ends.
    const int valueWidth = std::max(metrics.horizontalAdvance(QString::number(range.minimum)),
                                    metrics.horizontalAdvance(QString::number(range.maximum)));
    const int valueRight = inset + spacing + valueWidth;
    const QRect trough(valueRight + spacing, inset, troughSide, control.height() - 2 * inset);
    const int travel = std::max(0, trough.height() - 2 * entryBorder - scaleSliderLength);
    const int sliderTop = trough.top() + entryBorder + static_cast<int>(travel * fraction(range, range.value));
    const int centre = sliderTop + scaleSliderLength / 2;
    p.drawText(valueRight - metrics.horizontalAdvance(value), centre - line / 2 + metrics.ascent(), value);
    if (!title.isEmpty())
        p.drawText(trough.right() + 1 + metrics.ascent() / 2, inset + 3 * metrics.ascent() / 2, title);
    p.fillRect(trough, tk_look::trough);
    drawRelief(p, trough, Relief::Sunken, entryBorder);
    drawSlider(p, QRect(trough.left() + entryBorder, sliderTop, scaleTroughWidth, scaleSliderLength), true);
}

// ttk's progress bar: a sunken trough with the bar filled from the left (a
// vertical one from the bottom) to value / maximum of its length.
void paintProgressBar(QPainter& p, const QWidget& control)
{
    const QRect r = control.rect();
    p.fillRect(r, tk_look::trough);
    drawRelief(p, r, Relief::Sunken, 1);
    const ControlRange range = QtDesignControls::rangeOf(&control);
    const double filled =
        range.maximum > 0 ? std::clamp(static_cast<double>(range.value) / range.maximum, 0.0, 1.0) : 0.0;
    const QRect inside = r.adjusted(1, 1, -1, -1);
    QRect bar;
    if (QtDesignControls::orientationOf(&control) == Orientation::Horizontal) {
        bar = QRect(inside.left(), inside.top(), static_cast<int>(inside.width() * filled), inside.height());
    } else {
        const int length = static_cast<int>(inside.height() * filled);
        bar = QRect(inside.left(), inside.bottom() - length + 1, inside.width(), length);
    }
    if (bar.width() <= 0 || bar.height() <= 0)
        return;
    p.fillRect(bar, QtDesignControls::greyedOf(&control) ? tk_look::disabledText : tk_look::progressBar);
    drawRelief(p, bar, Relief::Raised, 1);
}

void paintCanvas(QPainter& p, const QWidget& control)
{
    p.fillRect(control.rect(), QColor::fromRgb(QtDesignControls::backgroundOf(&control)));
}

using Paint = void (*)(QPainter&, const QWidget&);

// By kind, in the kinds' order; null for the kinds drawn by Qt's widgets.
const std::array<Paint, componentKindCount> painters = {{
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    paintFrame,
    paintGroupBox,
    paintListBox,
    paintComboBox,
    paintSpinBox,
    paintScale,
    paintProgressBar,
    paintCanvas,
}};

Paint painterOf(ComponentKind kind)
{
    return painters[static_cast<std::size_t>(kindIndex(kind))];
}

}  // namespace

DesignTkControl::DesignTkControl(ComponentKind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool DesignTkControl::draws(ComponentKind kind)
{
    return painterOf(kind) != nullptr;
}

void DesignTkControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painterOf(kind_)(painter, *this);
}
