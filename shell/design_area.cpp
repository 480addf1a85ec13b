/*
 * Puts the design window into the shape box and ties the page's scroll bars and wheel to the box's
 * position. embedDesignWindow sets the scroll ranges that the scrolling handlers then move within.
 */
#include "shell/design_area.h"

#include "shell/design_window.h"
#include "shell/shape_box.h"

#include <QScrollBar>

void embedDesignWindow(DesignWindow& window, const DesignArea& area, Size screen)
{
    window.setParent(area.shapeBox);
    window.move(DesignWindow::pinnedPosition);
    const QSize allowance = window.size() - window.clientSize();
    window.resize(allowance + QSize(initialDesignClientSize.width, initialDesignClientSize.height));
    // With the 7 x 30 frame allowance and a 1920 x 1080 screen, the box is 1957 x 1140, giving
    // scroll maxima of 1557 and 740.
    const Size box = shapeBoxSizeFor({allowance.width(), allowance.height()}, screen);
    area.shapeBox->resize(box.width, box.height);
    area.horizontal->setMaximum(scrollMaximumFor(area.shapeBox->width()));
    area.vertical->setMaximum(scrollMaximumFor(area.shapeBox->height()));
    window.show();
}

void connectDesignScrolling(const DesignArea& area)
{
    ShapeBox* box = area.shapeBox;
    QObject::connect(area.vertical, &QScrollBar::valueChanged, box,
                     [box](int position) { box->move(box->x(), shapeBoxTopFor(position)); });
    QObject::connect(area.horizontal, &QScrollBar::valueChanged, box,
                     [box](int position) { box->move(shapeBoxLeftFor(position), box->y()); });
    QScrollBar* vertical = area.vertical;
    box->onWheel = [box, vertical](int notches) {
        vertical->setValue(vertical->value() - wheelStep * notches);
        // The value is read back after setValue, which keeps it within the bar's range, so the
        // wheel never moves the box past either end.
        box->move(box->x(), shapeBoxTopFor(vertical->value()));
    };
}
