// The start-up sequence: what it sets up, and in which order.

#include "host/memory_host.h"
#include "surface/startup_sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The design page as each main-window call finds it.
struct Moment {
    std::string call;
    int toolboxTool;
    int surfaceTool;
    int items;
    int current;
    int sheetRows;
    std::string status;
    friend bool operator==(const Moment&, const Moment&) = default;
};

std::ostream& operator<<(std::ostream& out, const Moment& m)
{
    return out << m.call << " toolbox=" << m.toolboxTool << " tool=" << m.surfaceTool << " items=" << m.items
               << " current=" << m.current << " rows=" << m.sheetRows << " status='" << m.status << "'";
}

// Passes every main-window call on to the memory host and notes the design
// page's state at that moment, so that the page's own set-up can be placed
// between the main window's calls.
class ObservedWorkbench final : public WorkbenchRole {
public:
    ObservedWorkbench(MemoryHost& host, const DesignSurface& surface) : host_(host), surface_(surface) {}

    Size mainWindowOuterSize() const override { return host_.mainWindowOuterSize(); }
    void setMainWindowOuterSize(Size outer) override
    {
        note("setMainWindowOuterSize");
        host_.setMainWindowOuterSize(outer);
    }
    void loadDesignWindow() override
    {
        note("loadDesignWindow");
        host_.loadDesignWindow();
    }
    void setToolIcons() override
    {
        note("setToolIcons");
        host_.setToolIcons();
    }
    void setTopSplitterWidth(int width) override
    {
        note("setTopSplitterWidth");
        host_.setTopSplitterWidth(width);
    }
    int selectorHeight() const override { return host_.selectorHeight(); }
    int sheetHeight() const override { return host_.sheetHeight(); }
    void setSideSplitterHeights(int height) override
    {
        note("setSideSplitterHeights");
        host_.setSideSplitterHeights(height);
    }
    void setSizeLimits(Size minimum, Size maximum) override
    {
        note("setSizeLimits");
        host_.setSizeLimits(minimum, maximum);
    }
    Size screenSize() const override { return host_.screenSize(); }
    void setUpCodeView() override
    {
        note("setUpCodeView");
        host_.setUpCodeView();
    }
    void startInput() override
    {
        note("startInput");
        host_.startInput();
    }

    std::vector<Moment> moments;

private:
    void note(std::string call)
    {
        moments.push_back({std::move(call), host_.currentTool(), surface_.tool(), host_.itemCount(),
                           host_.currentIndex(), host_.sheetRowCount(), host_.statusText()});
    }

    MemoryHost& host_;
    const DesignSurface& surface_;
};

struct Startup : testing::Test {
    Startup()
    {
        // A tool other than the pointer shows when the sequence resets it.
        host.setCurrentTool(3);
        surface.chooseTool(3);
        host.setScreenSize({2560, 1440});
        host.attachInput(&surface);
        runStartupSequence(workbench, surface, host.roles());
    }

    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host.roles()};
    ObservedWorkbench workbench{host, surface};
};

TEST_F(Startup, MainWindowCallsComeInOrderAroundTheDesignPage)
{
    const std::vector<Moment> expected = {
        {"setMainWindowOuterSize", 3, 3, 0, -1, 0, ""},
        {"loadDesignWindow", 3, 3, 0, -1, 0, ""},
        {"setToolIcons", 3, 3, 0, -1, 0, ""},
        {"setTopSplitterWidth", 3, 3, 0, -1, 0, ""},
        {"setSideSplitterHeights", 3, 3, 0, -1, 0, ""},
        // The pointer tool comes before the limits.
        {"setSizeLimits", 0, 0, 0, -1, 0, ""},
        // The window entry is listed and shown before the code view.
        {"setUpCodeView", 0, 0, 1, 0, 8, ""},
        {"startInput", 0, 0, 1, 0, 8, ""},
    };
    EXPECT_EQ(workbench.moments, expected);
    EXPECT_EQ(host.startupLog.size(), expected.size());
    EXPECT_EQ(host.statusText(), " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
}

TEST_F(Startup, SizesFollowTheMainWindowAndTheScreen)
{
    EXPECT_EQ(host.mainWindowOuterSize(), (Size{1089, 785}));
    EXPECT_EQ(host.topSplitterWidth, 1074);
    EXPECT_EQ(host.sideSplitterHeight, 534);
    EXPECT_EQ(host.minimumSize, (Size{539, 205}));
    EXPECT_EQ(host.maximumSize, (Size{2560, 1440}));
}

TEST_F(Startup, OneWindowEntryCurrentAndNothingToUndo)
{
    ASSERT_EQ(host.itemCount(), 1);
    EXPECT_EQ(host.itemText(0), "启动窗口 (窗口)");
    EXPECT_EQ(host.currentIndex(), 0);
    EXPECT_EQ(surface.entry(), 0);
    EXPECT_FALSE(surface.history().canUndo());
    // The pointer tool: a first click on the design window places nothing.
    host.pressAt({host.designClientOrigin.x + 50, host.designClientOrigin.y + 50});
    host.releaseAt({host.designClientOrigin.x + 50, host.designClientOrigin.y + 50});
    EXPECT_EQ(document.createdCount(), 0);
}

}  // namespace
