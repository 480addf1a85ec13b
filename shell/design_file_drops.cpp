/*
 * Watches drag and drop events for the whole application before any widget sees them, and claims
 * those over the main window that carry exactly one local design file. The file is opened on a
 * later turn of the event loop.
 */
#include "shell/design_file_drops.h"

#include "files/design_file_format.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

DesignFileDrops::DesignFileDrops(QWidget* window, std::function<void(const QString&)> open)
    : QObject(window), window_(window), open_(std::move(open))
{
    window_->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

DesignFileDrops::~DesignFileDrops()
{
    qApp->removeEventFilter(this);
}

QString DesignFileDrops::designFileIn(const QMimeData* data)
{
    // Null data, no URLs, or more than one URL all give an empty name.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    const QString extension = QString::fromLatin1(designFileExtension.data(), static_cast<qsizetype>(designFileExtension.size()));
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(extension, Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

bool DesignFileDrops::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of other top-level windows keep their own drops.
    if (!widget || widget->window() != window_)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString file = designFileIn(drop->mimeData());
    // Anything but a design file is left to the widget underneath.
    if (file.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Enter and move are accepted only so the copy cursor shows; the file opens on the drop alone.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file] { open_(file); });
    return true;
}
