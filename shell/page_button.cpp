/*
 * Paints a flat button as a filled rectangle with its caption centred, choosing the colour pair by
 * focus first, then hover, then the plain state; setColours replaces all three pairs and repaints.
 */
#include "shell/page_button.h"

#include <QPainter>

PageButton::PageButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    // Without this the widget gets no repaint when the mouse enters or leaves, so the hover pair
    // would not show.
    setAttribute(Qt::WA_Hover);
    const ColourPair plain{QColor(128, 128, 128), QColor(240, 240, 240)};
    colours_ = {plain, plain, plain};
}

void PageButton::setColours(const Colours& colours)
{
    colours_ = colours;
    update();
}

PageButton::ColourPair PageButton::currentPair() const
{
    if (hasFocus())
        return colours_[Focused];
    if (underMouse())
        return colours_[MouseOver];
    return colours_[Normal];
}

void PageButton::paintEvent(QPaintEvent*)
{
    const ColourPair pair = currentPair();
    QPainter painter(this);
    painter.fillRect(rect(), pair.background);
    // A button with nothing to do shows it in a paler text.
    painter.setPen(isEnabled() ? pair.text : pair.background.darker(125));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
