#pragma once

// A started design page on the in-memory host, as the user meets it, with
// the small moves a user makes: pick a tool and click, drag with the mouse,
// type into a sheet cell, tick an event, pick an entry in the selector, press
// a key. Input goes through the host's hit test and the one input path, as in
// the tool.

#include "document/component_tree.h"
#include "properties/status_texts.h"
#include "host/memory_host.h"
#include "surface/design_surface.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

struct MemoryWorkbench {
    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host.roles()};

    MemoryWorkbench()
    {
        // As the main window starts the page: the design on show, the input,
        // the default hint.
        surface.start();
        host.attachInput(&surface);
        host.setStatusText(defaultHint);
    }

    // A point of the design window's client area on the screen.
    Point screen(Point client) const
    {
        return {host.designClientOrigin.x + client.x, host.designClientOrigin.y + client.y};
    }
    // A point inside a component's control, from its top-left corner.
    Point screenOf(std::int32_t number, Point offset) const
    {
        const Rect r = absoluteBounds(document, *document.component(number));
        return screen({r.left + offset.x, r.top + offset.y});
    }

    // A point of the design window's frame: the band along the right edge,
    // the one along the bottom edge, or the corner where they meet; at the
    // middle of the edge, or at this client coordinate along it.
    Point frameRight(int y = -1) const
    {
        const Size client = document.window().clientSize;
        return screen({client.width + 1, y < 0 ? client.height / 2 : y});
    }
    Point frameBottom(int x = -1) const
    {
        const Size client = document.window().clientSize;
        return screen({x < 0 ? client.width / 2 : x, client.height + 1});
    }
    Point frameCorner() const
    {
        const Size client = document.window().clientSize;
        return screen({client.width + 1, client.height + 1});
    }

    // Clicks a tool in the toolbox: the toolbox shows it, the page takes it.
    void chooseTool(int tool)
    {
        host.setCurrentTool(tool);
        surface.chooseTool(tool);
    }

    // Picks the kind's tool and clicks the design window there; returns the
    // new component's number. The spot must be free: a click on a control
    // goes to the control.
    std::int32_t place(ComponentKind kind, int x = 10, int y = 10)
    {
        const std::int32_t before = document.createdCount();
        chooseTool(toolIndex(kind));
        click(screen({x, y}));
        if (document.createdCount() != before + 1)
            ADD_FAILURE() << "nothing was placed at " << x << ',' << y;
        return document.createdCount();
    }

    // Every kind once, each in a cell of its own on a window made large
    // enough, so that none lands on another or in a container.
    std::vector<std::int32_t> placeEveryKind()
    {
        pickWindow();
        type("宽度", "800");
        type("高度", "500");
        std::vector<std::int32_t> placed;
        for (ComponentKind kind : allComponentKinds) {
            const int i = static_cast<int>(placed.size());
            placed.push_back(place(kind, 10 + 180 * (i % 4), 10 + 120 * (i / 4)));
        }
        return placed;
    }

    void click(Point screenPoint, Modifiers modifiers = {})
    {
        host.pressAt(screenPoint, modifiers);
        host.releaseAt(screenPoint, modifiers);
    }
    // Clicks a component well inside its border bands.
    void clickOn(std::int32_t number, Modifiers modifiers = {}) { click(screenOf(number, {8, 8}), modifiers); }
    // Drags a rubber band over the client area between two of its points.
    void band(Point from, Point to, Modifiers modifiers = {})
    {
        host.pressAt(screen(from), modifiers);
        host.moveTo(screen(to), modifiers);
        host.releaseAt(screen(to), modifiers);
    }
    std::vector<std::int32_t> selected() const { return surface.selection().numbers; }
    // Runs an edit command as its key does.
    void run(EditCommand command) { surface.run(command); }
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

    // Moves to a row's value cell, types into it and finishes the edit.
    void type(std::string_view label, std::string_view text)
    {
        host.setCurrentSheetRow(row(label));
        surface.sheetRowChanged();
        host.setCell(row(label), 1, text);
        surface.commitSheetEdit();
    }

    // Clicks a row's check box in the event list.
    void tick(int eventRow, bool ticked)
    {
        host.setRowTick(eventRow, ticked ? Tick::Ticked : Tick::Unticked);
        surface.eventRowChanged(eventRow, ticked);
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
