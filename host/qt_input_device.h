#pragma once

#include "host/input_reports.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

// The keyboard-and-mouse input device: an application-wide filter that sees
// every pointer move, button change and key change once, as it reaches a
// window, and reports it with the device's key values and states. While the
// left button is held it also reports "held" every 10 ms, which is what keeps
// a drag running when the pointer rests.
class QtInputDevice final : public QObject {
public:
    explicit QtInputDevice(InputReports& reports);
    ~QtInputDevice() override;

    void start();

    // Where the pointer was, in screen pixels, by the mouse event last
    // reported; none before the first. A busy tool handles its input late,
    // so the pointer itself may be far on by then.
    std::optional<QPoint> reportedPointer() const { return pointer_; }

    static constexpr int pollMilliseconds = 10;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    InputReports& reports_;
    QTimer held_;
    bool started_ = false;
    std::optional<QPoint> pointer_;
};

// The device value of a Qt key; 0 for keys the tool gives no value.
int deviceKeyOf(int qtKey);
