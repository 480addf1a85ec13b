#include "shell/edit_actions.h"

#include "shell/named_widget.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/strip_end.h"
#include "surface/design_surface.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A button's tooltip: the step it would undo or redo, else its key.
QString stepTip(const char* verb, std::string_view step, const char* otherwise)
{
    if (step.empty())
        return QString::fromUtf8(otherwise);
    return QString::fromUtf8(verb) + QLatin1Char(' ') + qtText(step);
}

}  // namespace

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
    for (PageButton* button : {undoButton_, redoButton_}) {
        button->setAccessibleName(button->text());
        button->setColours(otherButtonColours());
        // The focus stays where the user left it: in an open cell editor
        // too, whose value is committed before the step is undone.
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(button->sizeHint());
        strip.add(button);
    }

    // The Delete key is no shortcut: it deletes by the design page's own
    // rules (the current label, or several selected), and on a focused
    // edit box, button, radio button or check box any key deletes it.
    for (const EditCommandRow& row : editCommandRows) {
        if (row.shortcut.empty() || row.command == EditCommand::Delete)
            continue;
        auto* action = new QAction(qtText(row.text), &window);
        action->setShortcut(QKeySequence(qtText(row.shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
        const EditCommand command = row.command;
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        commandActions_[static_cast<std::size_t>(command)] = action;
    }
    QCoreApplication::instance()->installEventFilter(this);
}

EditActions::~EditActions()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

QAction* EditActions::action(EditCommand command) const
{
    return commandActions_[static_cast<std::size_t>(command)];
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

void EditActions::run(EditCommand command)
{
    commitTypedValue_();
    surface_.run(command);
}

void EditActions::followHistory()
{
    const DesignHistory& history = surface_.history();
    undoAction_->setEnabled(history.canUndo());
    redoAction_->setEnabled(history.canRedo());
    undoButton_->setEnabled(history.canUndo());
    redoButton_->setEnabled(history.canRedo());
    undoButton_->setToolTip(stepTip("撤销", history.canUndo() ? history.undoName() : std::string_view(), "撤销 (Ctrl+Z)"));
    redoButton_->setToolTip(stepTip("重做", history.canRedo() ? history.redoName() : std::string_view(), "重做 (Ctrl+Y)"));
}

void EditActions::setDesignShown(bool shown)
{
    for (QAction* action : commandActions_)
        if (action)
            action->setEnabled(shown);
}

bool EditActions::isTextInput(QWidget* widget) const
{
    if (!widget || (designWindow_ && designWindow_->isAncestorOf(widget)))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return !line->isReadOnly();
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        return !area->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return !rich->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<QAbstractSpinBox*>(widget) != nullptr;
}

bool EditActions::eventFilter(QObject* object, QEvent* event)
{
    // A text input takes the keys it knows (Ctrl+C, Ctrl+V, Ctrl+A, Ctrl+Left
    // and Right) through this event by itself; the design's other keys
    // (Ctrl+D, Ctrl+Up and Down, Ctrl+Shift+Up and Down) it is given here,
    // so that no key moves or copies widgets while a text is being typed.
    if (event->type() != QEvent::ShortcutOverride || !isTextInput(qobject_cast<QWidget*>(object)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction* action : commandActions_) {
        if (action && action->isEnabled() && action->shortcut() == pressed) {
            event->accept();
            return true;
        }
    }
    return false;
}
