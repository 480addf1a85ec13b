#pragma once

#include "host/qt_design_host.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTreeWidget;

// The fewest real widgets the Qt host works on: a main window with the
// selector, a two-column sheet, the event list with a row per event, the
// status label, the pointer's and each kind's tools and a text input, and a design window framed as the
// tool's own (3, 26, 4, 4: its outer size is its client area plus 7 x 30)
// inside a shape box. A QApplication must exist.
struct QtTestWidgets {
    static constexpr QSize designOuter{347, 250};

    QtTestWidgets();
    ~QtTestWidgets();

    // Shows the main window and waits until it is the active window, which
    // the keyboard focus needs; false when it never became active.
    bool showActive();

    std::unique_ptr<QWidget> mainWindow;
    QComboBox* selector;
    QTableWidget* sheet;
    QTreeWidget* eventList;
    QLabel* status;
    QListWidget* tools;
    QLineEdit* textInput;
    QWidget* shapeBox;
    QWidget* designWindow;
    QWidget* client;
    std::unique_ptr<QtDesignHost> host;
};
