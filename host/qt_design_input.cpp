/*
 * Turns the application's Qt events into the design page's reports to the logic's DesignInput. One
 * application-wide filter sees each event on every object it passes through. Presses are taken at
 * the first widget that receives them and then deduplicated by timestamp and point, while moves,
 * releases and keys are taken only from the window's copy. hitAt classifies a screen point against
 * the design window's pieces. The held timer, started on a left press, keeps reporting held and
 * sends a release itself once the button is found up. Focus changes between design controls arrive
 * through QApplication's focusChanged signal once start has run.
 */
#include "host/qt_design_input.h"

#include "base/design_frame.h"
#include "host/qt_design_controls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

// Caps Lock is grouped with the modifiers, so pressing it alone is reported as a modifier and not
// as an ordinary key.
bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

QtDesignInput::QtDesignInput(const QtDesignControls& controls, DesignInput& input) : controls_(controls), input_(input)
{
    // The timer is only set up here; a left press starts it, and a release or the check below
    // stops it.
    held_.setInterval(heldMilliseconds);
    connect(&held_, &QTimer::timeout, this, [this] {
        // A release that went to another application never reached us.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            held_.stop();
            leftDown_ = false;
            // lastPointer_ holds the last point seen by a press, move or release, so this release
            // is placed where the pointer was last known, and it carries no modifiers.
            input_.pointerReleased({{lastPointer_.x(), lastPointer_.y()}, hitAt(lastPointer_)});
            return;
        }
        input_.pointerHeld();
    });
}

QtDesignInput::~QtDesignInput()
{
    // Removes the filter only if start installed it.
    if (started_)
        QCoreApplication::instance()->removeEventFilter(this);
}

void QtDesignInput::start()
{
    // Returning early keeps a second call from connecting focusChanged again, which would report
    // each focus change twice.
    if (started_)
        return;
    started_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &QtDesignInput::focusMoved);
}

KeyReport QtDesignInput::keyReportOf(int qtKey, Qt::KeyboardModifiers modifiers, bool released, bool autoRepeat)
{
    KeyReport report;
    report.isDelete = qtKey == Qt::Key_Delete;
    // Released is tested before auto-repeat, so an auto-repeated release still reads Released.
    report.state = released ? KeyState::Released : autoRepeat ? KeyState::Held : KeyState::Pressed;
    // Example: Ctrl+C gives true from the Ctrl flag even though C is not a modifier, while Shift+A
    // gives false, since Shift makes no chord.
    report.modifierOrChord = isModifierKey(qtKey) || (modifiers & (Qt::ControlModifier | Qt::AltModifier));
    return report;
}

Modifiers QtDesignInput::modifiersOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// A widget belonging to a design control is checked before the client area, window and shape box,
// so an edit box's faces report the box, with its number and a point in the box's own coordinates.
// On the frame, the two flags say whether the point lies within designFrameEdgeBand of the right
// and the bottom edge. If the band were 4 on a 300-wide window, x from 296 on would set the first
// flag. With no widget at the point, or no client area attached, the hit is empty.
PointerHit QtDesignInput::hitAt(QPoint global, QWidget* widget) const
{
    const QtDesignWindowWidgets& design = controls_.design();
    if (!widget)
        widget = QApplication::widgetAt(global);
    if (!widget || !design.client)
        return {};
    if (QWidget* control = controls_.designControlOf(widget)) {
        const QPoint local = control->mapFromGlobal(global);
        return {PointerHit::Place::Control, QtDesignControls::numberOf(control), {local.x(), local.y()}};
    }
    if (widget == design.client) {
        const QPoint local = design.client->mapFromGlobal(global);
        return {PointerHit::Place::DesignClient, 0, {local.x(), local.y()}};
    }
    if (widget == design.window) {
        const QPoint local = design.window->mapFromGlobal(global);
        return {PointerHit::Place::WindowFrame, 0, {local.x(), local.y()},
                local.x() >= design.window->width() - designFrameEdgeBand,
                local.y() >= design.window->height() - designFrameEdgeBand};
    }
    if (widget == design.shapeBox) {
        const QPoint local = design.shapeBox->mapFromGlobal(global);
        return {PointerHit::Place::ShapeBox, 0, {local.x(), local.y()}};
    }
    return {};
}

bool QtDesignInput::isEditingText() const
{
    QWidget* focused = QApplication::focusWidget();
    // A focused design control never counts, even an edit box, because its text belongs to the
    // design. Elsewhere only a writable line or text edit, an editable combo box or any spin box
    // counts.
    if (!focused || controls_.designControlOf(focused))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        return !line->isReadOnly();
    if (auto* area = qobject_cast<QPlainTextEdit*>(focused))
        return !area->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(focused))
        return !rich->isReadOnly();
    if (auto* combo = qobject_cast<QComboBox*>(focused))
        return combo->isEditable();
    return qobject_cast<QAbstractSpinBox*>(focused) != nullptr;
}

void QtDesignInput::focusMoved(QWidget* old, QWidget* now)
{
    // Widgets outside the design map to 0, so a move between two of them sends nothing, and so
    // does a move between faces of one control. A move from one control to another sends the loss
    // before the gain.
    const std::int32_t lost = QtDesignControls::numberOf(controls_.designControlOf(old));
    const std::int32_t gained = QtDesignControls::numberOf(controls_.designControlOf(now));
    if (lost == gained)
        return;
    if (lost)
        input_.focusChanged(lost, false);
    if (gained)
        input_.focusChanged(gained, true);
}

bool QtDesignInput::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Reported as the press reaches its widget: the focus has moved by then.
        auto* widget = qobject_cast<QWidget*>(object);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!widget || (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton))
            return false;
        const QPoint global = mouse->globalPosition().toPoint();
        // Example: a press at (120, 40) stamped 5000 that reaches a control, then its container
        // and then the client area is reported only at the control.
        if (mouse->timestamp() == lastPressTime_ && global == lastPressPoint_)
            return false;
        lastPressTime_ = mouse->timestamp();
        lastPressPoint_ = global;
        lastPointer_ = global;
        const PointerReport report{{global.x(), global.y()}, hitAt(global, widget), modifiersOf(mouse->modifiers())};
        if (mouse->button() == Qt::RightButton) {
            // The design window's own menu; elsewhere the right button is
            // the widgets' own.
            if (report.hit.place == PointerHit::Place::Control || report.hit.place == PointerHit::Place::DesignClient) {
                input_.contextMenuRequested(report);
                // Consuming the press keeps the control or the client area from also acting on the
                // right click.
                return true;
            }
            return false;
        }
        // Only a left press sets leftDown_ and starts the held timer, both of which the release
        // below relies on.
        leftDown_ = true;
        held_.start();
        input_.pointerPressed(report);
        // Unlike the right press, the left press still goes on to its widget.
        return false;
    }
    case QEvent::MouseMove:
        // Only the window's copy is reported, so each move is reported once; hitAt then finds the
        // widget at the point by itself.
        if (object->isWindowType()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            lastPointer_ = global;
            input_.pointerMoved({{global.x(), global.y()}, hitAt(global), modifiersOf(mouse->modifiers())});
        }
        return false;
    case QEvent::MouseButtonRelease:
        // A release with no left press reported before it is ignored, and so is one that the held
        // timer has already reported.
        if (object->isWindowType() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && leftDown_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            lastPointer_ = global;
            leftDown_ = false;
            held_.stop();
            input_.pointerReleased({{global.x(), global.y()}, hitAt(global), modifiersOf(mouse->modifiers())});
        }
        return false;
    case QEvent::ContextMenu: {
        // The design window's menu comes with the right press; the controls'
        // own menus (an edit box's cut and paste) would act on the control.
        auto* widget = qobject_cast<QWidget*>(object);
        // Returning true swallows the menu event for design controls, their faces and the client
        // area; every other widget keeps its own menu.
        return widget && (controls_.designControlOf(widget) || widget == controls_.design().client);
    }
    case QEvent::ShortcutOverride:
        // A focused design control claims no shortcut: Ctrl+Z on an edit box
        // undoes the design, not its text.
        return controls_.designControlOf(qobject_cast<QWidget*>(object)) != nullptr;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // The key is reported once, from the window's copy, so the focused design control has to
        // be looked up separately.
        if (!object->isWindowType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        KeyReport report = keyReportOf(key->key(), key->modifiers(), event->type() == QEvent::KeyRelease,
                                       key->isAutoRepeat());
        // The focused control is found before keyChanged runs, so the decision below uses the
        // control that held the focus when the key came, even if the key removes it.
        QWidget* focused = controls_.designControlOf(QApplication::focusWidget());
        report.focusedControl = QtDesignControls::numberOf(focused);
        report.editingText = isEditingText();
        input_.keyChanged(report);
        // The key may have deleted the control; either way it goes no further.
        return focused != nullptr;
    }
    default:
        return false;
    }
}
