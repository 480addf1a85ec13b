// The design window's title bar at every width down to none: its buttons
// never cover each other, the caption or the frame.

#include "shell/caption_buttons.h"
#include "shell/design_window.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Formats a rectangle as "left,top widthxheight" for the failure messages below.
std::string describe(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Reading the table, each further button needs 26 more pixels: none up to 32, one from 33, two
// from 59, three from 85, and never more than three.
TEST(CaptionButtons, AsManyAsFitFromTheRight)
{
    const struct {
        int width;
        int shown;
    } cases[] = {
        {7, 0}, {32, 0},                                  // the narrowest windows: borders only
        {33, 1}, {58, 1}, {59, 2}, {84, 2}, {85, 3}, {347, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const std::vector<QRect> buttons = captionButtonRects(c.width);
        // An ASSERT in the loop ends the whole test, so a wrong count hides the later widths.
        ASSERT_EQ(buttons.size(), static_cast<std::size_t>(c.shown));
        if (!buttons.empty()) {
            // The first rectangle is the rightmost one. QRect::right() is left + width - 1, so its
            // last pixel sits just inside the right border.
            EXPECT_EQ(buttons.front().right(), c.width - DesignWindow::borderRight - 1);  // close, against the border
        }
    }
}

TEST(CaptionButtons, NeverOverlapEachOtherTheCaptionOrTheFrame)
{
    // Every width from 7 to 400 is checked, not only the thresholds in the table above.
    for (int width = 7; width <= 400; ++width) {
        SCOPED_TRACE(width);
        const std::vector<QRect> buttons = captionButtonRects(width);
        // The title bar's area inside the frame: the full width less both borders, from the top
        // down to the title's bottom.
        const QRect inside(DesignWindow::borderLeft, 0, width - DesignWindow::borderLeft - DesignWindow::borderRight,
                           DesignWindow::titleBottom);
        const QRect caption = captionTextRect(width);
        // QRect::contains is false for an empty rectangle, so a caption that has shrunk to nothing
        // is skipped rather than failed.
        if (!caption.isEmpty()) {
            EXPECT_TRUE(inside.contains(caption)) << describe(caption);
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside.contains(buttons[i])) << "button " << i << " at " << describe(buttons[i]);
            // An empty caption intersects nothing, so this check needs no guard.
            EXPECT_FALSE(buttons[i].intersects(caption)) << "button " << i << " and the caption";
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(buttons[i].intersects(buttons[j])) << "buttons " << i << " and " << j;
        }
    }
}

// What is drawn on the title bar: everything that is not the frame's colour
// lies in the caption or a button, and every button shows its glyph.
TEST(CaptionButtons, DrawnWhereTheyAre)
{
    // Any title-bar pixel not in this colour counts as drawn content.
    const QRgb frame = qRgb(0, 120, 215);
    for (int width : {7, 20, 33, 45, 58, 59, 70, 84, 85, 120, 347}) {
        SCOPED_TRACE(width);
        // With no parent the window is top-level, so grab() renders its own title bar.
        DesignWindow window(nullptr);
        // A long title fills the caption, so a caption that is not clipped would spill into the
        // buttons.
        window.setWindowTitle(QStringLiteral("一个很长很长的窗口标题 Quillform_DesignWindow"));
        window.resize(width, 120);
        // Converting to RGB32 gives opaque pixels, so they compare equal to qRgb, whose alpha is
        // 255.
        const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // This confirms that the resize took effect, so the pixels below really show this width.
        ASSERT_EQ(picture.width(), width);

        const std::vector<QRect> buttons = captionButtonRects(width);
        const QRect caption = captionTextRect(width);
        std::vector<int> glyphPixels(buttons.size(), 0);
        int strayPixels = 0;
        QPoint firstStray;
        // Only the title bar's rows are scanned.
        for (int y = 0; y < DesignWindow::titleBottom; ++y)
            for (int x = 0; x < width; ++x) {
                if (picture.pixel(x, y) == frame)
                    continue;
                // A pixel inside both the caption and a button still counts toward that button's
                // glyph.
                bool placed = caption.contains(x, y);
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (buttons[i].contains(x, y)) {
                        ++glyphPixels[i];
                        placed = true;
                    }
                // The post-increment records the position of the first stray pixel only.
                if (!placed && strayPixels++ == 0)
                    firstStray = {x, y};
            }
        EXPECT_EQ(strayPixels, 0) << "the first at " << firstStray.x() << ", " << firstStray.y();
        // Every button must draw at least one pixel that differs from the frame.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_GT(glyphPixels[i], 0) << "button " << i << " shows no glyph";
    }
}

}  // namespace
