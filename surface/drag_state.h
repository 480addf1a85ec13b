#pragma once

#include "base/geometry.h"
#include "surface/drag_geometry.h"

#include <cstdint>
#include <vector>

// A gesture of the pointer tool, from the press to the release.
struct DragState {
    enum class What { Nothing, Components, Window, Band };
    What what = What::Nothing;
    std::int32_t number = 0;  // the component pressed
    Point startPointer;       // screen pixels
    Point lastPointer;
    // The pressed component: its bounds at the press and the last accepted
    // ones, in its container's pixels, and the edges that follow (a move
    // when none); where the press was on the design window's client area,
    // from which a drop finds the container under the pointer.
    Point pressClient;
    Rect start;
    Rect last;
    DragEdges edges;
    // A move: every component that moves with the pressed one, and its
    // bounds at the press.
    struct Moved {
        std::int32_t number;
        Rect start;
    };
    std::vector<Moved> moved;
    // The window: its client size at the press, and the edges that follow.
    Size startClient;
    bool rightEdge = false;
    bool bottomEdge = false;
    // A rubber band from a free spot of the client area; shown once the
    // pointer has gone a few pixels.
    Point bandStart;
    bool bandShown = false;
    // Whether anything moved or resized since the press.
    bool changed = false;
};
