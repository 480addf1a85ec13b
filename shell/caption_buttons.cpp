/*
 * Lays out a design window's title bar from its outer width, using DesignWindow's border and
 * title-bar sizes.
 */
#include "shell/caption_buttons.h"

#include "shell/design_window.h"

namespace {
constexpr int buttonWidth = 26;
constexpr int buttonHeight = 20;
constexpr int buttonTop = 3;
constexpr int captionIndent = 6;
}  // namespace

std::vector<QRect> captionButtonRects(int windowWidth)
{
    std::vector<QRect> buttons;
    for (int fromRight = 0; fromRight < 3; ++fromRight) {
        // The button fromRight places from the right sits at width minus the right border minus
        // (fromRight + 1) button widths.
        const int left = windowWidth - DesignWindow::borderRight - (fromRight + 1) * buttonWidth;
        // Stops at the first button that would cross the left border, so the buttons shown are
        // always the rightmost ones.
        if (left < DesignWindow::borderLeft)
            break;
        buttons.emplace_back(left, buttonTop, buttonWidth, buttonHeight);
    }
    return buttons;
}

QRect captionTextRect(int windowWidth)
{
    const std::vector<QRect> buttons = captionButtonRects(windowWidth);
    const int left = DesignWindow::borderLeft + captionIndent;
    // back() is the leftmost button shown, so the text ends where that button begins.
    const int right = buttons.empty() ? windowWidth - DesignWindow::borderRight : buttons.back().left();
    // Too narrow for any text gives an empty rectangle.
    if (right <= left)
        return {};
    return {left, 0, right - left, DesignWindow::titleBottom};
}
