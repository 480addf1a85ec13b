/*
 * Lets gtest print Rect as {left,top,width,height}, Size as widthxheight and Point as (x,y), so
 * failed expectations show each field.
 */
#pragma once

// How failed expectations print the host's plain values.

#include "host/host_types.h"

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << '{' << r.left << ',' << r.top << ',' << r.width << ',' << r.height << '}';
}

inline std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << 'x' << s.height;
}

inline std::ostream& operator<<(std::ostream& out, const Point& p)
{
    return out << '(' << p.x << ',' << p.y << ')';
}
