/*
 * Gathers the design host on Qt widgets into one object. It owns the design controls, the
 * workbench views and, once one is connected, the input source, and it answers the HostProbe
 * queries by reading those widgets back. roles() hands the logic one DesignHost whose
 * design-control role is the controls, and whose eight other roles all refer to the single views
 * object, so those roles share its state. The expected order is: construct with the workbench
 * widgets, call attachDesignWindow, connectInput with the logic's input, then startInput. The
 * queries use no input and can run before input starts.
 */
#pragma once

#include "host/design_host.h"
#include "host/host_probe.h"
#include "host/qt_design_controls.h"
#include "host/qt_design_input.h"
#include "host/qt_workbench_views.h"

#include <memory>

// The design host on Qt widgets: the design controls, the views beside the
// design window and the one input source, with what the tests read back.
class QtDesignHost final : public HostProbe {
public:
    explicit QtDesignHost(const QtWorkbenchWidgets& widgets);
    ~QtDesignHost() override;
    Q_DISABLE_COPY(QtDesignHost)

    void attachDesignWindow(const QtDesignWindowWidgets& design);
    // Aggregate initialisation fills DesignHost's roles in declaration order: the controls first,
    // then the same views object for each of the eight others.
    DesignHost roles() { return {controls_, views_, views_, views_, views_, views_, views_, views_, views_}; }
    QtDesignControls& controls() { return controls_; }
    QtWorkbenchViews& views() { return views_; }

    // Input starts reaching the logic once started.
    void connectInput(DesignInput& input);
    // Installs the connected source's application-wide filter. Before connectInput it does
    // nothing.
    void startInput();
    // Null until connectInput has run.
    QtDesignInput* input() { return input_.get(); }

    // HostProbe
    ControlRef controlOf(std::int32_t number) const override;
    int controlCount() const override;
    std::optional<ComponentKind> kindOf(ControlRef control) const override;
    bool isVisible(ControlRef control) const override;
    Rect bounds(ControlRef control) const override;
    std::string caption(ControlRef control) const override;
    std::string fontName(ControlRef control) const override;
    int fontSize(ControlRef control) const override;
    bool isChecked(ControlRef control) const override;
    bool isMultiline(ControlRef control) const override;
    ScrollBarSetting scrollBars(ControlRef control) const override;
    TextAlignment alignment(ControlRef control) const override;
    InputMode inputMode(ControlRef control) const override;
    LabelBorder labelBorder(ControlRef control) const override;
    bool hasWhiteBackground(ControlRef control) const override;
    bool hasFocus(ControlRef control) const override;
    ControlRef containerOf(ControlRef control) const override;
    bool isGreyed(ControlRef control) const override;
    std::vector<std::string> items(ControlRef control) const override;
    ControlRange range(ControlRef control) const override;
    Orientation orientation(ControlRef control) const override;
    Relief relief(ControlRef control) const override;
    std::uint32_t backgroundColour(ControlRef control) const override;
    bool shapeBoxHasFocus() const override;
    std::string designWindowCaption() const override;
    Size designWindowClientSize() const override;
    int itemCount() const override;
    std::string itemText(int index) const override;
    int currentIndex() const override;
    int sheetRowCount() const override;
    int columnWidth(int column) const override;
    std::string sheetCell(int row, int column) const override;
    bool isRowTicked(int row) const override;
    Tick rowTick(int row) const override;
    bool isRowShown(int row) const override;
    CellEditor cellEditor(int row) const override;
    std::vector<std::string> cellChoices(int row) const override;
    std::vector<SelectionMark> selectionMarks() const override;
    std::string statusText() const override;
    int currentTool() const override;
    PointerShape pointerShape() const override;

private:
    // Declared before input_. Members are destroyed in reverse order, so input_, which holds a
    // reference to controls_, is destroyed first.
    QtDesignControls controls_;
    QtWorkbenchViews views_;
    std::unique_ptr<QtDesignInput> input_;
};
