#pragma once

#include <QObject>

#include <functional>

class DesignSurface;
class PageButton;
class QAction;
class QWidget;
class StripEnd;

// The edit commands of the main window. Each is a window-wide shortcut, so it
// works from every page whatever holds the focus, except in a text being
// edited (an open sheet cell), which claims the keys for itself; where a
// command has a flat button at the right end of the page strip, the button
// does the same and is greyed when the command has nothing to act on.
//
// 撤销 (Ctrl+Z) and 重做 (Ctrl+Y, Ctrl+Shift+Z) for now. A value still being
// typed into the sheet is committed first, as its own step: the history
// then holds every change the design shows.
class EditActions final : public QObject {
public:
    EditActions(QWidget& window, DesignSurface& surface, StripEnd& strip, std::function<void()> commitTypedValue);

    void undo();
    void redo();

    // Enables the commands as far as the history allows.
    void followHistory();

private:
    DesignSurface& surface_;
    std::function<void()> commitTypedValue_;
    QAction* undoAction_;
    QAction* redoAction_;
    PageButton* undoButton_;  // 撤销按钮
    PageButton* redoButton_;  // 重做按钮
};
