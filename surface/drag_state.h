#pragma once

#include "base/geometry.h"
#include "surface/drag_geometry.h"

#include <cstdint>

// A drag of the pointer tool, from the press to the release.
struct DragState {
    enum class What { Nothing, Component, Window };
    What what = What::Nothing;
    std::int32_t number = 0;  // the dragged component
    Point startPointer;       // screen pixels
    Point lastPointer;
    // A component: its bounds at the press and the last accepted ones, in
    // the design window's client pixels, and the edges that follow.
    Rect start;
    Rect last;
    DragEdges edges;
    // The window: its client size at the press, and the edges that follow.
    Size startClient;
    bool rightEdge = false;
    bool bottomEdge = false;
};
