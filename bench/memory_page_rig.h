#pragma once

// A started design page on the in-memory host with a given number of
// components, and the moves a user repeats on it, put in through the host's
// hand as the tool gets them.

#include "document/component_kind.h"
#include "host/memory_host.h"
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

struct MemoryPage {
    // Components lie on a grid of cells this large, this many to a row, so
    // that every one of them can be pressed.
    static constexpr Size cell{130, 40};
    static constexpr int columns = 32;

    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host.roles()};
    // The component last placed, 0 for none.
    std::int32_t last = 0;

    // `count` components of every kind in turn, the last two of `lastKind`
    // when given, or all of it, put in as a loaded design, with the window
    // entry current.
    MemoryPage(int count, std::optional<ComponentKind> lastKind = std::nullopt, bool allOfLastKind = false)
    {
        surface.start();
        host.attachInput(&surface);
        surface.replaceDesign([&](DesignDocument& design) {
            WindowRecord window = design.window();
            window.clientSize = {columns * cell.width + 200, (count / columns + 2) * cell.height + 200};
            design.setWindow(window);
            for (int i = 0; i < count; ++i) {
                ComponentKind kind = allComponentKinds[static_cast<std::size_t>(i % componentKindCount)];
                if (lastKind && (allOfLastKind || i >= count - 2))
                    kind = *lastKind;
                ComponentRecord record = *design.component(design.addComponent(kind));
                record.bounds.left = (i % columns) * cell.width;
                record.bounds.top = (i / columns) * cell.height;
                design.setComponent(record);
            }
        });
        last = document.createdCount();
    }

    Point screen(Point client) const
    {
        return {host.designClientOrigin.x + client.x, host.designClientOrigin.y + client.y};
    }
    Point screenOf(std::int32_t number, Point offset) const
    {
        const Rect r = document.component(number)->bounds;
        return screen({r.left + offset.x, r.top + offset.y});
    }
    // A free spot below every component.
    Point freeSpot() const { return screen({10, document.window().clientSize.height - 100}); }

    void chooseTool(int tool)
    {
        host.setCurrentTool(tool);
        surface.chooseTool(tool);
    }
    void click(Point at)
    {
        host.pressAt(at);
        host.releaseAt(at);
    }
    void clickOn(std::int32_t number) { click(screenOf(number, {8, 8})); }
    // The entry shown: the window, or the component last placed.
    void show(std::optional<ComponentKind> kind)
    {
        if (kind)
            clickOn(last);
        else
            surface.chooseEntryAt(0);
    }
    // Types into a value cell and finishes the edit.
    void type(int row, std::string_view text)
    {
        host.setCurrentSheetRow(row);
        host.setCell(row, 1, text);
        surface.commitSheetEdit();
    }
    // The component of the same kind placed before the last one.
    std::int32_t previousOfKind(ComponentKind kind) const
    {
        const auto& numbers = document.numbersOf(kind);
        return numbers.size() < 2 ? 0 : numbers[numbers.size() - 2];
    }
};

// The caption row (标题, or 内容 for an edit box): row 2 of every set.
inline constexpr int captionRow = 2;

inline void setComponentCounters(benchmark::State& state, std::int64_t components)
{
    state.counters["components"] = static_cast<double>(components);
}
