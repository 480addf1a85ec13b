/*
 * Lays out the main window and the design window in a fixed order, chooses the first tool, and
 * sets the window's size limits. It then starts the surface, the code view and input, and shows
 * the default hint.
 */
#include "surface/startup_sequence.h"

#include "properties/status_texts.h"

SizeLimits sizeLimits(Size startOuter, Size screen)
{
    // The minimum is the starting outer size less 550 by 580, e.g. 1200 by 900 gives 650 by 320;
    // the maximum is the screen.
    return {{startOuter.width - 550, startOuter.height - 580}, screen};
}

void runStartupSequence(WorkbenchRole& workbench, DesignSurface& surface, DesignHost host)
{
    workbench.setMainWindowOuterSize({workbench.mainWindowOuterSize().width, startupOuterHeight});
    workbench.loadDesignWindow();
    workbench.setToolIcons();
    workbench.setTopSplitterWidth(workbench.mainWindowOuterSize().width - 15);
    workbench.setSideSplitterHeights(workbench.selectorHeight() + workbench.sheetHeight());
    host.toolbox.setCurrentTool(0);
    surface.chooseTool(0);

    // The limits read the outer size after the height was set to startupOuterHeight above.
    const SizeLimits limits = sizeLimits(workbench.mainWindowOuterSize(), workbench.screenSize());
    workbench.setSizeLimits(limits.minimum, limits.maximum);

    surface.start();

    workbench.setUpCodeView();
    workbench.startInput();
    host.status.setStatusText(defaultHint);
}
