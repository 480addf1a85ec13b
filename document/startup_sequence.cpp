/*
 * Builds the tool's starting state once, in an order each step relies on. The main window's height
 * is set before anything measures it, the templates exist before any component is listed, and the
 * tracking limits are fixed from the height just set.
 */
#include "document/startup_sequence.h"

#include "document/status_texts.h"

SizeLimits trackingLimits(Size startOuter, Size screen)
{
    return {{startOuter.width - 550, startOuter.height - 580}, screen};
}

void runStartupSequence(DesignDocument& document, WorkbenchRole& workbench, DesignHost& host,
                        const ShowSelectedEntry& show)
{
    workbench.setMainWindowOuterSize({workbench.mainWindowOuterSize().width, startupOuterHeight});

    workbench.loadDesignWindow();
    createDesignTemplates(host);

    workbench.setToolIcons();
    workbench.setTopSplitterWidth(workbench.mainWindowOuterSize().width - 15);
    workbench.setSideSplitterHeights(workbench.selectorHeight() + workbench.sheetHeight());
    host.setCurrentTool(0);

    setInitialWindowProperties(document);

    // With the height set to 785 at the start, the minimum height comes to 785 less 580, which is
    // 205.
    const SizeLimits limits = trackingLimits(workbench.mainWindowOuterSize(), host.screenSize());
    workbench.setTrackingLimits(limits.minimum, limits.maximum);

    listNewestEntry(document, host, show);
    if (show)
        show();

    workbench.setUpCodeView();
    workbench.startInputDevice();
    showDefaultHint(host);
}
