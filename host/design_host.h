#pragma once

#include "host/design_reader.h"

#include <optional>
#include <string>
#include <string_view>

// The toolkit as the tool's logic sees it, split by role so that each part of
// the logic depends only on what it uses. Every write from code is silent:
// filling the selector, the sheet or the event list never counts as a user
// action and raises no event back into the logic.

// The design window and the live design controls on it.
class DesignControls : public DesignReader {
public:
    // A hidden template of the kind on the design window; new widgets are
    // copies of it. Made once per kind when the design window is loaded.
    virtual void createTemplate(ComponentKind kind, std::string_view caption, Size size, std::string_view fontName,
                                int fontSize) = 0;
    // A new control copied from the kind's template: its caption, size and
    // font, not yet moved, shown or tagged. Null when there is no template.
    virtual ControlRef copyTemplate(ComponentKind kind) = 0;
    virtual std::optional<ComponentKind> kindOf(ControlRef control) const = 0;

    virtual void move(ControlRef control, Rect bounds) = 0;
    virtual void focus(ControlRef control) = 0;
    virtual bool hasFocus(ControlRef control) const = 0;
    virtual void setTag(ControlRef control, std::string_view tag) = 0;
    virtual void setVisible(ControlRef control, bool visible) = 0;
    virtual void setEnabled(ControlRef control, bool enabled) = 0;
    virtual bool isEnabled(ControlRef control) const = 0;
    virtual void setCaption(ControlRef control, std::string_view caption) = 0;
    virtual void setFont(ControlRef control, std::string_view name, int pointSize) = 0;
    virtual void setLabelBorder(ControlRef control, LabelBorder border) = 0;
    virtual LabelBorder labelBorder(ControlRef control) const = 0;
    virtual void setWhiteBackground(ControlRef control, bool white) = 0;
    virtual bool hasWhiteBackground(ControlRef control) const = 0;
    virtual void setChecked(ControlRef control, bool checked) = 0;
    // An edit box stays one control when it turns multi-line and back.
    virtual void setMultiline(ControlRef control, bool multiline) = 0;
    virtual void setScrollBars(ControlRef control, ScrollBarSetting setting) = 0;
    virtual void setAlignment(ControlRef control, TextAlignment alignment) = 0;
    virtual void setInputMode(ControlRef control, InputMode mode) = 0;
    virtual InputMode inputMode(ControlRef control) const = 0;

    virtual void setDesignWindowCaption(std::string_view caption) = 0;
    virtual Size designWindowClientSize() const = 0;
    virtual void setDesignWindowOuterSize(Size outer) = 0;

    // The grey frame around the design window.
    virtual void focusShapeBox() = 0;
    virtual bool shapeBoxHasFocus() const = 0;
};

// The component selector: one item per entry, the window first. Each item
// keeps its text, its component number (0 for the window) and its kind (none
// for the window).
class SelectorRole {
public:
    virtual ~SelectorRole() = default;
    virtual void addItem(std::string_view text, int value, std::optional<ComponentKind> kind) = 0;
    virtual void removeItem(int index) = 0;
    virtual int itemCount() const = 0;
    virtual std::string itemText(int index) const = 0;
    virtual int itemValue(int index) const = 0;
    virtual std::optional<ComponentKind> itemKind(int index) const = 0;
    virtual void setItemText(int index, std::string_view text) = 0;
    // -1 when there is no current item.
    virtual int currentIndex() const = 0;
    virtual void setCurrentIndex(int index) = 0;
};

// The property sheet: a grid of plain text cells.
class SheetRole {
public:
    virtual ~SheetRole() = default;
    virtual void setSheetSize(int rows, int columns) = 0;
    virtual int sheetRowCount() const = 0;
    virtual int sheetWidth() const = 0;
    virtual void setColumnWidth(int column, int width) = 0;
    virtual int columnWidth(int column) const = 0;
    virtual void setCell(int row, int column, std::string_view text) = 0;
    virtual std::string cell(int row, int column) const = 0;
    // -1 when no cell is current.
    virtual int currentSheetRow() const = 0;
};

// The event list: sixteen fixed rows with a check box each.
class EventListRole {
public:
    virtual ~EventListRole() = default;
    virtual void setRowTicked(int row, bool ticked) = 0;
    virtual bool isRowTicked(int row) const = 0;
};

// Section 1 of the status bar.
class StatusRole {
public:
    virtual ~StatusRole() = default;
    virtual void setStatusText(std::string_view text) = 0;
    virtual std::string statusText() const = 0;
};

// The toolbox: tool 0 is the pointer, 1 to 5 create the kinds.
class ToolboxRole {
public:
    virtual ~ToolboxRole() = default;
    virtual int currentTool() const = 0;
    virtual void setCurrentTool(int index) = 0;
};

// The pointer and the screen, in screen pixels.
class PointerRole {
public:
    virtual ~PointerRole() = default;
    virtual Point pointerPosition() const = 0;
    // The design control under the pointer; null over anything else.
    virtual ControlRef controlAtPointer() const = 0;
    virtual Rect screenRect(ControlRef control) const = 0;
    // The shape over the design window and every control on it.
    virtual void setPointerShape(PointerShape shape) = 0;
    virtual PointerShape pointerShape() const = 0;
    virtual Size screenSize() const = 0;
    // Whether the keyboard focus is in a text the user is editing (an open
    // sheet cell, or a text input of the main window other than a design
    // control); keys then belong to that text.
    virtual bool isEditingText() const = 0;
};

// Everything the design page's logic uses.
class DesignHost : public DesignControls,
                   public SelectorRole,
                   public SheetRole,
                   public EventListRole,
                   public StatusRole,
                   public ToolboxRole,
                   public PointerRole {};

// The main window as the start-up sequence sets it up.
class WorkbenchRole {
public:
    virtual ~WorkbenchRole() = default;
    virtual Size mainWindowOuterSize() const = 0;
    virtual void setMainWindowOuterSize(Size outer) = 0;
    // Loads the design window, which embeds itself in the design page.
    virtual void loadDesignWindow() = 0;
    virtual void setToolIcons() = 0;
    virtual void setTopSplitterWidth(int width) = 0;
    virtual int selectorHeight() const = 0;
    virtual int sheetHeight() const = 0;
    virtual void setSideSplitterHeights(int height) = 0;
    // The outer sizes the user may track the main window between.
    virtual void setTrackingLimits(Size minimum, Size maximum) = 0;
    virtual void setUpCodeView() = 0;
    // Keyboard and mouse reports on, polled every 10 ms.
    virtual void startInputDevice() = 0;
};
