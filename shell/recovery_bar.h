#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class PageButton;

// The offer of a design that a tool which did not end normally left in a
// recovery copy: a line at the right end of the status bar with 恢复 and
// 丢弃. It takes no keyboard focus and covers nothing the layout places, so
// the tool starts and works as if it were not there until it is answered.
class RecoveryBar final : public QWidget {
public:
    static constexpr int barWidth = 300;

    explicit RecoveryBar(QWidget* parent);

    // Shows the offer; details go to the tooltip.
    void offer(const QString& details);

    std::function<void()> onRestore;
    std::function<void()> onDiscard;

private:
    QLabel* text_;
    PageButton* restore_;
    PageButton* discard_;
};
