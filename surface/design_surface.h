#pragma once

#include "document/design_history.h"
#include "host/input_reports.h"
#include "properties/entry_list.h"
#include "properties/sheet_context.h"
#include "surface/control_projection.h"
#include "surface/edit_commands.h"
#include "surface/grid_settings.h"
#include "surface/selection_model.h"
#include "surface/surface_tools.h"
#include "surface/tool_context.h"

#include <functional>
#include <span>
#include <optional>
#include <string>

// The design page's logic: the document shown on the design window, in the
// selector, the sheet and the event list; the selection and the current
// tool; the one input path from the host to the current tool; and the undo
// history, where every user action is one step.
//
// The document's observers run in the order they were added: the design
// window's controls first, then the selector, the history, and this page,
// which only notes that the sheet and the marks must be redrawn; they are
// redrawn once each input is handled, not once a change.
class DesignSurface final : public DesignInput, private DesignObserver {
public:
    DesignSurface(DesignDocument& document, DesignHost host);
    ~DesignSurface() override;
    DesignSurface(const DesignSurface&) = delete;
    DesignSurface& operator=(const DesignSurface&) = delete;

    // Shows the document as it stands: the design window, the selector with
    // the window entry current, the sheet. Run once the design window exists,
    // and again after a design was loaded.
    void start();

    DesignDocument& document() { return document_; }
    const DesignDocument& document() const { return document_; }
    DesignHistory& history() { return history_; }
    const ControlProjection& controls() const { return controls_; }
    const EntryList& entries() const { return entries_; }
    const Selection& selection() const { return selection_.selection(); }
    // The current entry, which the sheet shows alone: 0 for the window, else
    // a component's number.
    std::int32_t entry() const { return selection_.current(); }
    int tool() const { return tool_; }
    std::int32_t borderedLabel() const { return selection_.view().borderedLabel; }
    const DragState& drag() const { return pointerTool_.drag(); }
    ViewState view() const { return selection_.view(); }
    const GridSettings& grid() const { return grid_; }
    // The record of a component that is shown; null for any other number.
    const ComponentRecord* liveComponent(std::int32_t number) const { return context_.live(number); }

    // --- what the user does with the controls beside the design window ------
    void chooseEntryAt(int selectorIndex);
    void chooseTool(int tool);
    // A sheet cell's editor closed: the edit is one step.
    void commitSheetEdit();
    void sheetRowChanged();
    void eventRowChanged(int row, bool ticked);
    // False when there was nothing to undo or redo, or a drag is running.
    bool undo();
    bool redo();
    // Puts a loaded or new design in place of the current one, without
    // history.
    void replaceDesign(const std::function<void(DesignDocument&)>& fill);
    // The grid's preferences: shown, snapping, spacing.
    void setGrid(GridSettings grid);
    // Places a component as a press of the kind's tool on a free spot of
    // the client area does; returns its number.
    std::int32_t placeWidget(ComponentKind kind, Point client);
    // Deletes components as the Delete key does, as one step.
    void deleteComponents(std::span<const std::int32_t> numbers);

    // The edit commands: whether one can act now, whether a grid entry is
    // ticked, and running one, one step. A paste from the context menu goes
    // where the menu was asked for; from the keys, beside the originals.
    bool canRun(EditCommand command) const;
    bool isChecked(EditCommand command) const;
    void run(EditCommand command, bool fromContextMenu = false);
    // Told when the grid's preferences change, to keep them.
    std::function<void(const GridSettings&)> onGridChanged;

    // The one refresh: the selector's current item, the bordered label, the
    // sheet, the event list and the selection's marks follow the selection.
    void refresh();

    // One user action that is not an input report: an undo step of its own,
    // named, and a refresh at its end. Actions nest; the outermost is the step.
    class Action {
    public:
        Action(DesignSurface& surface, std::string name);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        DesignSurface& surface_;
    };
    ToolContext& toolContext() { return context_; }

    // --- DesignInput: the one source of input -------------------------------
    void pointerPressed(const PointerReport& report) override;
    void pointerMoved(const PointerReport& report) override;
    void pointerHeld() override;
    void pointerReleased(const PointerReport& report) override;
    void keyChanged(const KeyReport& report) override;
    void focusChanged(std::int32_t number, bool focused) override;
    void contextMenuRequested(const PointerReport& report) override;

    // Where the context menu was last asked for, in the design window's
    // client pixels: a paste from the menu goes there.
    std::optional<Point> contextMenuPoint() const { return contextMenuPoint_; }

private:
    SurfaceTool& currentTool();
    void setTool(int tool);
    void beginAction(std::string name);
    void endAction();
    void showBorder();
    void showMarks();

    // DesignObserver: what shows the selection follows changes to it.
    void componentAdded(const ComponentRecord& record) override;
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override;
    void windowChanged(const WindowRecord& before, const WindowRecord& after) override;
    void designCleared() override;

    DesignDocument& document_;
    DesignHost host_;
    ControlProjection controls_;
    EntryList entries_;
    DesignHistory history_;
    SheetContext sheet_;
    SelectionModel selection_;
    GridSettings grid_;
    int tool_ = 0;

    ToolContext context_{document_, history_, selection_, controls_, host_.controls, host_.pointer,
                         host_.toolbox,  grid_,    tool_};
    PointerTool pointerTool_{context_};
    PlacingTool placingTool_{context_, pointerTool_};
    SurfaceTool* grabbed_ = nullptr;
    SurfaceTool* active_ = &pointerTool_;
    int actionDepth_ = 0;
    bool dirty_ = false;
    bool refreshing_ = false;
    // The label the design window shows bordered.
    std::int32_t shownBorder_ = 0;
    std::optional<Point> contextMenuPoint_;
};
