#pragma once

#include "document/design_history.h"
#include "host/input_reports.h"
#include "properties/entry_list.h"
#include "properties/property_page.h"
#include "surface/control_projection.h"
#include "surface/surface_tools.h"

#include <functional>

// The design page's logic: the document shown on the design window, in the
// selector, the sheet and the event list; the current entry and tool; the
// one input path from the host to the current tool; and the undo history,
// where every user action is one step.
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
    // The entry the sheet shows: 0 for the window, else a component's number.
    std::int32_t entry() const { return entry_; }
    int tool() const { return tool_; }
    std::int32_t borderedLabel() const { return borderedLabel_; }
    const DragState& drag() const { return pointerTool_.drag(); }
    DesignView view() const { return {entry_, borderedLabel_}; }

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

    // The one refresh: the selector's current item, the bordered label, the
    // sheet and the event list follow the current entry.
    void refresh();

    // --- DesignInput: the one source of input -------------------------------
    void pointerPressed(const PointerReport& report) override;
    void pointerMoved(const PointerReport& report) override;
    void pointerHeld() override;
    void pointerReleased(const PointerReport& report) override;
    void keyChanged(const KeyReport& report) override;
    void focusChanged(std::int32_t number, bool focused) override;

    // --- what the tools do -----------------------------------------------------
    void placeWidget(ComponentKind kind, Point client);
    void selectWindowEntry();
    // A press on a design control, before its release: a label is selected
    // and bordered, an edit box selected; the others wait for their click.
    void pressControl(std::int32_t number);
    // A press and release on the same button, radio button or check box.
    void clickControl(std::int32_t number);
    void deleteComponent(std::int32_t number);
    void setPointerShape(PointerShape shape);
    const ComponentRecord* liveComponent(std::int32_t number) const;

private:
    SurfaceTool& currentTool();
    void select(std::int32_t entry);
    void restoreView(DesignView view);
    void unborderLabel();
    void borderLabel(std::int32_t number);

    // DesignObserver: the sheet follows changes to what it shows.
    void componentAdded(const ComponentRecord& record) override;
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override;
    void windowChanged(const WindowRecord& before, const WindowRecord& after) override;
    void designCleared() override;

    DesignDocument& document_;
    DesignHost host_;
    ControlProjection controls_;
    EntryList entries_;
    PropertyPage page_;
    DesignHistory history_;

    std::int32_t entry_ = 0;
    int tool_ = 0;
    std::int32_t borderedLabel_ = 0;
    PointerShape pointerShape_ = PointerShape::Arrow;

    PointerTool pointerTool_{*this};
    PlacingTool placingTool_{*this, pointerTool_};
    SurfaceTool* grabbed_ = nullptr;
};
