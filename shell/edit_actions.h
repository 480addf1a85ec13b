#pragma once

#include "surface/edit_commands.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class DesignSurface;
class PageButton;
class QAction;
class QWidget;
class StripEnd;

// The edit commands of the main window. Each is a window-wide shortcut; where
// a command has a flat button at the right end of the page strip, the button
// does the same and is greyed when the command has nothing to act on.
//
// 撤销 (Ctrl+Z) and 重做 (Ctrl+Y, Ctrl+Shift+Z) work from every page; their
// buttons' tooltips name the step they would undo or redo. The design's edit
// commands (the rows of editCommandRows with a key, but 删除: the Delete key
// keeps its own rules) work from the design page whatever holds the focus
// there, a focused design widget too, and do nothing on the other pages,
// where the code view's Ctrl+C and Ctrl+A are its own.
//
// A text being edited (an open sheet cell, another text input outside the
// design window) keeps every one of these keys for its text. A value still
// being typed into the sheet is committed first, as its own step: the
// history then holds every change the design shows.
class EditActions final : public QObject {
public:
    EditActions(QWidget& window, DesignSurface& surface, StripEnd& strip, std::function<void()> commitTypedValue);
    ~EditActions() override;

    void undo();
    void redo();
    // Runs an edit command on the design, as its key does.
    void run(EditCommand command);

    // Enables the commands as far as the history allows, and names the
    // steps in the buttons' tooltips.
    void followHistory();
    // The design's commands act only while the design page shows.
    void setDesignShown(bool shown);
    // Controls inside it are the design's, never text inputs of the tool's.
    void setDesignWindow(QWidget* designWindow) { designWindow_ = designWindow; }

    // The window-wide action of a command; null for one without a key.
    QAction* action(EditCommand command) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool isTextInput(QWidget* widget) const;

    DesignSurface& surface_;
    std::function<void()> commitTypedValue_;
    QAction* undoAction_;
    QAction* redoAction_;
    PageButton* undoButton_;  // 撤销按钮
    PageButton* redoButton_;  // 重做按钮
    std::array<QAction*, editCommandRows.size()> commandActions_{};
    QPointer<QWidget> designWindow_;
};
