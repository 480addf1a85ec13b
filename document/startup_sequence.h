#pragma once

#include "document/design_document.h"
#include "document/registry.h"
#include "host/design_host.h"

// The main window's "created" handler: runs once, while the main window is
// being loaded, and brings the design window, the toolbox, the splitters,
// the size limits, the selector and sheet, the code view and the input
// device to life in this fixed order.
void runStartupSequence(DesignDocument& document, WorkbenchRole& workbench, DesignHost& host,
                        const ShowSelectedEntry& show);

// The outer sizes the user may track the main window between, fixed once at
// start-up from the window's size then and the screen's.
struct SizeLimits {
    Size minimum;
    Size maximum;
    friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};
SizeLimits trackingLimits(Size startOuter, Size screen);

// The main window's outer height once it has been created.
inline constexpr int startupOuterHeight = 785;
