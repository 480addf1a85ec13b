#pragma once

#include <algorithm>

// The grid over the design window: a preference of the user's, kept across
// starts, and no part of the design or its history.
struct GridSettings {
    static constexpr int smallestSpacing = 2;
    static constexpr int largestSpacing = 100;
    static constexpr int defaultSpacing = 8;

    bool shown = false;
    // Placing, moving, resizing by a border band and nudging land on it.
    bool snap = false;
    int spacing = defaultSpacing;

    static int clampedSpacing(int spacing) { return std::clamp(spacing, smallestSpacing, largestSpacing); }
    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};
