#pragma once

// A started design page on the in-memory host, as the user meets it, with
// the small moves a user makes: pick a tool and click, drag with the mouse,
// type into a sheet cell, pick an entry in the selector, press a key. Input
// goes through the host's hit test and the one input path, as in the tool.

#include "host/memory_host.h"
#include "surface/design_surface.h"
#include "surface/startup_sequence.h"

#include <optional>
#include <string>
#include <string_view>

struct MemoryWorkbench {
    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host.roles()};

    MemoryWorkbench()
    {
        host.attachInput(&surface);
        runStartupSequence(host, surface, host.roles());
    }

    // A point of the design window's client area on the screen.
    Point screen(Point client) const
    {
        return {host.designClientOrigin.x + client.x, host.designClientOrigin.y + client.y};
    }
    // A point inside a component's control, from its top-left corner.
    Point screenOf(std::int32_t number, Point offset) const
    {
        const Rect r = document.component(number)->bounds;
        return screen({r.left + offset.x, r.top + offset.y});
    }

    // Picks the kind's tool and clicks the design window there; returns the
    // new component's number.
    std::int32_t place(ComponentKind kind, int x = 10, int y = 10)
    {
        surface.chooseTool(toolIndex(kind));
        click(screen({x, y}));
        return document.createdCount();
    }

    void click(Point screenPoint)
    {
        host.pressAt(screenPoint);
        host.releaseAt(screenPoint);
    }
    // Clicks a component well inside its border bands.
    void clickOn(std::int32_t number) { click(screenOf(number, {8, 8})); }
    // Presses, moves in one step, releases.
    void drag(Point from, Point to)
    {
        host.pressAt(from);
        host.moveTo(to);
        host.releaseAt(to);
    }

    ControlRef control(std::int32_t number) const { return surface.controls().control(number); }
    const ComponentRecord& record(std::int32_t number) const { return *document.component(number); }

    // The sheet row whose label is this; -1 when the sheet has none.
    int row(std::string_view label) const
    {
        for (int r = 1; r < host.sheetRowCount(); ++r)
            if (host.cell(r, 0) == label)
                return r;
        return -1;
    }
    std::string value(std::string_view label) const { return host.cell(row(label), 1); }

    // Types into a value cell and finishes the edit.
    void type(std::string_view label, std::string_view text)
    {
        host.setCurrentSheetRow(row(label));
        host.setCell(row(label), 1, text);
        surface.commitSheetEdit();
    }

    // Picks an entry in the selector, as the user does in its list.
    void pick(std::int32_t number) { surface.chooseEntryAt(surface.entries().indexOf(number)); }
    void pickWindow() { surface.chooseEntryAt(0); }

    // Shows an entry of this kind: a new component, or the window for none.
    std::int32_t show(std::optional<ComponentKind> kind, int x = 10, int y = 10)
    {
        if (!kind) {
            pickWindow();
            return 0;
        }
        return place(*kind, x, y);
    }
};
