#pragma once

#include <algorithm>
#include <cstdint>

// Plain geometry shared by the design and the toolkit's door.

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The largest coordinate and side a design control or the design window's
// client area takes: the window system's coordinates are 16-bit. Larger
// values are held at this bound, and the control reports what it holds.
inline constexpr int largestDesignExtent = 32767;

inline constexpr int clampedCoordinate(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, -largestDesignExtent, largestDesignExtent));
}

inline constexpr int clampedSide(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, largestDesignExtent));
}

// The limits every component and the window are held to.
inline constexpr Rect clampedBounds(Rect r)
{
    return {clampedCoordinate(r.left), clampedCoordinate(r.top), clampedSide(r.width), clampedSide(r.height)};
}

inline constexpr Size clampedClientSize(Size s)
{
    return {clampedSide(s.width), clampedSide(s.height)};
}
