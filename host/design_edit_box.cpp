/*
 * Shows one design edit box through either a single-line face or a multi-line face held in a
 * stacked layout, with the text kept in text_ and copied into whichever face is current.
 * setMultiline copies the text across, puts the horizontal alignment back and moves the focus
 * proxy to the new face. Alignment, password mode and read-only state are read back from the line
 * face, and the scroll bar policies from the area face.
 */
#include "host/design_edit_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTextOption>

DesignEditBox::DesignEditBox(QWidget* parent)
    : QWidget(parent), faces_(new QStackedLayout(this)), line_(new QLineEdit), area_(new QPlainTextEdit)
{
    faces_->setContentsMargins(0, 0, 0, 0);
    faces_->addWidget(line_);
    faces_->addWidget(area_);
    area_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both scroll bars start hidden until setScrollBars sets them.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Focus given to the box goes to the face on show; setMultiline moves this proxy whenever the
    // face changes.
    setFocusProxy(line_);
    takeParentPointerShape();
}

void DesignEditBox::takeParentPointerShape()
{
    // The text faces set an I-beam of their own (the line face again on each
    // read-only change); a design control shows the pointer shape of the
    // design surface, which it inherits from the client area.
    line_->unsetCursor();
    area_->viewport()->unsetCursor();
    area_->unsetCursor();
}

QString DesignEditBox::text() const
{
    return text_;
}

void DesignEditBox::setText(const QString& text)
{
    text_ = text;
    // Only the current face is filled; the other is brought up to date from text_ when
    // setMultiline shows it.
    if (isMultiline())
        area_->setPlainText(text);
    else
        line_->setText(text);
}

bool DesignEditBox::isMultiline() const
{
    return faces_->currentWidget() == area_;
}

void DesignEditBox::setMultiline(bool multiline)
{
    if (multiline == isMultiline())
        return;
    const QString content = text_;
    const Qt::Alignment align = alignment();
    // Taken before the switch, because the focus proxy changes below; setFocus then hands the
    // focus to the new face.
    const bool hadFocus = hasFocus();
    if (multiline) {
        area_->setPlainText(content);
        faces_->setCurrentWidget(area_);
        setFocusProxy(area_);
    } else {
        line_->setText(content);
        faces_->setCurrentWidget(line_);
        setFocusProxy(line_);
    }
    setAlignment(align);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void DesignEditBox::setScrollBars(Qt::ScrollBarPolicy vertical, Qt::ScrollBarPolicy horizontal)
{
    area_->setVerticalScrollBarPolicy(vertical);
    area_->setHorizontalScrollBarPolicy(horizontal);
}

Qt::ScrollBarPolicy DesignEditBox::verticalPolicy() const
{
    return area_->verticalScrollBarPolicy();
}

Qt::ScrollBarPolicy DesignEditBox::horizontalPolicy() const
{
    return area_->horizontalScrollBarPolicy();
}

Qt::Alignment DesignEditBox::alignment() const
{
    // Masked to the horizontal bits, because setAlignment always adds AlignVCenter to the line
    // face.
    return line_->alignment() & Qt::AlignHorizontal_Mask;
}

void DesignEditBox::setAlignment(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    // The line face is also centred vertically, while the area face's text option gets only the
    // horizontal part.
    line_->setAlignment(horizontal | Qt::AlignVCenter);
    QTextOption option = area_->document()->defaultTextOption();
    option.setAlignment(horizontal);
    area_->document()->setDefaultTextOption(option);
}

bool DesignEditBox::isPassword() const
{
    return line_->echoMode() == QLineEdit::Password;
}

bool DesignEditBox::isReadOnly() const
{
    return line_->isReadOnly();
}

void DesignEditBox::setInputMode(bool password, bool readOnly)
{
    // Only the line face takes the password echo, and isPassword reads it from there.
    line_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    line_->setReadOnly(readOnly);
    area_->setReadOnly(readOnly);
    // Clears the pointer shapes again after the read-only changes above.
    takeParentPointerShape();
}
