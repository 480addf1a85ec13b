#pragma once

#include "surface/edit_commands.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>

class DesignSurface;
class QAction;
class QInputDialog;
class QMenu;
class QWidget;

// The design window's context menu, opened by the right button on the
// design window or a widget on it: the rows of editCommandRows in their
// order, the clipboard's and selecting first, then 对齐 as a submenu, the
// sizes and spacing, and the grid. An entry that cannot act is greyed; the
// grid's two are ticked as they stand; each shows its key. A paste from it
// lands where the menu was asked for. 网格间距… asks for the spacing in Qt's
// own input dialog. A value still being typed into the sheet is committed
// before an entry runs, as its own step.
class EditMenu final : public QObject {
public:
    EditMenu(QWidget& window, DesignSurface& surface, std::function<void()> commitTypedValue);

    // Shows the menu at a screen point and returns at once.
    void open(QPoint screen);
    // Asks for the grid's spacing, 2 to 100 pixels, without waiting.
    void askGridSpacing();

    QMenu* menu() const { return menu_; }
    QMenu* alignMenu() const { return alignMenu_; }
    QAction* entry(EditCommand command) const { return entries_[static_cast<std::size_t>(command)]; }

private:
    void pick(EditCommand command);

    QWidget& window_;
    DesignSurface& surface_;
    std::function<void()> commitTypedValue_;
    QMenu* menu_;
    QMenu* alignMenu_ = nullptr;
    std::array<QAction*, editCommandRows.size()> entries_{};
};
