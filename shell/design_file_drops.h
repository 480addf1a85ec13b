#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMimeData;
class QWidget;

// A design file dropped anywhere on the main window opens it. Seen before
// any widget of the window: the design window's edit boxes and the text
// views would otherwise take a dropped file's name as text.
class DesignFileDrops final : public QObject {
public:
    // `open` is called after the drop has ended, outside the drop's own
    // event, so that questions and dialogs can run.
    DesignFileDrops(QWidget* window, std::function<void(const QString&)> open);
    ~DesignFileDrops() override;

    // The one local .quillform file the data carries; empty for anything else.
    static QString designFileIn(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(const QString&)> open_;
};
