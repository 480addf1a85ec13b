#pragma once

#include "surface/grid_snap.h"

// The grid over the design window: a preference of the user's, kept across
// starts, and no part of the design or its history.
struct GridSettings {
    bool shown = false;
    // Placing, moving, resizing by a border band and nudging land on it.
    bool snap = false;
    int spacing = defaultGridSpacing;

    Snapping snapping() const { return {snap, spacing}; }
    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};
