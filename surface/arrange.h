#pragma once

#include "base/geometry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The commands that line the selected widgets up against the current one,
// give them its size, or spread them out evenly.
enum class ArrangeCommand {
    AlignLefts,              // 左边对齐
    AlignRights,             // 右边对齐
    AlignTops,               // 顶边对齐
    AlignBottoms,            // 底边对齐
    AlignHorizontalCentres,  // 水平居中对齐: the centres across, left + width / 2
    AlignVerticalCentres,    // 垂直居中对齐: the centres down, top + height / 2
    SameWidth,               // 等宽
    SameHeight,              // 等高
    DistributeHorizontally,  // 水平等距分布
    DistributeVertically,    // 垂直等距分布
};

// Whether the command can act on a selection of `count` widgets with this
// current one (none, or an index below count): aligning and sizing need two
// or more and a current one, distributing three or more.
bool canArrange(ArrangeCommand command, std::size_t count, std::optional<std::size_t> current);

// The selected widgets' bounds after the command, in the order given; the
// same bounds where canArrange says no.
//
// Aligning moves and never resizes; sizing resizes and never moves. Where a
// centre falls between two pixels the widget goes toward the top-left.
//
// Distributing keeps the first and the last widget by left (top) edge, ties
// going by the order given, and places the others between them in that
// order so that neighbours are equally far apart: the gap is the free space
// divided among them, the first gaps taking one pixel more each while a
// remainder is left, and it is negative where the widgets are together
// longer than the span. It ignores the current widget.
//
// Coordinates are held as clampedBounds holds them.
std::vector<Rect> arranged(ArrangeCommand command, std::span<const Rect> selected, std::size_t current);
