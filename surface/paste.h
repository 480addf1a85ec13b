#pragma once

#include "surface/tool_context.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Copy and paste of components as design file text.

// The components with what they hold, numbered 1, 2, 3... in their order, each
// parent one of them or 0 for the window.
std::vector<ComponentRecord> componentsOf(const DesignDocument& document, std::span<const std::int32_t> numbers);

// The design file text of the components and what they hold, in their
// order: the window and those components alone, an ordinary design file
// that any Quillform opens. One whose container stays behind lies on the
// window there, where it showed.
std::string copiedText(const DesignDocument& document, const std::vector<std::int32_t>& numbers);

// The shown components a text holds, in its order, numbered as it numbers
// them; none when the text is no design file.
std::optional<std::vector<ComponentRecord>> componentsOfText(std::string_view text);

// Adds copies of the records (numbered as componentsOf numbers them) to the
// design: each with the next number and the next free name of its kind, no
// name the design uses; at most one radio button checked in the end, the
// design's own first. A record whose parent is among them stays in that
// one's copy where it was; the others go into the container (0: the window)
// with their layout kept, their top-left corner at the point of the
// container when given, else 10 pixels right of and below where they were,
// and 10 further while one of them would cover the top-left corner of a
// shown component there.
struct Pasted {
    std::vector<std::int32_t> all;
    // The copies that went into the container: what a paste selects.
    std::vector<std::int32_t> outer;
};
Pasted pasteRecords(ToolContext& context, std::vector<ComponentRecord> records, std::optional<Point> at,
                    std::int32_t container);
