#pragma once

#include "host/control_ref.h"
#include "host/host_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The toolkit as the tool's logic sees it, split by role so that each part of
// the logic is handed only what it uses. The design itself lives in the
// document: these roles only show it. Every write from code is silent:
// filling the selector, the sheet or the event list never counts as a user
// action and raises no report back into the logic.

// The design window and the live controls that show the components on it.
class DesignControls {
public:
    virtual ~DesignControls() = default;
    // A new hidden control of the kind on the design window.
    virtual ControlRef createControl(ComponentKind kind) = 0;
    // Removes a control for good, as a new or opened design does.
    virtual void destroyControl(ControlRef control) = 0;
    // The component number the control's input is reported under.
    virtual void setTag(ControlRef control, std::int32_t number) = 0;
    virtual void move(ControlRef control, Rect bounds) = 0;
    virtual void setVisible(ControlRef control, bool visible) = 0;
    // The caption, or for an edit box its content.
    virtual void setCaption(ControlRef control, std::string_view caption) = 0;
    virtual void setFont(ControlRef control, std::string_view name, int pointSize) = 0;
    // Radio buttons and check boxes show the mark the design gives them,
    // whatever the user clicks.
    virtual void setChecked(ControlRef control, bool checked) = 0;
    // An edit box stays one control when it turns multi-line and back.
    virtual void setMultiline(ControlRef control, bool multiline) = 0;
    virtual void setScrollBars(ControlRef control, ScrollBarSetting setting) = 0;
    virtual void setAlignment(ControlRef control, TextAlignment alignment) = 0;
    virtual void setInputMode(ControlRef control, InputMode mode) = 0;
    virtual void setLabelBorder(ControlRef control, LabelBorder border) = 0;
    virtual void setWhiteBackground(ControlRef control, bool white) = 0;
    // Puts the control inside a container's control, null for the design
    // window itself; its bounds are then measured from the container's
    // top-left corner, and the container clips it.
    virtual void setContainer(ControlRef control, ControlRef container) = 0;
    // Shows the control as Tk shows a disabled widget, greyed; it is pressed,
    // dragged and selected as any other.
    virtual void setGreyed(ControlRef control, bool greyed) = 0;
    // A list box's or combo box's entries.
    virtual void setItems(ControlRef control, std::span<const std::string> items) = 0;
    // A spin box's, scale's or progress bar's range and the value it shows.
    virtual void setRange(ControlRef control, int minimum, int maximum, int value) = 0;
    virtual void setOrientation(ControlRef control, Orientation orientation) = 0;
    virtual void setRelief(ControlRef control, Relief relief) = 0;
    // A canvas's colour, 0xRRGGBB.
    virtual void setBackgroundColour(ControlRef control, std::uint32_t rgb) = 0;
    virtual void focus(ControlRef control) = 0;
    // The grey frame around the design window.
    virtual void focusShapeBox() = 0;

    virtual void setDesignWindowCaption(std::string_view caption) = 0;
    virtual void setDesignWindowClientSize(Size client) = 0;

    // Drawn above the controls and never in the way of the pointer: the
    // marks of the selected components, the rubber band being dragged (none
    // when no band), and the grid's dots every spacing pixels (0: no grid).
    virtual void showSelectionMarks(std::span<const SelectionMark> marks) = 0;
    virtual void showRubberBand(std::optional<Rect> band) = 0;
    virtual void showGrid(int spacing) = 0;
    // Many controls change at once, as when a design is opened, a large
    // selection pasted, moved or lined up: what they show is drawn once, at
    // the end. Pairs nest.
    virtual void beginBulk() = 0;
    virtual void endBulk() = 0;
};

// The component selector: one item per entry, the window first.
class SelectorRole {
public:
    virtual ~SelectorRole() = default;
    virtual void insertItem(int index, std::string_view text) = 0;
    virtual void removeItem(int index) = 0;
    virtual void setItemText(int index, std::string_view text) = 0;
    virtual void setCurrentIndex(int index) = 0;
};

// The property sheet: a grid of plain text cells, two columns.
class SheetRole {
public:
    virtual ~SheetRole() = default;
    // How a row's value cell is edited: typed text; typed text or one of the
    // choices from a drop-down; lines in a dialog of their own, the cell
    // then holding them joined by line feeds. Rows are plain text until set.
    virtual void setCellEditor(int row, CellEditor editor, std::span<const std::string_view> choices) = 0;
    virtual void setSheetRowCount(int rows) = 0;
    virtual int sheetWidth() const = 0;
    virtual void setColumnWidth(int column, int width) = 0;
    virtual void setCell(int row, int column, std::string_view text) = 0;
    // What the cell holds now, typed text included.
    virtual std::string cell(int row, int column) const = 0;
    // -1 when no cell is current.
    virtual int currentSheetRow() const = 0;
};

// The event list: fixed rows with a check box each, the last shown only for
// the kinds whose value a user changes.
class EventListRole {
public:
    virtual ~EventListRole() = default;
    virtual void setRowTick(int row, Tick tick) = 0;
    virtual void setRowShown(int row, bool shown) = 0;
};

// The status label at the bottom of the main window.
class StatusRole {
public:
    virtual ~StatusRole() = default;
    virtual void setStatusText(std::string_view text) = 0;
};

// The toolbox: tool 0 is the pointer, 1 on place the kinds in their order.
class ToolboxRole {
public:
    virtual ~ToolboxRole() = default;
    virtual void setCurrentTool(int index) = 0;
};

// The pointer shape over the design window and every control on it.
class PointerRole {
public:
    virtual ~PointerRole() = default;
    virtual void setPointerShape(PointerShape shape) = 0;
};

// The system clipboard, shared with other programs and other Quillforms.
class ClipboardRole {
public:
    virtual ~ClipboardRole() = default;
    // Components copied: the design file text, offered as the tool's own
    // type and as plain text.
    virtual void setDesignText(std::string_view text) = 0;
    // What a paste reads: the tool's own type if offered, else plain text;
    // empty when the clipboard holds no text.
    virtual std::string designText() const = 0;
};

// The design window's context menu: the host shows the edit commands at the
// pointer and runs the one the user picks through the design page.
class ContextMenuRole {
public:
    virtual ~ContextMenuRole() = default;
    virtual void openContextMenu(Point screen) = 0;
};

// Every role the design page's logic uses, each handed on to the part of
// the logic that needs it.
struct DesignHost {
    DesignControls& controls;
    SelectorRole& selector;
    SheetRole& sheet;
    EventListRole& eventList;
    StatusRole& status;
    ToolboxRole& toolbox;
    PointerRole& pointer;
    ClipboardRole& clipboard;
    ContextMenuRole& contextMenu;
};
