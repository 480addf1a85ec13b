#pragma once

#include "host/input_reports.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QtDesignControls;
class QWidget;

// The one source of the design page's input: an application-wide filter that
// reports each press, move, release and key once, with what lies under the
// pointer, and the design controls' focus changes. A press is reported as
// it reaches its widget, after the toolkit has moved the keyboard focus for
// it (so a sheet cell being edited has been committed); moves, releases and
// keys as they reach the window. While the left button is held it also
// reports "held" every 10 ms, and notices a release that went to another
// application. Keys never reach a focused design control: a key there is
// the design page's, and shortcuts go past it.
class QtDesignInput final : public QObject {
public:
    QtDesignInput(const QtDesignControls& controls, DesignInput& input);
    ~QtDesignInput() override;
    Q_DISABLE_COPY(QtDesignInput)

    void start();

    static constexpr int heldMilliseconds = 10;

    // What lies at a screen point; the widget there when it is known.
    PointerHit hitAt(QPoint global, QWidget* widget = nullptr) const;

    // The report of a key: whether it is Delete, its state and whether it is
    // a modifier or a chord with Ctrl or Alt.
    static KeyReport keyReportOf(int qtKey, Qt::KeyboardModifiers modifiers, bool released, bool autoRepeat);
    static Modifiers modifiersOf(Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool isEditingText() const;
    void focusMoved(QWidget* old, QWidget* now);

    const QtDesignControls& controls_;
    DesignInput& input_;
    QTimer held_;
    bool started_ = false;
    bool leftDown_ = false;
    QPoint lastPointer_;
    // The press last reported, so that its way up through the parent
    // widgets and a double click's second copy are not reported again.
    quint64 lastPressTime_ = 0;
    QPoint lastPressPoint_;
};
