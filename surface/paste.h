#pragma once

#include "surface/tool_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Copy and paste of components as design file text.

// The design file text of the components, in their order: the window and
// those components alone, an ordinary design file that any Quillform opens.
std::string copiedText(const DesignDocument& document, const std::vector<std::int32_t>& numbers);

// The shown components a text holds, in its order; none when the text is no
// design file.
std::optional<std::vector<ComponentRecord>> componentsOfText(std::string_view text);

// Adds copies of the records to the design: each with the next number and
// the next free name of its kind, no name the design uses; at most one
// radio button checked in the end, the design's own first; placed with
// their layout kept, their top-left corner at the point when given, else 10
// pixels right of and below where they were, and 10 further while one of
// them would cover the top-left corner of a shown component. They are
// selected, the last current. Returns their numbers.
std::vector<std::int32_t> pasteRecords(ToolContext& context, std::vector<ComponentRecord> records,
                                       std::optional<Point> at);
