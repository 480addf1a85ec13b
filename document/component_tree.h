#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <span>
#include <vector>

// Components inside containers: a component's parent is a container of the
// design or 0, the window, and its bounds are measured from its parent's
// top-left corner. These read the tree the parents make; a parent that is
// no live container, and a ring of parents, count as the window.

// The live container the component lies in; null for the window.
const ComponentRecord* containerOf(const DesignDocument& document, const ComponentRecord& record);

// Where a component's own pixels start on the design window's client area:
// the top-left corner of the container of the number (0: the window).
Point originOf(const DesignDocument& document, std::int32_t container);

// The component's bounds on the design window's client area.
Rect absoluteBounds(const DesignDocument& document, const ComponentRecord& record);

// Whether the component of the number is the ancestor's own or lies inside
// it, at any depth.
bool liesInside(const DesignDocument& document, std::int32_t number, std::int32_t ancestor);

// The numbers none of whose containers is among them, in their order: what
// moves when all of them are dragged together.
std::vector<std::int32_t> outermost(const DesignDocument& document, std::span<const std::int32_t> numbers);

// The numbers, then every live component inside one of them at any depth,
// in creation order, each once: what deleting or copying them takes along.
std::vector<std::int32_t> withContents(const DesignDocument& document, std::span<const std::int32_t> numbers);

// Every live component in an order that puts each container before what it
// holds, creation order otherwise.
std::vector<std::int32_t> parentsFirst(const DesignDocument& document);

// The live container whose area holds the point of the client area,
// innermost first, the newest of those alike; 0 for the window. Containers
// that are or lie inside one of the excluded components do not count.
std::int32_t containerAt(const DesignDocument& document, Point client, std::span<const std::int32_t> excluded = {});
