/*
 * Declares the read-only view a test takes of a host: pure virtual, const queries that report what
 * the user would see rather than what the logic keeps. Per-control queries take a ControlRef,
 * usually got from controlOf by component number, while the selector, sheet, event list and
 * toolbox queries take plain row or column indices. A few ask about the design window and the
 * shape box directly. An implementation owns all the state it reports; the probe itself only
 * reads.
 */
#pragma once

#include "host/control_ref.h"
#include "host/host_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the tests read back from a host: what the user sees. The logic never
// reads the toolkit; it knows the design from the document.
class HostProbe {
public:
    // Virtual so a host can be destroyed through a probe pointer.
    virtual ~HostProbe() = default;

    // The control tagged with the number; null when none is.
    virtual ControlRef controlOf(std::int32_t number) const = 0;
    virtual int controlCount() const = 0;
    virtual std::optional<ComponentKind> kindOf(ControlRef control) const = 0;
    virtual bool isVisible(ControlRef control) const = 0;
    virtual Rect bounds(ControlRef control) const = 0;
    virtual std::string caption(ControlRef control) const = 0;
    virtual std::string fontName(ControlRef control) const = 0;
    virtual int fontSize(ControlRef control) const = 0;
    virtual bool isChecked(ControlRef control) const = 0;
    virtual bool isMultiline(ControlRef control) const = 0;
    virtual ScrollBarSetting scrollBars(ControlRef control) const = 0;
    virtual TextAlignment alignment(ControlRef control) const = 0;
    virtual InputMode inputMode(ControlRef control) const = 0;
    virtual LabelBorder labelBorder(ControlRef control) const = 0;
    virtual bool hasWhiteBackground(ControlRef control) const = 0;
    virtual bool hasFocus(ControlRef control) const = 0;
    // The container's control the control lies in; null for the window.
    virtual ControlRef containerOf(ControlRef control) const = 0;
    virtual bool isGreyed(ControlRef control) const = 0;
    virtual std::vector<std::string> items(ControlRef control) const = 0;
    virtual ControlRange range(ControlRef control) const = 0;
    virtual Orientation orientation(ControlRef control) const = 0;
    virtual Relief relief(ControlRef control) const = 0;
    virtual std::uint32_t backgroundColour(ControlRef control) const = 0;
    virtual bool shapeBoxHasFocus() const = 0;
    virtual std::string designWindowCaption() const = 0;
    virtual Size designWindowClientSize() const = 0;

    // The selector's list, read by index, with currentIndex naming the current item.
    virtual int itemCount() const = 0;
    virtual std::string itemText(int index) const = 0;
    virtual int currentIndex() const = 0;

    // The sheet, read by row and by one of its columns.
    virtual int sheetRowCount() const = 0;
    virtual int columnWidth(int column) const = 0;
    virtual std::string sheetCell(int row, int column) const = 0;
    virtual bool isRowTicked(int row) const = 0;
    // Unlike isRowTicked, this tells Partly apart: a row ticked for only some of several selected
    // components.
    virtual Tick rowTick(int row) const = 0;
    virtual bool isRowShown(int row) const = 0;
    virtual CellEditor cellEditor(int row) const = 0;
    virtual std::vector<std::string> cellChoices(int row) const = 0;
    // The marks drawn over selected components, in client-area pixels, with the current one
    // flagged.
    virtual std::vector<SelectionMark> selectionMarks() const = 0;
    virtual std::string statusText() const = 0;
    virtual int currentTool() const = 0;
    virtual PointerShape pointerShape() const = 0;
};
