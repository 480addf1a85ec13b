#pragma once

#include "host/design_host.h"
#include "host/input_reports.h"

#include <QPointer>

#include <string>
#include <unordered_map>

class QComboBox;
class QLabel;
class QListWidget;
class QObject;
class QPoint;
class QtInputDevice;
class QTableWidget;
class QTreeWidget;
class QWidget;

// The main window's controls the logic works through.
struct QtWorkbenchWidgets {
    QWidget* mainWindow = nullptr;
    QComboBox* selector = nullptr;
    QTableWidget* sheet = nullptr;
    QTreeWidget* eventList = nullptr;
    QLabel* statusSection = nullptr;
    QListWidget* tools = nullptr;
};

// The design page's pieces that hold the design window.
struct QtDesignWindowWidgets {
    QWidget* window = nullptr;  // frame and title bar included
    QWidget* client = nullptr;  // the design controls' parent
    QWidget* shapeBox = nullptr;
};

// DesignHost on Qt widgets. A ControlRef holds the QWidget itself; design
// controls are the direct children of the design window's client area and
// carry their kind and tag as dynamic properties. Events of the design
// window, the grey frame and the design controls go to the events sink.
class QtDesignHost final : public DesignHost {
public:
    explicit QtDesignHost(const QtWorkbenchWidgets& widgets);
    ~QtDesignHost() override;

    void attachDesignWindow(const QtDesignWindowWidgets& design);
    void setEventsSink(DesignEvents* sink) { events_ = sink; }
    // The pointer is where the input device's reports say it was; without
    // a device, or before its first mouse report, where it is now.
    void setPointerSource(const QtInputDevice* device) { device_ = device; }

    // DesignReader
    ControlRef findByTag(std::string_view tag) const override;
    std::string tag(ControlRef control) const override;
    bool isVisible(ControlRef control) const override;
    std::string caption(ControlRef control) const override;
    Rect bounds(ControlRef control) const override;
    std::string fontName(ControlRef control) const override;
    int fontSize(ControlRef control) const override;
    bool isMultiline(ControlRef control) const override;
    ScrollBarSetting scrollBars(ControlRef control) const override;
    TextAlignment alignment(ControlRef control) const override;
    bool isPassword(ControlRef control) const override;
    bool isChecked(ControlRef control) const override;
    std::string designWindowCaption() const override;
    Size designWindowOuterSize() const override;

    // DesignControls
    void createTemplate(ComponentKind kind, std::string_view caption, Size size, std::string_view fontName,
                        int fontSize) override;
    ControlRef copyTemplate(ComponentKind kind) override;
    std::optional<ComponentKind> kindOf(ControlRef control) const override;
    void move(ControlRef control, Rect bounds) override;
    void focus(ControlRef control) override;
    bool hasFocus(ControlRef control) const override;
    void setTag(ControlRef control, std::string_view tag) override;
    void setVisible(ControlRef control, bool visible) override;
    void setEnabled(ControlRef control, bool enabled) override;
    bool isEnabled(ControlRef control) const override;
    void setCaption(ControlRef control, std::string_view caption) override;
    void setFont(ControlRef control, std::string_view name, int pointSize) override;
    void setLabelBorder(ControlRef control, LabelBorder border) override;
    LabelBorder labelBorder(ControlRef control) const override;
    void setWhiteBackground(ControlRef control, bool white) override;
    bool hasWhiteBackground(ControlRef control) const override;
    void setChecked(ControlRef control, bool checked) override;
    void setMultiline(ControlRef control, bool multiline) override;
    void setScrollBars(ControlRef control, ScrollBarSetting setting) override;
    void setAlignment(ControlRef control, TextAlignment alignment) override;
    void setInputMode(ControlRef control, InputMode mode) override;
    InputMode inputMode(ControlRef control) const override;
    void setDesignWindowCaption(std::string_view caption) override;
    Size designWindowClientSize() const override;
    void setDesignWindowOuterSize(Size outer) override;
    void focusShapeBox() override;
    bool shapeBoxHasFocus() const override;

    // SelectorRole
    void addItem(std::string_view text, int value, std::optional<ComponentKind> kind) override;
    void removeItem(int index) override;
    int itemCount() const override;
    std::string itemText(int index) const override;
    int itemValue(int index) const override;
    std::optional<ComponentKind> itemKind(int index) const override;
    void setItemText(int index, std::string_view text) override;
    int currentIndex() const override;
    void setCurrentIndex(int index) override;

    // SheetRole
    void setSheetSize(int rows, int columns) override;
    int sheetRowCount() const override;
    int sheetWidth() const override;
    void setColumnWidth(int column, int width) override;
    int columnWidth(int column) const override;
    void setCell(int row, int column, std::string_view text) override;
    std::string cell(int row, int column) const override;
    int currentSheetRow() const override;

    // EventListRole
    void setRowTicked(int row, bool ticked) override;
    bool isRowTicked(int row) const override;

    // StatusRole
    void setStatusText(std::string_view text) override;
    std::string statusText() const override;

    // ToolboxRole
    int currentTool() const override;
    void setCurrentTool(int index) override;

    // PointerRole
    Point pointerPosition() const override;
    ControlRef controlAtPointer() const override;
    Rect screenRect(ControlRef control) const override;
    void setPointerShape(PointerShape shape) override;
    PointerShape pointerShape() const override;
    Size screenSize() const override;
    bool isEditingText() const override;

    // The design control a widget belongs to (an edit box's face belongs to
    // its box); null for anything else.
    QWidget* designControlOf(QWidget* widget) const;

private:
    class Watcher;
    QWidget* makeControl(ComponentKind kind);
    void watch(QWidget* control, ComponentKind kind);

    QPoint pointerNow() const;

    QtWorkbenchWidgets widgets_;
    QtDesignWindowWidgets design_;
    DesignEvents* events_ = nullptr;
    const QtInputDevice* device_ = nullptr;
    Watcher* watcher_;
    std::unordered_map<int, QPointer<QWidget>> templates_;
    // Tags are written only through setTag; the index finds a control by its
    // tag in constant time, so generating a large design stays linear.
    std::unordered_map<std::string, QPointer<QWidget>> taggedControls_;
};
