#pragma once

#include "base/geometry.h"
#include "surface/tool_context.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// What the tools and the edit commands do on the design page, each the way
// every path that does it does it.

// "按钮2" for one component, "3 个组件" for several: how a step names them.
std::string componentsText(const DesignDocument& document, std::span<const std::int32_t> numbers);

// A new component of the kind with its top-left at the point of the
// container (0: the window's client area), inside it: current, focused,
// bordered if a label; the toolbox falls back to the pointer.
std::int32_t placeComponent(ToolContext& context, ComponentKind kind, Point at, std::int32_t container = 0);

// The window alone is selected, the border comes off, the grey frame takes
// the focus.
void selectWindow(ToolContext& context);

// A plain press on a component selects it alone if its kind is selected by
// a press (a label is focused too); a kind selected by its click waits.
void pressComponent(ToolContext& context, std::int32_t number);
// A click (press and release on it) selects a kind selected by its click.
void clickComponent(ToolContext& context, std::int32_t number);
// Selects the component alone as its kind is selected, by press or click.
void selectAlone(ToolContext& context, std::int32_t number);

// Deletes the components and what they hold: the window is then current and
// the grey frame takes the focus.
void deleteComponents(ToolContext& context, std::span<const std::int32_t> numbers);

// The live components of the selection, in the order selected.
std::vector<std::int32_t> selectedComponents(const ToolContext& context);

// Puts the components into the container (0: the window), each staying where
// it shows on the design window. A container never goes into itself or into
// what it holds. Returns whether any moved.
bool moveInto(ToolContext& context, std::span<const std::int32_t> numbers, std::int32_t container);
