/*
 * Builds the items dialog: a non-wrapping text box above a right-aligned 确定 and 取消, which are
 * wired to accept() and reject(). lines() reads the box back as it stands.
 */
#include "shell/lines_dialog.h"

#include "shell/named_widget.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* dialogButton(const char* text, QWidget* parent)
{
    // Each button is passed to named() with its text and gets that text as its accessible name
    // too, so it can be found by what it shows.
    auto* button = named(new QPushButton(QString::fromUtf8(text), parent), text);
    button->setAccessibleName(button->text());
    return button;
}

}  // namespace

LinesDialog::LinesDialog(const QString& lines, QWidget* parent)
    : QDialog(parent), editor_(named(new QPlainTextEdit(this), "项目"))
{
    setWindowTitle(QStringLiteral("项目"));
    setAccessibleName(windowTitle());
    editor_->setAccessibleName(windowTitle());
    editor_->setPlainText(lines);
    // Tab leaves the list for the buttons: an item holds no tab.
    editor_->setTabChangesFocus(true);
    // Without wrapping, each line on screen is one item, so a long item never looks like two.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPushButton* ok = dialogButton("确定", this);
    QPushButton* cancel = dialogButton("取消", this);
    // Return starts a new item; only a click or Space on a button ends.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_);
    layout->addLayout(buttons);
    resize(260, 240);
    // Focus starts in the list, so typing edits items at once.
    editor_->setFocus(Qt::OtherFocusReason);
}

QString LinesDialog::lines() const
{
    return editor_->toPlainText();
}
