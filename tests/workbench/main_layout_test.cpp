// The main window's layout rules on plain rectangles.

#include "shell/main_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The arrangement after the window was laid out at an outer size.
WorkbenchGeometry laidOutAt(Size outer, WorkbenchGeometry g = initialGeometry())
{
    arrangeWorkbench(g, outer, clientFromOuter(outer));
    return g;
}

TEST(MainWindowFloor, SmallerSizesSnapUpPerAxis)
{
    EXPECT_EQ(flooredOuterSize({700, 400}), (Size{800, 485}));
    EXPECT_EQ(flooredOuterSize({900, 400}), (Size{900, 485}));
    EXPECT_EQ(flooredOuterSize({700, 600}), (Size{800, 600}));
    EXPECT_EQ(flooredOuterSize({1089, 785}), (Size{1089, 785}));
}

TEST(MainWindowFloor, ShrunkWindowIsLaidOutForTheFloor)
{
    const WorkbenchGeometry g = laidOutAt(flooredOuterSize({700, 400}));
    // Client 784 x 446.
    EXPECT_EQ(g.toolbox, (Rect{643, 0, 141, 404}));
    EXPECT_EQ(g.codeView, (Rect{0, 22, 784, 405}));
    EXPECT_EQ(g.pageControl, (Rect{0, 23, 800, 467}));
    EXPECT_EQ(g.eventList, (Rect{1, 410, 178, 294}));
    EXPECT_EQ(g.statusSectionWidth, 430);
}

TEST(MainWindowLayout, StartSizePlacesEveryControl)
{
    const WorkbenchGeometry g = laidOutAt({1089, 785});  // client 1073 x 746
    EXPECT_EQ(g.topSplitter, (Rect{0, 21, 1073, 2}));
    EXPECT_EQ(g.leftSplitter, (Rect{180, 0, 2, 703}));
    EXPECT_EQ(g.toolbox, (Rect{932, 0, 141, 704}));
    EXPECT_EQ(g.rightSplitter, (Rect{930, 0, 2, 704}));
    EXPECT_EQ(g.pageControl, (Rect{0, 23, 1089, 767}));
    EXPECT_EQ(g.sheet, (Rect{1, 25, 179, 679}));
    EXPECT_EQ(g.horizontalScroll, (Rect{181, 688, 736, 15}));
    EXPECT_EQ(g.verticalScroll, (Rect{916, 0, 15, 688}));
    EXPECT_EQ(g.filler, (Rect{917, 688, 15, 15}));
    EXPECT_EQ(g.codeView, (Rect{0, 22, 1073, 705}));
    EXPECT_EQ(g.statusSectionWidth, 719);
    EXPECT_EQ(g.eventList, (Rect{1, 410, 178, 294}));
    EXPECT_EQ(g.eventColumnWidth, 153);
}

TEST(MainWindowLayout, LeavesSelectorFrameAndButtonsAlone)
{
    const WorkbenchGeometry initial = initialGeometry();
    const WorkbenchGeometry g = laidOutAt({1500, 900});
    EXPECT_EQ(g.selector, initial.selector);
    EXPECT_EQ(g.shapeBox, initial.shapeBox);
    EXPECT_EQ(g.windowButton, initial.windowButton);
}

TEST(MainWindowLayout, RightColumnFollowsTheWidth)
{
    struct Case {
        int outerWidth;
        int toolboxLeft;
        int verticalScrollLeft;
        int horizontalScrollWidth;
        int codeViewWidth;
        int statusSectionWidth;
    };
    const Case cases[] = {
        {800, 643, 627, 447, 784, 430},
        {1089, 932, 916, 736, 1073, 719},
        {1920, 1763, 1747, 1567, 1904, 1550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outerWidth);
        const WorkbenchGeometry g = laidOutAt({c.outerWidth, 785});
        EXPECT_EQ(g.toolbox.left, c.toolboxLeft);
        EXPECT_EQ(g.rightSplitter.left, c.toolboxLeft - 2);
        EXPECT_EQ(g.verticalScroll.left, c.verticalScrollLeft);
        EXPECT_EQ(g.horizontalScroll.width, c.horizontalScrollWidth);
        EXPECT_EQ(g.filler.left, 181 + c.horizontalScrollWidth);
        EXPECT_EQ(g.codeView.width, c.codeViewWidth);
        EXPECT_EQ(g.statusSectionWidth, c.statusSectionWidth);
    }
}

TEST(MainWindowLayout, EventListFollowsTheHeight)
{
    struct Case {
        int outerHeight;
        Rect eventList;
        int columnWidth;
        int scrollBarsTop;  // 横向滚动条.top and 纵向滚动条.height
    };
    const Case cases[] = {
        {485, {1, 410, 178, 294}, 153, 388},
        {530, {1, 410, 178, 294}, 153, 433},
        {546, {1, 410, 178, 56}, 136, 449},
        {600, {1, 410, 178, 110}, 136, 503},
        {784, {1, 410, 178, 294}, 136, 687},
        {785, {1, 410, 178, 294}, 153, 688},
        {900, {1, 525, 178, 294}, 153, 803},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outerHeight);
        const WorkbenchGeometry g = laidOutAt({1089, c.outerHeight});
        EXPECT_EQ(g.eventList, c.eventList);
        EXPECT_EQ(g.eventColumnWidth, c.columnWidth);
        EXPECT_EQ(g.horizontalScroll.top, c.scrollBarsTop);
        EXPECT_EQ(g.verticalScroll.height, c.scrollBarsTop);
    }
}

TEST(MainWindowLayout, EventListStaysPutBetween531And545)
{
    for (int height : {531, 540, 545}) {
        SCOPED_TRACE(height);
        const WorkbenchGeometry before = laidOutAt({1089, 900});
        const WorkbenchGeometry g = laidOutAt({1089, height}, before);
        EXPECT_EQ(g.eventList, before.eventList);
        EXPECT_EQ(g.eventColumnWidth, before.eventColumnWidth);
    }
}

TEST(TrackingLimits, FromTheStartSizeAndTheScreen)
{
    EXPECT_EQ(sizeLimits({1089, 785}, {1920, 1080}), (SizeLimits{{539, 205}, {1920, 1080}}));
}

struct LeftDrag {
    int after;
    int outerHeight;
    int splitterLeft;  // where the splitter ends; the sheet is this minus 1 wide
    int eventColumnWidth;
    friend std::ostream& operator<<(std::ostream& out, const LeftDrag& d)
    {
        return out << "to " << d.after << " on height " << d.outerHeight;
    }
};

class LeftSplitterDrag : public testing::TestWithParam<LeftDrag> {};

TEST_P(LeftSplitterDrag, MovesTheLeftColumnAndTheFrameTogether)
{
    const LeftDrag c = GetParam();
    const WorkbenchGeometry start = laidOutAt({1089, c.outerHeight});
    WorkbenchGeometry g = start;
    onLeftSplitterDragged(g, start.leftSplitter.left, c.after, c.outerHeight);

    const int d = c.splitterLeft - start.leftSplitter.left;
    EXPECT_EQ(g.leftSplitter.left, c.splitterLeft);
    EXPECT_EQ(g.sheet, (Rect{1, 25, 179 + d, start.sheet.height}));
    EXPECT_EQ(g.selector, (Rect{1, 0, 181 + d, 25}));
    EXPECT_EQ(g.eventList.left, 1);
    EXPECT_EQ(g.eventList.width, 178 + d);
    EXPECT_EQ(g.sheetValueColumnWidth, 116 + d);
    EXPECT_EQ(g.eventColumnWidth, c.eventColumnWidth);
    EXPECT_EQ(g.shapeBox.left, start.shapeBox.left + d);
    EXPECT_EQ(g.shapeBox.width, start.shapeBox.width);
    EXPECT_EQ(g.horizontalScroll.left, 181 + d);
    EXPECT_EQ(g.horizontalScroll.width, start.horizontalScroll.width - d);
    EXPECT_EQ(g.rightSplitter, start.rightSplitter);
    EXPECT_EQ(g.toolbox, start.toolbox);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftSplitterDrag,
                         testing::Values(
                             // An ordinary drag, on a tall and on a short window.
                             LeftDrag{300, 785, 300, 273}, LeftDrag{300, 600, 300, 256},
                             // Within 400 of the right splitter (930): stops at 530.
                             LeftDrag{700, 785, 530, 503}, LeftDrag{531, 785, 530, 503},
                             // Sheet narrower than 177: the splitter goes to 178.
                             LeftDrag{100, 785, 178, 151}, LeftDrag{177, 785, 178, 151}),
                         [](const testing::TestParamInfo<LeftDrag>& drag) {
                             return "To" + std::to_string(drag.param.after) + "OnHeight" +
                                    std::to_string(drag.param.outerHeight);
                         });

struct RightDrag {
    int after;
    int outerWidth;
    int moved;  // how far the toolbox, vertical scroll bar and filler move
    friend std::ostream& operator<<(std::ostream& out, const RightDrag& d)
    {
        return out << "to " << d.after << " on width " << d.outerWidth;
    }
};

class RightSplitterDrag : public testing::TestWithParam<RightDrag> {};

TEST_P(RightSplitterDrag, MovesTheToolboxAndTheScrollBars)
{
    const RightDrag c = GetParam();
    const WorkbenchGeometry start = laidOutAt({c.outerWidth, 785});
    WorkbenchGeometry g = start;
    onRightSplitterDragged(g, start.rightSplitter.left, c.after, c.outerWidth);

    EXPECT_EQ(g.toolbox.left, start.toolbox.left + c.moved);
    EXPECT_EQ(g.toolbox.width, start.toolbox.width - c.moved);
    EXPECT_EQ(g.verticalScroll.left, start.verticalScroll.left + c.moved);
    EXPECT_EQ(g.filler.left, start.filler.left + c.moved);
    EXPECT_EQ(g.horizontalScroll.width, start.horizontalScroll.width + c.moved);
    EXPECT_EQ(g.rightSplitter.left, g.verticalScroll.left + 15);
    EXPECT_EQ(g.shapeBox, start.shapeBox);
    EXPECT_EQ(g.sheet, start.sheet);
}

INSTANTIATE_TEST_SUITE_P(Cases, RightSplitterDrag,
                         testing::Values(
                             // An ordinary drag from 930.
                             RightDrag{800, 1089, -130},
                             // Less than 400 right of the left splitter (180): (180 + 400) - 930.
                             RightDrag{500, 1089, -350}, RightDrag{579, 1089, -350},
                             // Toolbox narrower than 142: (W - 162) minus where it stood.
                             RightDrag{1000, 1089, -3}, RightDrag{1300, 1400, -3}),
                         [](const testing::TestParamInfo<RightDrag>& drag) {
                             return "To" + std::to_string(drag.param.after) + "OnWidth" +
                                    std::to_string(drag.param.outerWidth);
                         });

TEST(RightSplitterDrag, EndsOnePixelRightOfTheClampPosition)
{
    const WorkbenchGeometry start = laidOutAt({1089, 785});
    WorkbenchGeometry g = start;
    onRightSplitterDragged(g, start.rightSplitter.left, 300, 1089);
    EXPECT_EQ(g.rightSplitter.left, 581);
    g = start;
    onRightSplitterDragged(g, start.rightSplitter.left, 1080, 1089);
    EXPECT_EQ(g.rightSplitter.left, 928);
}

// --- the toolbox stays in the window -------------------------------------------

WorkbenchGeometry draggedLeft(WorkbenchGeometry g, int to, int outerHeight = 785)
{
    onLeftSplitterDragged(g, g.leftSplitter.left, to, outerHeight);
    return g;
}

WorkbenchGeometry draggedRight(WorkbenchGeometry g, int to, int outerWidth)
{
    onRightSplitterDragged(g, g.rightSplitter.left, to, outerWidth);
    return g;
}

// The toolbox and its splitter lie within a client area this wide, the
// toolbox with some width left.
testing::AssertionResult toolboxInside(const WorkbenchGeometry& g, int clientWidth)
{
    const Rect t = g.toolbox;
    const Rect s = g.rightSplitter;
    if (t.width > 0 && t.left >= 0 && t.left + t.width <= clientWidth && s.left >= 0 &&
        s.left + s.width <= clientWidth)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "toolbox " << t.left << " + " << t.width << ", its splitter at " << s.left
                                       << ", client width " << clientWidth;
}

// The left splitter lies within a client area this wide, left of the right
// splitter, with the property sheet filling the column up to it.
testing::AssertionResult leftSplitterInside(const WorkbenchGeometry& g, int clientWidth)
{
    const Rect l = g.leftSplitter;
    if (l.left >= 0 && l.left + l.width <= g.rightSplitter.left && l.left + l.width <= clientWidth &&
        g.sheet.width == l.left - 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "left splitter at " << l.left << ", sheet " << g.sheet.width
                                       << " wide, right splitter at " << g.rightSplitter.left << ", client width "
                                       << clientWidth;
}

TEST(RightSplitterDrag, KeepsTheToolboxInsideWhereverTheLeftSplitterStands)
{
    struct Case {
        const char* what;
        WorkbenchGeometry start;   // laid out at 1089 x 785 unless said otherwise
        int outerWidth;            // the window is then laid out at this width
        int after;
        Rect toolbox;              // left, width; top and height are not checked
        int splitterLeft;
    };
    const WorkbenchGeometry atStart = laidOutAt({1089, 785});
    const WorkbenchGeometry leftFarRightOn1920 = draggedLeft(laidOutAt({1920, 785}), 5000);  // stops at 1361
    const WorkbenchGeometry leftFarRightOn1089 = draggedLeft(atStart, 5000);                 // stops at 530
    const Case cases[] = {
        // The 400-pixel rule as it always was, even where it leaves a narrow toolbox.
        {"ordinary", atStart, 1089, 800, {802, 0, 271, 0}, 801},
        {"400 right of the left splitter", atStart, 1089, 300, {582, 0, 491, 0}, 581},
        {"narrow but inside", leftFarRightOn1089, 1000, 700, {932, 0, 52, 0}, 931},
        {"too narrow a toolbox", atStart, 1089, 1000, {929, 0, 144, 0}, 928},
        // The left splitter stays at 1361 when the window shrinks to 800:
        // 400 right of it is outside the window, so the too-narrow stop applies.
        {"400 right is outside", leftFarRightOn1920, 800, 300, {640, 0, 144, 0}, 639},
        {"400 right is outside, dragged right", leftFarRightOn1920, 800, 700, {640, 0, 144, 0}, 639},
        {"400 right is outside, dragged past the edge", leftFarRightOn1920, 800, 900, {640, 0, 144, 0}, 639},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WorkbenchGeometry laidOut = laidOutAt({c.outerWidth, 785}, c.start);
        const WorkbenchGeometry g = draggedRight(laidOut, c.after, c.outerWidth);
        EXPECT_EQ(g.toolbox.left, c.toolbox.left);
        EXPECT_EQ(g.toolbox.width, c.toolbox.width);
        EXPECT_EQ(g.rightSplitter.left, c.splitterLeft);
        EXPECT_TRUE(toolboxInside(g, clientFromOuter({c.outerWidth, 785}).width));
    }
}

TEST(MainWindowLayout, WideToolboxGivesWayWhenTheWindowShrinks)
{
    // Dragged as far left as it goes on a full-width window: 400 right of
    // the left splitter at 180, so the toolbox is 1322 wide.
    const WorkbenchGeometry wide = draggedRight(laidOutAt({1920, 785}), 0, 1920);
    ASSERT_EQ(wide.toolbox.left, 582);
    ASSERT_EQ(wide.toolbox.width, 1322);
    const struct {
        int outerWidth;
        int toolboxLeft;
        int toolboxWidth;
    } cases[] = {
        {1800, 462, 1322},  // still right of the left splitter: left alone
        {1400, 582, 802},   // would cover the left splitter: back to 400 right of it
        {1300, 582, 702},   // would leave the window
        {800, 582, 202},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outerWidth);
        const WorkbenchGeometry g = laidOutAt({c.outerWidth, 785}, wide);
        EXPECT_EQ(g.toolbox.left, c.toolboxLeft);
        EXPECT_EQ(g.toolbox.width, c.toolboxWidth);
        EXPECT_EQ(g.toolbox.left + g.toolbox.width, clientFromOuter({c.outerWidth, 785}).width);
        // The scroll bars and the filler go along, as after any resize.
        EXPECT_EQ(g.rightSplitter.left, g.toolbox.left - 2);
        EXPECT_EQ(g.verticalScroll.left, g.toolbox.left - 16);
        EXPECT_EQ(g.horizontalScroll.left + g.horizontalScroll.width, g.verticalScroll.left + 1);
        EXPECT_EQ(g.filler.left, g.verticalScroll.left + 1);
    }
}

TEST(MainWindowLayout, FarRightLeftSplitterGivesWayWhenTheWindowShrinks)
{
    // Dragged as far right as it goes on a full-width window: 400 left of
    // the right splitter at 1761.
    const WorkbenchGeometry far = draggedLeft(laidOutAt({1920, 785}), 5000);
    ASSERT_EQ(far.leftSplitter.left, 1361);
    const struct {
        int outerWidth;
        int leftSplitter;
        int rightSplitter;
    } cases[] = {
        {1800, 1361, 1641},  // still left of the right splitter: left alone
        {1400, 838, 1238},   // the toolbox gives way as far as it can, then the left column
        {800, 238, 638},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outerWidth);
        const WorkbenchGeometry g = laidOutAt({c.outerWidth, 785}, far);
        EXPECT_EQ(g.leftSplitter.left, c.leftSplitter);
        EXPECT_EQ(g.rightSplitter.left, c.rightSplitter);
        // The left column and the frame go along, as after a drag.
        EXPECT_EQ(g.sheet.width, c.leftSplitter - 1);
        EXPECT_EQ(g.selector.width, c.leftSplitter + 1);
        EXPECT_EQ(g.eventList.width, c.leftSplitter - 2);
        EXPECT_EQ(g.shapeBox.left, c.leftSplitter + 2);
        EXPECT_EQ(g.horizontalScroll.left, c.leftSplitter + 1);
        EXPECT_EQ(g.horizontalScroll.left + g.horizontalScroll.width, g.verticalScroll.left + 1);
        // Growing the window again leaves it where it went.
        EXPECT_EQ(laidOutAt({1920, 785}, g).leftSplitter.left, c.leftSplitter);
    }
}

// Every way the splitters can be left, at every window size the tracking
// limits allow, then every kind of drag of the right splitter: the toolbox
// never leaves the window and never loses its width, and the left splitter
// stays in the window, left of the right one.
TEST(ToolboxInsideTheWindow, AtEverySizeAndSplitterPosition)
{
    const Size screen{1920, 1080};
    const SizeLimits limits = sizeLimits({1089, 785}, screen);
    std::vector<Size> sizes;
    for (int width : {limits.minimum.width, 799, 800, 801, 950, 1089, 1300, 1600, 1919, limits.maximum.width})
        for (int height : {limits.minimum.height, 485, 785, limits.maximum.height})
            sizes.push_back(flooredOuterSize({width, height}));

    // Splitter positions as drags and resizes leave them, and the left
    // splitter set directly anywhere, out of the window included.
    std::vector<std::pair<std::string, WorkbenchGeometry>> starts;
    for (int bigWidth : {800, 1089, 1920}) {
        const WorkbenchGeometry big = laidOutAt({bigWidth, 785});
        const std::string on = " on " + std::to_string(bigWidth);
        for (int left : {0, 300, 700, 1200, 5000}) {
            const WorkbenchGeometry placed = draggedLeft(big, left);
            starts.emplace_back("left to " + std::to_string(left) + on, placed);
            for (int right : {0, 5000})
                starts.emplace_back("left to " + std::to_string(left) + ", right to " + std::to_string(right) + on,
                                    draggedRight(placed, right, bigWidth));
        }
        for (int right : {0, 5000})
            starts.emplace_back("right to " + std::to_string(right) + " then left far right" + on,
                                draggedLeft(draggedRight(big, right, bigWidth), 5000));
    }
    for (int left : {-900, -1, 178, 530, 784, 1361, 1904, 2500}) {
        WorkbenchGeometry g = laidOutAt({1920, 785});
        g.leftSplitter.left = left;
        starts.emplace_back("left set to " + std::to_string(left), g);
    }

    std::vector<std::string> failures;
    const auto at = [](Size outer) { return " at " + std::to_string(outer.width) + " x " + std::to_string(outer.height); };
    const auto check = [&](const WorkbenchGeometry& g, Size outer, const std::string& how) {
        const testing::AssertionResult inside = toolboxInside(g, clientFromOuter(outer).width);
        if (!inside)
            failures.push_back(how + at(outer) + ": " + inside.message());
        const testing::AssertionResult leftInside = leftSplitterInside(g, clientFromOuter(outer).width);
        if (!leftInside)
            failures.push_back(how + at(outer) + ": " + leftInside.message());
    };
    for (const auto& [what, start] : starts) {
        for (Size outer : sizes) {
            const WorkbenchGeometry laidOut = laidOutAt(outer, start);
            check(laidOut, outer, what);
            const int L = laidOut.leftSplitter.left;
            const int W = outer.width;
            const int CW = clientFromOuter(outer).width;
            for (int after : {-5000, 0, 300, L + 399, L + 400, L + 401, W - 163, W - 162, W - 161, CW, W, 5000}) {
                const std::string how = what + ", laid out" + at(outer) + ", right dragged to " + std::to_string(after);
                const WorkbenchGeometry dragged = draggedRight(laidOut, after, W);
                check(dragged, outer, how);
                for (Size next : {outer, mainWindowFloor, screen})
                    check(laidOutAt(next, dragged), next, how + ", then laid out again");
            }
        }
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " cases, the first: "
                                  << (failures.empty() ? std::string() : failures.front());
}

}  // namespace
