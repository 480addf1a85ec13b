/*
 * Draws each toolbox picture in code onto a small transparent image. Each drawing function gets a
 * painter from drawn, and toolIcons calls drawn once per picture, in the order the toolbox's rows
 * use. The functions share three colours: ink for outlines, paper for white faces and accent for
 * the part that marks the kind.
 */
#include "shell/toolbox_icons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

const QColor ink(40, 40, 40);
const QColor paper(255, 255, 255);
const QColor accent(0, 122, 204);

// The painter is ended before the image is turned into a pixmap, so every stroke is in the image.
QIcon drawn(void (*draw)(QPainter&))
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // The fill leaves the parts that are not drawn transparent, so the list's own background shows
    // behind the picture.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(QPixmap::fromImage(image));
}

// Outlined arrow, tip at the top left, with a white face.
void pointer(QPainter& p)
{
    QPainterPath arrow;
    arrow.moveTo(4, 1);
    arrow.lineTo(4, 14);
    arrow.lineTo(7, 11);
    arrow.lineTo(9.5, 15);
    arrow.lineTo(11.5, 14);
    arrow.lineTo(9, 10);
    arrow.lineTo(13, 10);
    arrow.closeSubpath();
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawPath(arrow);
}

void label(QPainter& p)
{
    // A capital A standing for plain text.
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(2.5, 14), QPointF(8, 2));
    p.drawLine(QPointF(8, 2), QPointF(13.5, 14));
    p.drawLine(QPointF(5, 9.5), QPointF(11, 9.5));
}

void editBox(QPainter& p)
{
    // Half-pixel coordinates put a 1-pixel pen on pixel centres, so antialiased edges stay sharp
    // rather than blurring over two pixels.
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    p.setPen(QPen(accent, 1));
    // The accent line stands for the text cursor in the field.
    p.drawLine(QPointF(3.5, 5.5), QPointF(3.5, 10.5));
}

void button(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(225, 225, 225));
    // A grey rounded face, with a line for its caption.
    p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 2, 2);
    p.setPen(QPen(accent, 1));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
}

void radioButton(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    // The ring is drawn with an outline; the dot has no pen, so its edge stays soft and small.
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(8, 8), 3, 3);
}

void checkBox(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without NoBrush, the tick path would be filled with the paper brush set for the box.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(4, 8);
    tick.lineTo(7, 11);
    tick.lineTo(12, 4.5);
    p.drawPath(tick);
}

void frame(QPainter& p)
{
    // A sunken border: dark above and left, light below and right.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(130, 130, 130), 1));
    p.drawLine(1, 1, 14, 1);
    p.drawLine(1, 1, 1, 14);
    p.setPen(QPen(paper, 1));
    p.drawLine(2, 14, 14, 14);
    p.drawLine(14, 2, 14, 14);
    // The dark outer edge is drawn last, so it lies over the ends of the bevel lines.
    p.setPen(QPen(ink, 1));
    p.drawRect(0, 0, 15, 15);
}

void groupBox(QPainter& p)
{
    // A border with a title on its top edge.
    p.setPen(QPen(ink, 1));
    QPainterPath border;
    // The top edge stops at 5.5 and restarts at 12.5, leaving a gap where the accent title line
    // from 7 to 11 sits.
    border.moveTo(5.5, 4.5);
    border.lineTo(1.5, 4.5);
    border.lineTo(1.5, 14.5);
    border.lineTo(14.5, 14.5);
    border.lineTo(14.5, 4.5);
    border.lineTo(12.5, 4.5);
    p.drawPath(border);
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 4.5), QPointF(11, 4.5));
}

void listBox(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    // Three item lines, the middle one on an accent selection bar and drawn in paper colour to
    // read as selected.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRect(QRectF(1.5, 5.5, 13, 4));
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(3.5, 3.5), QPointF(10.5, 3.5));
    p.setPen(QPen(paper, 1));
    p.drawLine(QPointF(3.5, 7.5), QPointF(12.5, 7.5));
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(3.5, 11.5), QPointF(9.5, 11.5));
}

// An entry with a grey button on its right, for the combo and spin boxes.
void entryWithButton(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(0.5, 3.5, 15, 9));
    p.setBrush(QColor(225, 225, 225));
    // The grey button covers the right third of the entry drawn just before it.
    p.drawRect(QRectF(9.5, 3.5, 6, 9));
    p.setPen(QPen(accent, 1));
    p.drawLine(QPointF(2.5, 8), QPointF(7, 8));
}

void comboBox(QPainter& p)
{
    entryWithButton(p);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // A downward triangle on the button.
    p.drawPolygon(QPolygonF({QPointF(10.5, 6.5), QPointF(14.5, 6.5), QPointF(12.5, 10)}));
}

void spinBox(QPainter& p)
{
    entryWithButton(p);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The two triangles point up and down, away from y 8, the middle of the button.
    p.drawPolygon(QPolygonF({QPointF(10.5, 7.5), QPointF(14.5, 7.5), QPointF(12.5, 4.8)}));
    p.drawPolygon(QPolygonF({QPointF(10.5, 8.5), QPointF(14.5, 8.5), QPointF(12.5, 11.2)}));
}

void scale(QPainter& p)
{
    // A trough with the slider in it.
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(195, 195, 195));
    p.drawRect(QRectF(0.5, 6.5, 15, 4));
    p.setBrush(accent);
    p.drawRect(QRectF(5.5, 3.5, 4, 10));
}

void progressBar(QPainter& p)
{
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(195, 195, 195));
    p.drawRect(QRectF(0.5, 4.5, 15, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The accent fill covers 8 of the 13 inner pixels, so the bar reads as partly done.
    p.drawRect(QRectF(1.5, 5.5, 8, 6));
}

void canvas(QPainter& p)
{
    // A white sheet with something drawn on it.
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(accent, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(6, 6), 3, 3);
    p.drawLine(QPointF(3, 13), QPointF(13, 8));
}

}  // namespace

// The order here must match the toolbox rows, because setToolIcons gives row i the icon at index
// i.
std::array<QIcon, toolCount> toolIcons()
{
    return {drawn(pointer),  drawn(label),    drawn(editBox), drawn(button),      drawn(radioButton),
            drawn(checkBox), drawn(frame),    drawn(groupBox), drawn(listBox),    drawn(comboBox),
            drawn(spinBox),  drawn(scale),    drawn(progressBar), drawn(canvas)};
}
