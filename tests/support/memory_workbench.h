#pragma once

// A started design page on the in-memory host, as the user meets it, with
// the small moves a user makes: pick a tool and press, type into a sheet
// cell, pick an entry in the selector.

#include "document/startup_sequence.h"
#include "host/memory_host.h"
#include "properties/property_edits.h"
#include "properties/property_sheet.h"
#include "surface/design_surface.h"

#include <optional>
#include <string>
#include <string_view>

struct MemoryWorkbench {
    DesignDocument document;
    MemoryHost host;
    DesignSurface surface{document, host};

    MemoryWorkbench() { runStartupSequence(document, host, host, surface.refresh()); }

    PropertyPage& page() { return surface.page(); }

    // Picks the kind's tool and presses the design window there; returns the
    // new control.
    ControlRef place(ComponentKind kind, int x = 10, int y = 10)
    {
        host.setCurrentTool(toolIndex(kind));
        surface.placeWidget(x, y);
        return host.findByTag(std::to_string(document.createdCount));
    }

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
        applySheetEdits(page());
    }

    // Picks the selector item of a control, as the user does in the list.
    void pick(ControlRef control)
    {
        host.setCurrentIndex(itemIndexOfNumber(host, numberFromTag(host.tag(control))));
        surface.showSelectedEntry();
    }

    void pickWindow()
    {
        host.setCurrentIndex(0);
        surface.showSelectedEntry();
    }

    // Shows an entry of this kind: a new component, or the window for none.
    void show(std::optional<ComponentKind> kind, int x = 10, int y = 10)
    {
        if (kind)
            place(*kind, x, y);
        else
            pickWindow();
    }

    const ComponentRecord& record(ControlRef control) const
    {
        return *recordByNumber(document, numberFromTag(host.tag(control)));
    }
};
