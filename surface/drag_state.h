#pragma once

#include "host/control_ref.h"
#include "host/host_types.h"
#include "surface/drag_geometry.h"

// The running drag. Everything is zero when no drag is in progress.
struct DragState {
    bool dragging = false;
    ControlRef hotControl;
    Rect start;          // in the design window's client coordinates
    Point startPointer;  // screen pixels
    DragEdges edges;
    Rect last;           // the last accepted geometry
};
