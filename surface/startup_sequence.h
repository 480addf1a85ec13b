#pragma once

#include "host/design_host.h"
#include "surface/design_surface.h"

// What the main window's constructor runs once, in this fixed order: the
// main window's height, the design window, the toolbox, the splitters, the
// size limits, the selector and sheet showing the design, the code view and
// the input, and the default hint.
void runStartupSequence(WorkbenchRole& workbench, DesignSurface& surface, DesignHost host);

// The outer sizes the user may resize the main window between, fixed once at
// start-up from its size then and the screen's.
struct SizeLimits {
    Size minimum;
    Size maximum;
    friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};
SizeLimits sizeLimits(Size startOuter, Size screen);

// The main window's outer height once it has been created.
inline constexpr int startupOuterHeight = 785;
