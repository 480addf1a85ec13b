/*
 * Lays out the added buttons from the window's right edge leftward, the last-added one rightmost.
 */
#include "shell/strip_end.h"

#include <QWidget>

void StripEnd::add(QWidget* button)
{
    buttons_.push_back(button);
}

void StripEnd::place(int clientWidth) const
{
    int right = clientWidth;
    for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button) {
        right -= (*button)->width();
        (*button)->move(right, 0);
    }
}
