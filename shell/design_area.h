#pragma once

#include "shell/design_scrolling.h"

class DesignWindow;
class QScrollBar;
class ShapeBox;

// The pieces of the design page that hold and scroll the design window.
struct DesignArea {
    ShapeBox* shapeBox;
    QScrollBar* horizontal;
    QScrollBar* vertical;
};

// Embeds the design window as it is made: puts it into the shape box at its
// pinned place with its initial client area, sizes the shape box from the
// screen and sets the scroll ranges to match.
void embedDesignWindow(DesignWindow& window, const DesignArea& area, Size screen);

// Connects the scroll bars and the wheel to the shape box.
void connectDesignScrolling(const DesignArea& area);
