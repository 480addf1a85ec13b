#include "shell/edit_actions.h"

#include "shell/named_widget.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/strip_end.h"
#include "surface/design_surface.h"

#include <QAction>
#include <QWidget>

EditActions::EditActions(QWidget& window, DesignSurface& surface, StripEnd& strip,
                         std::function<void()> commitTypedValue)
    : surface_(surface), commitTypedValue_(std::move(commitTypedValue))
{
    undoButton_ = named(new PageButton(QStringLiteral("撤销"), &window), "撤销按钮");
    redoButton_ = named(new PageButton(QStringLiteral("重做"), &window), "重做按钮");

    // Window-wide shortcuts: a text being edited (an open sheet cell) claims
    // them for itself first, so there they act on the text.
    undoAction_ = new QAction(QStringLiteral("撤销"), &window);
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_ = new QAction(QStringLiteral("重做"), &window);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction_, redoAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    connect(undoAction_, &QAction::triggered, this, &EditActions::undo);
    connect(redoAction_, &QAction::triggered, this, &EditActions::redo);
    connect(undoButton_, &QAbstractButton::clicked, this, &EditActions::undo);
    connect(redoButton_, &QAbstractButton::clicked, this, &EditActions::redo);
    undoButton_->setToolTip(QStringLiteral("撤销 (Ctrl+Z)"));
    redoButton_->setToolTip(QStringLiteral("重做 (Ctrl+Y)"));
    for (PageButton* button : {undoButton_, redoButton_}) {
        button->setAccessibleName(button->text());
        button->setColours(otherButtonColours());
        // The focus stays where the user left it: in an open cell editor
        // too, whose value is committed before the step is undone.
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(button->sizeHint());
        strip.add(button);
    }
}

void EditActions::undo()
{
    commitTypedValue_();
    surface_.undo();
}

void EditActions::redo()
{
    // A committed value is a new step, which drops what could be redone:
    // as typing it and leaving the cell would.
    commitTypedValue_();
    surface_.redo();
}

void EditActions::followHistory()
{
    const DesignHistory& history = surface_.history();
    undoAction_->setEnabled(history.canUndo());
    redoAction_->setEnabled(history.canRedo());
    undoButton_->setEnabled(history.canUndo());
    redoButton_->setEnabled(history.canRedo());
}
