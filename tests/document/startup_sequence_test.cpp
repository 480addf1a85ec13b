// The start-up sequence: what it sets up, and in which order.

#include "document/startup_sequence.h"
#include "document/status_texts.h"
#include "host/memory_host.h"
#include "properties/property_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The design page as each main-window call finds it.
struct Moment {
    std::string call;
    int tool;
    int items;
    int current;
    int sheetRows;
    std::string windowName;
    std::string status;
    // Defaulted equality lets whole vectors of moments be compared in one EXPECT_EQ.
    friend bool operator==(const Moment&, const Moment&) = default;
};

// Lets gtest print a mismatched moment readably instead of as bytes.
std::ostream& operator<<(std::ostream& out, const Moment& m)
{
    return out << m.call << " tool=" << m.tool << " items=" << m.items << " current=" << m.current
               << " rows=" << m.sheetRows << " name='" << m.windowName << "' status='" << m.status << "'";
}

// Passes every main-window call on to the memory host and notes the design
// page's state at that moment, so that the host's own calls can be placed
// between the main window's.
class ObservedWorkbench final : public WorkbenchRole {
public:
    ObservedWorkbench(MemoryHost& host, const DesignDocument& document) : host_(host), document_(document) {}

    // Queries are forwarded without a note; only calls that change state are recorded.
    Size mainWindowOuterSize() const override { return host_.mainWindowOuterSize(); }
    void setMainWindowOuterSize(Size outer) override { note("setMainWindowOuterSize"); host_.setMainWindowOuterSize(outer); }
    void loadDesignWindow() override { note("loadDesignWindow"); host_.loadDesignWindow(); }
    void setToolIcons() override { note("setToolIcons"); host_.setToolIcons(); }
    void setTopSplitterWidth(int width) override { note("setTopSplitterWidth"); host_.setTopSplitterWidth(width); }
    int selectorHeight() const override { return host_.selectorHeight(); }
    int sheetHeight() const override { return host_.sheetHeight(); }
    void setSideSplitterHeights(int height) override
    {
        note("setSideSplitterHeights");
        host_.setSideSplitterHeights(height);
    }
    void setTrackingLimits(Size minimum, Size maximum) override
    {
        note("setTrackingLimits");
        host_.setTrackingLimits(minimum, maximum);
    }
    void setUpCodeView() override { note("setUpCodeView"); host_.setUpCodeView(); }
    void startInputDevice() override { note("startInputDevice"); host_.startInputDevice(); }

    std::vector<Moment> moments;

private:
    // The snapshot is taken before forwarding, so each moment shows the page just before that call
    // acts.
    void note(std::string call)
    {
        moments.push_back({std::move(call), host_.currentTool(), host_.itemCount(), host_.currentIndex(),
                           host_.sheetRowCount(), document_.windowName, host_.statusText()});
    }

    MemoryHost& host_;
    const DesignDocument& document_;
};

struct Startup : testing::Test {
    Startup()
    {
        // A tool other than the pointer shows when the sequence resets it.
        host.setCurrentTool(3);
        // The refresh fills the property sheet through page. This is declared after workbench but
        // already built, since the constructor body runs after all members.
        runStartupSequence(document, workbench, host, [this] { showSelectedEntry(page); });
    }

    DesignDocument document;
    MemoryHost host;
    // Holds references, so it must be declared after host and document.
    ObservedWorkbench workbench{host, document};
    PropertyPage page{document, host, {}};
};

TEST_F(Startup, MainWindowCallsComeInOrderAroundTheDesignPage)
{
    // The tool stays 3 until after the side splitter is set, and the sheet fills with 8 rows once
    // the window entry is shown. The status text stays empty through every call.
    const std::vector<Moment> expected = {
        {"setMainWindowOuterSize", 3, 0, -1, 0, "", ""},
        {"loadDesignWindow", 3, 0, -1, 0, "", ""},
        {"setToolIcons", 3, 0, -1, 0, "", ""},
        {"setTopSplitterWidth", 3, 0, -1, 0, "", ""},
        {"setSideSplitterHeights", 3, 0, -1, 0, "", ""},
        // The pointer tool and the window's properties come before the limits.
        {"setTrackingLimits", 0, 0, -1, 0, "启动窗口", ""},
        // The window entry is listed and shown before the code view.
        {"setUpCodeView", 0, 1, 0, 8, "启动窗口", ""},
        {"startInputDevice", 0, 1, 0, 8, "启动窗口", ""},
    };
    EXPECT_EQ(workbench.moments, expected);
    EXPECT_EQ(host.startupLog.size(), expected.size());
    // The hint is written after the last main-window call, since no moment saw it.
    EXPECT_EQ(host.statusText(), defaultHint);
    EXPECT_EQ(host.statusText(), " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
}

TEST_F(Startup, SizesFollowTheMainWindowAndTheScreen)
{
    EXPECT_EQ(host.mainWindowOuterSize(), (Size{1089, 785}));
    // The top splitter is 15 narrower than the outer width: 1089 - 15 = 1074.
    EXPECT_EQ(host.topSplitterWidth, 1089 - 15);
    // The side splitter spans the selector and the sheet together.
    EXPECT_EQ(host.sideSplitterHeight, host.selectorHeight() + host.sheetHeight());
    EXPECT_EQ(host.minimumTrack, (Size{539, 205}));
    // Tracking may grow up to the full screen.
    EXPECT_EQ(host.maximumTrack, host.screenSize());
}

TEST_F(Startup, WindowPropertiesAndItsEntry)
{
    EXPECT_EQ(document.windowName, "启动窗口");
    EXPECT_EQ(document.windowLeft, 100);
    EXPECT_EQ(document.windowTop, 100);
    EXPECT_EQ(document.windowResizable, "假");
    ASSERT_EQ(host.itemCount(), 1);
    EXPECT_EQ(host.itemText(0), "启动窗口 (窗口)");
    EXPECT_EQ(host.itemValue(0), 0);
    EXPECT_EQ(host.currentIndex(), 0);
}

TEST_F(Startup, SheetShowsTheWindow)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"属性", "值"},
        {"类名", "启动窗口"},
        {"标题", host.designWindowCaption()},
        {"顶边", "100"},
        {"左边", "100"},
        {"宽度", std::to_string(host.designWindowClientSize().width)},
        {"高度", std::to_string(host.designWindowClientSize().height)},
        {"窗口可调", "假"},
    };
    // The sheet has a header row plus seven window properties.
    ASSERT_EQ(host.sheetRowCount(), 8);
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(host.cell(row, 0), expected[static_cast<std::size_t>(row)].first) << row;
        EXPECT_EQ(host.cell(row, 1), expected[static_cast<std::size_t>(row)].second) << row;
    }
    // No event starts ticked for the window.
    for (int row = 0; row < eventRowCount; ++row)
        EXPECT_FALSE(host.isRowTicked(row)) << row;
}

}  // namespace
