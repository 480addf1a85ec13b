#pragma once

// A design page with a given number of components placed through the
// surface, as a user places them, and the moves the benchmarks repeat.

#include "document/registry.h"
#include "document/status_texts.h"
#include "properties/property_edits.h"
#include "surface/design_surface.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

// The entry a benchmark works on: 0 for the window, 1 to 5 for the kinds.
inline std::optional<ComponentKind> entryKind(std::int64_t arg)
{
    return kindFromToolIndex(static_cast<int>(arg));
}

inline std::string entryTitle(std::optional<ComponentKind> kind)
{
    return std::string(kind ? kindWord(*kind) : windowKindWord);
}

// The design window's client area the components are spread over.
inline constexpr Size benchClientArea{620, 420};

// Brings the page to life as the start-up sequence does for the logic.
inline void startDesignPage(DesignDocument& document, DesignHost& host, DesignSurface& surface)
{
    createDesignTemplates(host);
    host.setDesignWindowOuterSize({benchClientArea.width + 7, benchClientArea.height + 30});
    setInitialWindowProperties(document);
    host.setCurrentTool(0);
    listNewestEntry(document, host, surface.refresh());
    showDefaultHint(host);
}

// Places `count` components of every kind in turn, the last two of `last`
// when given, spread over the client area; returns the last one.
inline ControlRef placeComponents(DesignHost& host, DesignSurface& surface, int count,
                                  std::optional<ComponentKind> last)
{
    ControlRef placed;
    for (int i = 0; i < count; ++i) {
        ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
        if (i >= count - 2 && last)
            kind = *last;
        host.setCurrentTool(toolIndex(kind));
        surface.placeWidget((i * 37) % (benchClientArea.width - 120), (i * 23) % (benchClientArea.height - 40));
        placed = host.findByTag(std::to_string(i + 1));
    }
    return placed;
}

// The component of the same kind placed before this one.
inline ControlRef previousOfKind(const DesignDocument& document, const DesignHost& host, ComponentKind kind)
{
    const auto& tags = tagsOf(document, kind);
    return tags.size() < 2 ? ControlRef{} : host.findByTag(tags[tags.size() - 2]);
}

inline int itemOf(const DesignHost& host, ControlRef component)
{
    return itemIndexOfNumber(host, numberFromTag(host.tag(component)));
}

// Picks an item in the selector, as the user does.
inline void pickItem(DesignHost& host, DesignSurface& surface, int item)
{
    host.setCurrentIndex(item);
    surface.showSelectedEntry();
}

// Makes the entry current: the window, or the component last placed.
inline void selectEntry(DesignHost& host, DesignSurface& surface, std::optional<ComponentKind> kind,
                        ControlRef component)
{
    pickItem(host, surface, kind ? itemOf(host, component) : 0);
}

// The caption row (标题, or 内容 for an edit box): row 2 of every set.
inline constexpr int captionRow = 2;

// A radio button edited while it is the checked one: every edit walks the
// group.
inline void checkShownRadio(DesignHost& host, DesignSurface& surface)
{
    host.setCell(host.sheetRowCount() - 1, 1, "真");
    applySheetEdits(surface.page());
}

inline void setComponentCounters(benchmark::State& state)
{
    state.counters["components"] = static_cast<double>(state.range(1));
}
