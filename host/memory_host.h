#pragma once

#include "base/design_frame.h"
#include "host/design_host.h"
#include "host/host_probe.h"
#include "host/input_reports.h"

#include <array>
#include <optional>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

// What one design control shows, held in memory.
struct MemoryControl {
    ComponentKind kind = ComponentKind::Label;
    bool alive = true;
    std::int32_t tag = 0;
    bool visible = false;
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
    // The container's control it lies in, null for the design window; the
    // bounds are the container's pixels then.
    MemoryControl* container = nullptr;
    // Later ones lie above earlier ones among their container's controls:
    // a control put into a container comes to its top.
    std::uint64_t stacking = 0;
    bool greyed = false;
    std::vector<std::string> items;
    ControlRange range;
    Orientation orientation = Orientation::Horizontal;
    Relief relief = Relief::Flat;
    std::uint32_t background = 0xffffff;
};

// Every role of the host held in plain memory, behaving as the widgets do,
// so that the logic runs headless in the tests and benchmarks; and a user's
// hand on it: presses, moves and keys at screen points turned into the same
// reports the Qt host makes of real input.
class MemoryHost final : public DesignControls,
                         public SelectorRole,
                         public SheetRole,
                         public EventListRole,
                         public StatusRole,
                         public ToolboxRole,
                         public PointerRole,
                         public ClipboardRole,
                         public ContextMenuRole,
                         public HostProbe {
public:
    MemoryHost() = default;
    MemoryHost(const MemoryHost&) = delete;
    MemoryHost& operator=(const MemoryHost&) = delete;

    DesignHost roles() { return {*this, *this, *this, *this, *this, *this, *this, *this, *this}; }

    // --- the user's side --------------------------------------------------
    // Where the design window's client area and the grey frame lie on the
    // screen; the frame reaches this far around the window.
    Point designClientOrigin{200, 100};
    Rect shapeBoxOnScreen{180, 60, 2000, 1200};
    // Whether the focus is in a text the user is editing.
    bool editingText = false;

    void attachInput(DesignInput* input) { input_ = input; }
    // What lies at a screen point, as the Qt host finds it.
    PointerHit hitAt(Point screen) const;
    // The left button pressed, the pointer moved, held, released there, with
    // the modifier keys held. The pointer moves to a press or release first,
    // and a press moves the focus before it is reported, as the toolkit does.
    void pressAt(Point screen, Modifiers modifiers = {});
    void moveTo(Point screen, Modifiers modifiers = {});
    void hold();
    void releaseAt(Point screen, Modifiers modifiers = {});
    // The right button pressed there.
    void rightPressAt(Point screen);
    // A key change (pressed by default) reported with the focus where it is.
    enum class Key { Delete, Other };
    void pressKey(Key key, bool modifierOrChord = false, KeyState state = KeyState::Pressed);
    // What a user does in the sheet: move to a row, type into a value cell.
    void setCurrentSheetRow(int row) { currentRow_ = row; }
    void setSheetWidth(int width) { sheetWidth_ = width; }
    // The design control holding the focus, null for none.
    ControlRef focusedControl() const { return focused_; }

    // --- DesignControls -----------------------------------------------------
    ControlRef createControl(ComponentKind kind) override;
    void destroyControl(ControlRef control) override;
    void setTag(ControlRef control, std::int32_t number) override;
    void move(ControlRef control, Rect bounds) override;
    void setVisible(ControlRef control, bool visible) override;
    void setCaption(ControlRef control, std::string_view caption) override { at(control).caption = caption; }
    void setFont(ControlRef control, std::string_view name, int pointSize) override;
    void setChecked(ControlRef control, bool checked) override;
    void setMultiline(ControlRef control, bool multiline) override;
    void setScrollBars(ControlRef control, ScrollBarSetting setting) override;
    void setAlignment(ControlRef control, TextAlignment alignment) override;
    void setInputMode(ControlRef control, InputMode mode) override;
    void setLabelBorder(ControlRef control, LabelBorder border) override;
    void setWhiteBackground(ControlRef control, bool white) override { at(control).white = white; }
    void setContainer(ControlRef control, ControlRef container) override;
    void setGreyed(ControlRef control, bool greyed) override { at(control).greyed = greyed; }
    void setItems(ControlRef control, std::span<const std::string> items) override;
    void setRange(ControlRef control, int minimum, int maximum, int value) override;
    void setOrientation(ControlRef control, Orientation orientation) override;
    void setRelief(ControlRef control, Relief relief) override;
    void setBackgroundColour(ControlRef control, std::uint32_t rgb) override;
    void focus(ControlRef control) override;
    void focusShapeBox() override;
    void setDesignWindowCaption(std::string_view caption) override { windowCaption_ = caption; }
    void setDesignWindowClientSize(Size client) override;
    void showSelectionMarks(std::span<const SelectionMark> marks) override { marks_.assign(marks.begin(), marks.end()); }
    void showRubberBand(std::optional<Rect> band) override { band_ = band; }
    void showGrid(int spacing) override { gridSpacing_ = spacing; }
    void beginBulk() override { ++bulkDepth_; }
    void endBulk() override { --bulkDepth_; }

    // --- SelectorRole -------------------------------------------------------
    void insertItem(int index, std::string_view text) override;
    void removeItem(int index) override;
    void setItemText(int index, std::string_view text) override;
    void setCurrentIndex(int index) override;

    // --- SheetRole ------------------------------------------------------------
    void setSheetRowCount(int rows) override;
    int sheetWidth() const override { return sheetWidth_; }
    void setColumnWidth(int column, int width) override;
    void setCell(int row, int column, std::string_view text) override;
    std::string cell(int row, int column) const override;
    int currentSheetRow() const override { return currentRow_; }
    void setCellEditor(int row, CellEditor editor, std::span<const std::string_view> choices) override;

    // --- the other roles ------------------------------------------------------
    void setRowTick(int row, Tick tick) override;
    void setRowShown(int row, bool shown) override;
    void setStatusText(std::string_view text) override { status_ = text; }
    void setCurrentTool(int index) override;
    void setPointerShape(PointerShape shape) override { pointerShape_ = shape; }
    void setDesignText(std::string_view text) override { clipboard = text; }
    std::string designText() const override { return clipboard; }
    void openContextMenu(Point screen) override { contextMenuAt = screen; }

    // The clipboard's text, as another program would leave it.
    std::string clipboard;
    // Where the context menu was last opened; none before.
    std::optional<Point> contextMenuAt;

    // --- HostProbe ------------------------------------------------------------
    ControlRef controlOf(std::int32_t number) const override;
    int controlCount() const override { return alive_; }
    std::optional<ComponentKind> kindOf(ControlRef control) const override { return at(control).kind; }
    bool isVisible(ControlRef control) const override { return at(control).visible; }
    Rect bounds(ControlRef control) const override { return at(control).bounds; }
    std::string caption(ControlRef control) const override { return at(control).caption; }
    std::string fontName(ControlRef control) const override { return at(control).fontName; }
    int fontSize(ControlRef control) const override { return at(control).fontSize; }
    bool isChecked(ControlRef control) const override { return at(control).checked; }
    bool isMultiline(ControlRef control) const override { return at(control).multiline; }
    ScrollBarSetting scrollBars(ControlRef control) const override { return at(control).scrollBars; }
    TextAlignment alignment(ControlRef control) const override { return at(control).alignment; }
    InputMode inputMode(ControlRef control) const override { return at(control).inputMode; }
    LabelBorder labelBorder(ControlRef control) const override { return at(control).border; }
    bool hasWhiteBackground(ControlRef control) const override { return at(control).white; }
    bool hasFocus(ControlRef control) const override { return focused_ == control; }
    ControlRef containerOf(ControlRef control) const override { return ControlRef{at(control).container}; }
    bool isGreyed(ControlRef control) const override { return at(control).greyed; }
    std::vector<std::string> items(ControlRef control) const override { return at(control).items; }
    ControlRange range(ControlRef control) const override { return at(control).range; }
    Orientation orientation(ControlRef control) const override { return at(control).orientation; }
    Relief relief(ControlRef control) const override { return at(control).relief; }
    std::uint32_t backgroundColour(ControlRef control) const override { return at(control).background; }
    // The control's bounds on the design window's client area.
    Rect clientBounds(ControlRef control) const;
    bool shapeBoxHasFocus() const override { return shapeBoxFocused_; }
    std::string designWindowCaption() const override { return windowCaption_; }
    Size designWindowClientSize() const override { return windowClient_; }
    int itemCount() const override { return static_cast<int>(items_.size()); }
    std::string itemText(int index) const override;
    int currentIndex() const override { return current_; }
    int sheetRowCount() const override { return static_cast<int>(cells_.size()); }
    int columnWidth(int column) const override;
    std::string sheetCell(int row, int column) const override { return cell(row, column); }
    bool isRowTicked(int row) const override { return rowTick(row) == Tick::Ticked; }
    Tick rowTick(int row) const override;
    bool isRowShown(int row) const override;
    CellEditor cellEditor(int row) const override;
    std::vector<std::string> cellChoices(int row) const override;
    std::vector<SelectionMark> selectionMarks() const override { return marks_; }
    std::optional<Rect> rubberBand() const { return band_; }
    int gridSpacing() const { return gridSpacing_; }
    int bulkDepth() const { return bulkDepth_; }
    std::string statusText() const override { return status_; }
    int currentTool() const override { return tool_; }
    PointerShape pointerShape() const override { return pointerShape_; }

    MemoryControl& at(ControlRef control) { return *static_cast<MemoryControl*>(const_cast<void*>(control.id)); }
    const MemoryControl& at(ControlRef control) const { return *static_cast<const MemoryControl*>(control.id); }

private:
    bool validItem(int index) const { return index >= 0 && index < itemCount(); }
    // Moves the focus as the toolkit does, reporting design controls that
    // gain or lose it.
    void moveFocus(ControlRef control, bool toShapeBox);
    PointerReport reportAt(Point screen, Modifiers modifiers = {}) const { return {screen, hitAt(screen), modifiers}; }
    // The topmost shown control inside the container (null: the window)
    // at a point in the container's pixels, looking into containers.
    const MemoryControl* controlAt(const MemoryControl* container, Point local, Point& inControl) const;

    DesignInput* input_ = nullptr;
    std::optional<Point> pointerAt_;
    // A deque keeps addresses stable as it grows: a ControlRef points at the
    // element itself. Destroyed controls stay as tombstones.
    std::deque<MemoryControl> controls_;
    std::unordered_map<std::int32_t, MemoryControl*> tagged_;
    int alive_ = 0;

    std::string windowCaption_{initialDesignCaption};
    Size windowClient_ = initialDesignClientSize;
    ControlRef focused_;
    bool shapeBoxFocused_ = false;

    std::vector<std::string> items_;
    int current_ = -1;

    std::vector<std::array<std::string, 2>> cells_;
    std::array<int, 2> columnWidths_{};
    int sheetWidth_ = 179;
    int currentRow_ = -1;

    std::array<Tick, eventRowCount> ticks_{};
    std::array<bool, eventRowCount> rowsShown_ = [] {
        std::array<bool, eventRowCount> shown{};
        shown.fill(true);
        return shown;
    }();
    struct CellEditing {
        CellEditor editor = CellEditor::Text;
        std::vector<std::string> choices;
    };
    std::vector<CellEditing> editors_;
    std::uint64_t stacked_ = 0;
    std::vector<SelectionMark> marks_;
    std::optional<Rect> band_;
    int gridSpacing_ = 0;
    int bulkDepth_ = 0;
    std::string status_;
    int tool_ = 0;
    PointerShape pointerShape_ = PointerShape::Arrow;
};
