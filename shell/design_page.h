#pragma once

#include "host/host_types.h"
#include "host/qt_design_controls.h"
#include "host/qt_workbench_views.h"
#include "shell/main_layout.h"

#include <QWidget>

#include <functional>

class DesignSurface;
class QComboBox;
class QLabel;
class QScrollBar;
class QTreeWidget;
class ShapeBox;
class SheetTable;
class SplitterBar;
class Toolbox;

// The design page of the main window: the component selector, the property
// sheet with the event list over its lower part, the grey shape box that
// carries the design window with its scroll bars, and the toolbox, each
// named as the checks know it; and their wiring to the design page's logic.
// Where they lie is the main window's layout.
class DesignPage final : public QWidget {
public:
    explicit DesignPage(QWidget* parent);

    // The controls the host shows the design in, with the main window's
    // status label.
    QtWorkbenchWidgets views(QLabel* statusLabel) const;

    // What the user does with the selector, the toolbox, the sheet and the
    // event list goes to the surface from now on; detached, nothing does.
    void connectSurface(DesignSurface& surface);
    void detachSurface();

    // Makes the design window and embeds it in the shape box, sized from the
    // screen, with its scrolling.
    QtDesignWindowWidgets loadDesignWindow(Size screen);
    void setToolIcons();
    // The selector and the sheet above each other, as the side splitters
    // reach at start.
    int selectorAndSheetHeight() const;
    void setSideSplitterHeights(int height);

    // A value still being typed into the sheet is committed.
    void commitTypedValue();

    // The page's part of the layout's rectangles.
    void readGeometry(WorkbenchGeometry& geometry) const;
    void applyGeometry(const WorkbenchGeometry& geometry);

    // A splitter was dragged from `before` to `after` (its left edge).
    std::function<void(bool leftSplitter, int before, int after)> onSplitterDragged;

private:
    ShapeBox* shapeBox;          // 外形框
    QComboBox* selector;         // 组件框
    SheetTable* sheet;           // 高级表格
    QTreeWidget* eventList;      // 超级列表框1
    SplitterBar* leftSplitter;   // 分隔条_左
    QScrollBar* horizontalScroll;  // 横向滚动条
    QScrollBar* verticalScroll;    // 纵向滚动条
    QLabel* filler;              // 标签_填充
    SplitterBar* rightSplitter;  // 分隔条_右
    Toolbox* toolbox;            // 卷帘式菜单

    // The context of every connection to the surface, gone when detached.
    QObject* wiring_ = nullptr;
};
