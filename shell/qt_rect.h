#pragma once

#include "host/host_types.h"

#include <QRect>

// The layout's plain rectangles and the widgets' own.
inline QRect toQRect(Rect r)
{
    return {r.left, r.top, r.width, r.height};
}

inline Rect toRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}
