#include "host/design_overlay.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace {

QRect toQRect(Rect r) { return {r.left, r.top, r.width, r.height}; }

// The current component's handles are filled with the selection colour, the
// others' hollow, so the one the sheet shows and the others line up with
// stands out.
const QColor markColour(0, 120, 215);

}  // namespace

DesignOverlay::DesignOverlay(QWidget* client) : QWidget(client)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // As large as a client area gets; the client clips it.
    setGeometry(0, 0, 32767 + 2 * handleSize, 32767 + 2 * handleSize);
    raise();
    show();
}

QRect DesignOverlay::markArea(const SelectionMark& mark)
{
    return toQRect(mark.bounds).adjusted(-handleSize, -handleSize, handleSize + 1, handleSize + 1);
}

void DesignOverlay::updateMarks(const std::vector<SelectionMark>& marks)
{
    // A few marks are drawn again each in its own place; many at once in
    // the one rectangle around them all, as Qt's update region grows slower
    // with every rectangle added to it than the painting it saves.
    constexpr std::size_t fewMarks = 32;
    if (marks.size() <= fewMarks) {
        for (const SelectionMark& mark : marks)
            update(markArea(mark));
        return;
    }
    QRect around;
    for (const SelectionMark& mark : marks)
        around |= markArea(mark);
    update(around);
}

void DesignOverlay::setMarks(std::vector<SelectionMark> marks)
{
    if (marks == marks_)
        return;
    // Only what the old and the new marks cover is drawn again: a move of a
    // few widgets among thousands repaints a few small areas.
    updateMarks(marks_);
    marks_ = std::move(marks);
    updateMarks(marks_);
    // Controls made since are stacked above; the marks go on top again.
    raise();
}

void DesignOverlay::setBand(std::optional<Rect> band)
{
    if (band == band_)
        return;
    if (band_)
        update(toQRect(*band_).adjusted(-1, -1, 2, 2));
    band_ = band;
    if (band_)
        update(toQRect(*band_).adjusted(-1, -1, 2, 2));
    raise();
}

void DesignOverlay::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    // Filled rectangles only, gathered by colour and drawn in one call each:
    // a thousand marks are drawn at every step of a drag.
    QList<QRect> outlines;
    QList<QRect> handles;
    QList<QRect> hollows;
    for (const SelectionMark& mark : marks_) {
        if (!markArea(mark).intersects(dirty))
            continue;
        const QRect r = toQRect(mark.bounds);
        // A thin outline, then eight handles: the corners and the middles of
        // the sides, hollow but for the current component's.
        outlines << QRect(r.left() - 1, r.top() - 1, r.width() + 2, 1) << QRect(r.left() - 1, r.bottom() + 1, r.width() + 2, 1)
                 << QRect(r.left() - 1, r.top(), 1, r.height()) << QRect(r.right() + 1, r.top(), 1, r.height());
        const int xs[] = {r.left() - 1, r.left() + r.width() / 2, r.right() + 1};
        const int ys[] = {r.top() - 1, r.top() + r.height() / 2, r.bottom() + 1};
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row) {
                if (column == 1 && row == 1)
                    continue;
                const QRect handle(xs[column] - handleSize / 2, ys[row] - handleSize / 2, handleSize, handleSize);
                handles << handle;
                if (!mark.current)
                    hollows << handle.adjusted(1, 1, -1, -1);
            }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(markColour);
    painter.drawRects(outlines);
    painter.drawRects(handles);
    painter.setBrush(Qt::white);
    painter.drawRects(hollows);
    if (band_) {
        QColor fill = markColour;
        fill.setAlpha(40);
        painter.setPen(QPen(markColour, 1, Qt::DashLine));
        painter.setBrush(fill);
        painter.drawRect(toQRect(*band_));
    }
}
