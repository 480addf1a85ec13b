#pragma once

#include "document/registry.h"
#include "host/input_reports.h"
#include "properties/property_page.h"
#include "surface/drag_state.h"

// The design page's logic: what presses, clicks and keys on the design
// window and its controls do, and the drag and resize driven by the input
// device. It owns the sheet's state (through the property page) and the drag.
class DesignSurface final : public DesignEvents, public InputReports {
public:
    DesignSurface(DesignDocument& document, DesignHost& host);

    PropertyPage& page() { return page_; }
    const DragState& drag() const { return drag_; }

    // The refresh every caller runs after setting the current entry.
    void showSelectedEntry();
    ShowSelectedEntry refresh();

    // Placing: a press on a free spot of the design window, or on the grey
    // frame around it.
    void placeWidget(int x, int y);
    void selectWindowEntry();

    // Selection marks and deletion.
    void selectControl(ControlRef control);
    void pressWidget(ControlRef control);
    void pressLabel(ControlRef control);
    void clickCheck(ControlRef control);
    void clickRadio(ControlRef control);
    void deleteByKey(ControlRef control);
    void deleteLabelByKey(int key, int state);

    // Drag and resize.
    void hoverCheck();
    void dragPass();

    // DesignEvents
    void designWindowPressed(Point client) override;
    void shapeBoxPressed() override;
    void controlActivated(ControlRef control) override;
    void controlFocusChanged(ControlRef control, bool focused) override;
    void controlKeyPressed(ControlRef control) override;
    void designWindowResized() override;

    // InputReports
    void pointerMoved() override;
    void buttonChanged(int button, int state) override;
    void keyChanged(int key, int state) override;

private:
    void unborderSelection();

    PropertyPage page_;
    DragState drag_;
};
