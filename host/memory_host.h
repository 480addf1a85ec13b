#pragma once

#include "host/design_host.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Live state of one design control held in memory.
struct MemoryControl {
    std::optional<ComponentKind> kind;
    std::string tag;
    bool visible = true;
    bool enabled = true;
    std::string caption;
    Rect bounds;
    std::string fontName;
    int fontSize = 0;
    bool multiline = false;
    ScrollBarSetting scrollBars = ScrollBarSetting::None;
    TextAlignment alignment = TextAlignment::Left;
    InputMode inputMode = InputMode::Normal;
    bool checked = false;
    LabelBorder border = LabelBorder::None;
    bool white = false;
};

// Every role of the host held in plain memory, behaving as the widgets do, so
// that the logic runs headless: the command-line generator, the tests and the
// benchmarks. Test fixtures set the pointer and read what the logic wrote.
class MemoryHost final : public DesignHost, public WorkbenchRole {
public:
    // What the design window's frame and title bar add to its client area.
    static constexpr Size designFrame{7, 30};

    MemoryHost();

    // Adds a control as it stands (the command-line generator builds its
    // controls from the input); its tag, if any, must be unique.
    ControlRef addControl(MemoryControl control);
    std::size_t controlCount() const { return controls_.size(); }
    MemoryControl& at(ControlRef control) { return *static_cast<MemoryControl*>(const_cast<void*>(control.id)); }
    const MemoryControl& at(ControlRef control) const { return *static_cast<const MemoryControl*>(control.id); }

    // Test controls: where the design window's client area lies on the
    // screen, the pointer, and whether a text is being edited.
    Point designClientOrigin{200, 100};
    Point pointer;
    bool editingText = false;

    // DesignReader
    ControlRef findByTag(std::string_view tag) const override;
    std::string tag(ControlRef control) const override { return at(control).tag; }
    bool isVisible(ControlRef control) const override { return at(control).visible; }
    std::string caption(ControlRef control) const override { return at(control).caption; }
    Rect bounds(ControlRef control) const override { return at(control).bounds; }
    std::string fontName(ControlRef control) const override { return at(control).fontName; }
    int fontSize(ControlRef control) const override { return at(control).fontSize; }
    bool isMultiline(ControlRef control) const override { return at(control).multiline; }
    ScrollBarSetting scrollBars(ControlRef control) const override { return at(control).scrollBars; }
    TextAlignment alignment(ControlRef control) const override { return at(control).alignment; }
    bool isPassword(ControlRef control) const override { return at(control).inputMode == InputMode::Password; }
    bool isChecked(ControlRef control) const override { return at(control).checked; }
    std::string designWindowCaption() const override { return windowCaption_; }
    Size designWindowOuterSize() const override { return windowOuter_; }

    // DesignControls
    void createTemplate(ComponentKind kind, std::string_view caption, Size size, std::string_view fontName,
                        int fontSize) override;
    ControlRef copyTemplate(ComponentKind kind) override;
    std::optional<ComponentKind> kindOf(ControlRef control) const override { return at(control).kind; }
    void move(ControlRef control, Rect bounds) override;
    void focus(ControlRef control) override;
    bool hasFocus(ControlRef control) const override { return focused_ == control && !shapeBoxFocused_; }
    void setTag(ControlRef control, std::string_view tag) override;
    void setVisible(ControlRef control, bool visible) override;
    void setEnabled(ControlRef control, bool enabled) override { at(control).enabled = enabled; }
    bool isEnabled(ControlRef control) const override { return at(control).enabled; }
    void setCaption(ControlRef control, std::string_view caption) override { at(control).caption = caption; }
    void setFont(ControlRef control, std::string_view name, int pointSize) override;
    void setLabelBorder(ControlRef control, LabelBorder border) override;
    LabelBorder labelBorder(ControlRef control) const override { return at(control).border; }
    void setWhiteBackground(ControlRef control, bool white) override { at(control).white = white; }
    bool hasWhiteBackground(ControlRef control) const override { return at(control).white; }
    void setChecked(ControlRef control, bool checked) override;
    void setMultiline(ControlRef control, bool multiline) override;
    void setScrollBars(ControlRef control, ScrollBarSetting setting) override;
    void setAlignment(ControlRef control, TextAlignment alignment) override;
    void setInputMode(ControlRef control, InputMode mode) override;
    InputMode inputMode(ControlRef control) const override { return at(control).inputMode; }
    void setDesignWindowCaption(std::string_view caption) override { windowCaption_ = caption; }
    Size designWindowClientSize() const override;
    void setDesignWindowOuterSize(Size outer) override;
    void focusShapeBox() override;
    bool shapeBoxHasFocus() const override { return shapeBoxFocused_; }

    // SelectorRole
    void addItem(std::string_view text, int value, std::optional<ComponentKind> kind) override;
    void removeItem(int index) override;
    int itemCount() const override { return static_cast<int>(items_.size()); }
    std::string itemText(int index) const override;
    int itemValue(int index) const override;
    std::optional<ComponentKind> itemKind(int index) const override;
    void setItemText(int index, std::string_view text) override;
    int currentIndex() const override { return current_; }
    void setCurrentIndex(int index) override;

    // SheetRole
    void setSheetSize(int rows, int columns) override;
    int sheetRowCount() const override { return static_cast<int>(cells_.size()); }
    int sheetWidth() const override { return sheetWidth_; }
    void setColumnWidth(int column, int width) override;
    int columnWidth(int column) const override;
    void setCell(int row, int column, std::string_view text) override;
    std::string cell(int row, int column) const override;
    int currentSheetRow() const override { return currentRow_; }
    // What a user does in the sheet: move to a row, type into a value cell.
    void setCurrentSheetRow(int row) { currentRow_ = row; }
    void setSheetWidth(int width) { sheetWidth_ = width; }

    // EventListRole
    void setRowTicked(int row, bool ticked) override;
    bool isRowTicked(int row) const override;

    // StatusRole
    void setStatusText(std::string_view text) override { status_ = text; }
    std::string statusText() const override { return status_; }

    // ToolboxRole
    int currentTool() const override { return tool_; }
    void setCurrentTool(int index) override;

    // PointerRole
    Point pointerPosition() const override { return pointer; }
    ControlRef controlAtPointer() const override;
    Rect screenRect(ControlRef control) const override;
    void setPointerShape(PointerShape shape) override { pointerShape_ = shape; }
    PointerShape pointerShape() const override { return pointerShape_; }
    Size screenSize() const override { return screen_; }
    bool isEditingText() const override { return editingText; }

    // WorkbenchRole: the main window's side, kept as values, with the order
    // of the calls in startupLog.
    Size mainWindowOuterSize() const override { return mainOuter_; }
    void setMainWindowOuterSize(Size outer) override;
    void loadDesignWindow() override;
    void setToolIcons() override;
    void setTopSplitterWidth(int width) override;
    int selectorHeight() const override { return 25; }
    int sheetHeight() const override { return 509; }
    void setSideSplitterHeights(int height) override;
    void setTrackingLimits(Size minimum, Size maximum) override;
    void setUpCodeView() override;
    void startInputDevice() override;

    std::vector<std::string> startupLog;
    Size minimumTrack;
    Size maximumTrack;
    int topSplitterWidth = 0;
    int sideSplitterHeight = 0;

private:
    struct Item {
        std::string text;
        int value = 0;
        std::optional<ComponentKind> kind;
    };

    bool validItem(int index) const { return index >= 0 && index < itemCount(); }

    // Whether the control is the one its tag names by position.
    bool taggedByPosition(const MemoryControl& control) const;

    // A deque keeps addresses stable as it grows: a ControlRef points at the
    // element itself.
    std::deque<MemoryControl> controls_;
    // Tags are almost always the creation numbers 1, 2, 3... in the order the
    // controls are added; such a control is found by its position, and only
    // the others are hashed. Keys view the controls' own tags.
    std::unordered_map<std::string_view, const MemoryControl*> otherTags_;
    std::array<std::optional<MemoryControl>, componentKindCount> templates_;

    std::string windowCaption_ = "Quillform_DesignWindow";
    Size windowOuter_{347, 250};
    ControlRef focused_;
    bool shapeBoxFocused_ = false;

    std::vector<Item> items_;
    int current_ = -1;

    std::vector<std::vector<std::string>> cells_;
    std::vector<int> columnWidths_;
    int columns_ = 0;
    int sheetWidth_ = 179;
    int currentRow_ = -1;

    std::array<bool, 16> ticks_{};
    std::string status_;
    int tool_ = 0;
    PointerShape pointerShape_ = PointerShape::Arrow;
    Size screen_{1920, 1080};
    Size mainOuter_{1089, 630};
};
