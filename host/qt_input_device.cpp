/*
 * Reports raw device input to InputReports: pointer moves, changes of the left and right buttons,
 * and key changes, each taken from the window's copy of the event only. While the left button is
 * down, a timer reports held every pollMilliseconds and sends released itself once the button is
 * found up. The filter only observes and never consumes an event. Keys are reduced to one code:
 * Delete has its own, and every other key reports 0.
 */
#include "host/qt_input_device.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

int deviceKeyOf(int qtKey)
{
    // A report of key 0 therefore cannot say which other key it was.
    return qtKey == Qt::Key_Delete ? deviceKey::deleteKey : 0;
}

QtInputDevice::QtInputDevice(InputReports& reports) : reports_(reports)
{
    held_.setInterval(pollMilliseconds);
    connect(&held_, &QTimer::timeout, this, [this] {
        // A release that went to another application never reached us.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            held_.stop();
            reports_.buttonChanged(deviceKey::leftButton, deviceState::released);
            return;
        }
        // Sent on every tick while the button stays down, until a release arrives or the check
        // above finds the button up.
        reports_.buttonChanged(deviceKey::leftButton, deviceState::held);
    });
}

QtInputDevice::~QtInputDevice()
{
    if (started_)
        QCoreApplication::instance()->removeEventFilter(this);
}

void QtInputDevice::start()
{
    if (started_)
        return;
    started_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool QtInputDevice::eventFilter(QObject* object, QEvent* event)
{
    // Input reaches the window first and is then handed on to its widgets,
    // each of which passes through this filter too; only the window's copy
    // is reported.
    if (!object->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        // The report carries no point, only the fact of a move; the global point is kept in
        // pointer_.
        pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        reports_.pointerMoved();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pointer_ = mouse->globalPosition().toPoint();
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        const int state = pressed ? deviceState::pressed : deviceState::released;
        // Only the left button drives the held timer. Buttons other than left and right still
        // update pointer_ but are not reported.
        if (mouse->button() == Qt::LeftButton) {
            if (pressed)
                held_.start();
            else
                held_.stop();
            reports_.buttonChanged(deviceKey::leftButton, state);
        } else if (mouse->button() == Qt::RightButton) {
            reports_.buttonChanged(deviceKey::rightButton, state);
        }
        break;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Released is tested before auto-repeat, so an auto-repeated release reads released.
        const int state = event->type() == QEvent::KeyRelease ? deviceState::released
                          : key->isAutoRepeat()               ? deviceState::held
                                                              : deviceState::pressed;
        reports_.keyChanged(deviceKeyOf(key->key()), state);
        break;
    }
    default:
        break;
    }
    return false;
}
