#include "shell/design_window.h"

#include "host/host_types.h"
#include "shell/caption_buttons.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int edgeBand = designFrameEdgeBand;
}  // namespace

DesignWindow::DesignWindow(QWidget* parent) : QWidget(parent), client_(new QWidget(this))
{
    setObjectName(QStringLiteral("设计窗口"));
    client_->setObjectName(QStringLiteral("设计窗口_客户区"));
    // Its own colour, not the grey of the shape box it sits on.
    QPalette plain = client_->palette();
    plain.setColor(QPalette::Window, QColor(240, 240, 240));
    client_->setPalette(plain);
    client_->setAutoFillBackground(true);
    // A resize repaints only what it uncovers: the client area may hold a
    // thousand widgets, and the whole of it at every step of a resize would
    // take more than a frame.
    client_->setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QString::fromUtf8(initialDesignCaption.data(), static_cast<qsizetype>(initialDesignCaption.size())));
    setMouseTracking(true);
    setContentsMargins(borderLeft, titleBottom, borderRight, borderBottom);
    // Any client size the property sheet can ask for, down to none at all.
    setMinimumSize(borderLeft + borderRight, titleBottom + borderBottom);
    setMaximumSize(largestDesignExtent + borderLeft + borderRight, largestDesignExtent + titleBottom + borderBottom);
}

QRect DesignWindow::captionButton(int fromRight) const
{
    // A button left out on a narrow window is nowhere.
    const std::vector<QRect> buttons = captionButtonRects(width());
    return fromRight < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(fromRight)] : QRect();
}

DesignWindow::Part DesignWindow::partAt(QPoint p) const
{
    const bool right = p.x() >= width() - edgeBand;
    const bool bottom = p.y() >= height() - edgeBand;
    if (right && bottom)
        return Part::Corner;
    if (right)
        return Part::RightEdge;
    if (bottom)
        return Part::BottomEdge;
    if (captionButton(0).contains(p))
        return Part::Close;
    if (captionButton(1).contains(p))
        return Part::Maximise;
    if (captionButton(2).contains(p))
        return Part::Minimise;
    if (p.y() < titleBottom)
        return Part::Caption;
    return Part::None;
}

void DesignWindow::pin()
{
    if (pos() != pinnedPosition)
        move(pinnedPosition);
}

void DesignWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor frame(0, 120, 215);
    painter.fillRect(rect(), frame);
    painter.setPen(Qt::white);
    const QRect captionText = captionTextRect(width());
    if (!captionText.isEmpty()) {
        painter.setClipRect(captionText);
        const QString caption = fontMetrics().elidedText(windowTitle(), Qt::ElideRight, captionText.width());
        painter.drawText(captionText, Qt::AlignVCenter | Qt::AlignLeft, caption);
        painter.setClipping(false);
    }

    // Close, maximise and minimise glyphs; they only ever look like buttons.
    painter.setPen(QPen(Qt::white, 1));
    const std::vector<QRect> buttons = captionButtonRects(width());
    for (std::size_t fromRight = 0; fromRight < buttons.size(); ++fromRight) {
        const QPoint centre = buttons[fromRight].center();
        if (fromRight == 0) {
            painter.drawLine(centre + QPoint(-5, -5), centre + QPoint(5, 5));
            painter.drawLine(centre + QPoint(-5, 5), centre + QPoint(5, -5));
        } else if (fromRight == 1) {
            painter.drawRect(QRect(centre - QPoint(5, 5), QSize(10, 10)));
        } else {
            painter.drawLine(centre + QPoint(-5, 0), centre + QPoint(5, 0));
        }
    }
}

void DesignWindow::resizeEvent(QResizeEvent* event)
{
    client_->setGeometry(contentsRect());
    // The caption and its buttons move with the right edge; the rest of the
    // frame is drawn where it was uncovered.
    update(0, 0, width(), titleBottom);
    if (event->oldSize().isValid()) {
        update(event->oldSize().width() - borderRight, 0, borderRight, height());
        update(0, event->oldSize().height() - borderBottom, width(), borderBottom);
    }
}

void DesignWindow::moveEvent(QMoveEvent*)
{
    pin();
}

void DesignWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState) {
        setWindowState(Qt::WindowNoState);
        pin();
    } else if (event->type() == QEvent::WindowTitleChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void DesignWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void DesignWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = partAt(event->position().toPoint());
    pressGlobal_ = event->globalPosition().toPoint();
}

void DesignWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
    switch (pressed_) {
    case Part::Caption:
        move(pinnedPosition + delta);  // a move attempt; moveEvent puts it back
        return;
    case Part::RightEdge:
    case Part::BottomEdge:
    case Part::Corner:
        return;  // the design page resizes the design's window
    default:
        break;
    }
    switch (partAt(event->position().toPoint())) {
    case Part::RightEdge:
        setCursor(Qt::SizeHorCursor);
        break;
    case Part::BottomEdge:
        setCursor(Qt::SizeVerCursor);
        break;
    case Part::Corner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    default:
        unsetCursor();
        break;
    }
}

void DesignWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const Part released = partAt(event->position().toPoint());
    if (released == pressed_) {
        if (released == Part::Close)
            close();
        else if (released == Part::Maximise)
            setWindowState(Qt::WindowMaximized);
        else if (released == Part::Minimise)
            setWindowState(Qt::WindowMinimized);
    }
    pressed_ = Part::None;
}

void DesignWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (partAt(event->position().toPoint()) == Part::Caption)
        setWindowState(Qt::WindowMaximized);
}
