/*
 * Builds the recovery offer as a fixed-size widget holding a right-aligned label and two
 * highlighted answer buttons, and it starts hidden. offer shows it with the details as its
 * tooltip. Each button calls onRestore or onDiscard only when that has been set.
 */
#include "shell/recovery_bar.h"

#include "shell/page_button.h"
#include "shell/page_switch.h"

#include <QLabel>

namespace {

constexpr int buttonWidth = 48;
constexpr int barHeight = 20;

PageButton* answerButton(const QString& text, QWidget* parent)
{
    auto* button = new PageButton(text, parent);
    button->setAccessibleName(text);
    button->setColours(shownButtonColours());
    // A click answers; the keys stay with whatever the user is working in.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

RecoveryBar::RecoveryBar(QWidget* parent)
    : QWidget(parent),
      text_(new QLabel(QStringLiteral("上次未正常结束的设计可以恢复"), this)),
      restore_(answerButton(QStringLiteral("恢复"), this)),
      discard_(answerButton(QStringLiteral("丢弃"), this))
{
    setObjectName(QStringLiteral("恢复提示"));
    restore_->setObjectName(QStringLiteral("恢复按钮"));
    discard_->setObjectName(QStringLiteral("丢弃按钮"));
    text_->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    // With barWidth 300 and buttons 48 wide, the label spans x 0 to 196, 恢复 starts at 202 and 丢弃
    // at 252. Both buttons sit one pixel in from top and bottom, leaving a 6-pixel gap after the
    // label and 2 pixels between the buttons.
    text_->setGeometry(0, 0, barWidth - 2 * buttonWidth - 8, barHeight);
    restore_->setGeometry(barWidth - 2 * buttonWidth - 2, 1, buttonWidth, barHeight - 2);
    discard_->setGeometry(barWidth - buttonWidth, 1, buttonWidth, barHeight - 2);
    connect(restore_, &QAbstractButton::clicked, this, [this] {
        if (onRestore)
            onRestore();
    });
    connect(discard_, &QAbstractButton::clicked, this, [this] {
        if (onDiscard)
            onDiscard();
    });
    resize(barWidth, barHeight);
    hide();
}

void RecoveryBar::offer(const QString& details)
{
    setToolTip(details);
    text_->setToolTip(details);
    show();
    raise();
}
