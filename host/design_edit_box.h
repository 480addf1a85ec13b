#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QStackedLayout;

// A design edit box. It stays one widget for its whole life: turning it into
// a multi-line box and back only swaps the face it shows, so everything that
// names it (a selection, a drag, the tag index) stays valid.
class DesignEditBox final : public QWidget {
public:
    explicit DesignEditBox(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    bool isMultiline() const;
    void setMultiline(bool multiline);
    void setScrollBars(Qt::ScrollBarPolicy vertical, Qt::ScrollBarPolicy horizontal);
    Qt::ScrollBarPolicy verticalPolicy() const;
    Qt::ScrollBarPolicy horizontalPolicy() const;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool isPassword() const;
    bool isReadOnly() const;
    void setInputMode(bool password, bool readOnly);

    // The two faces, for the host's event watcher.
    QLineEdit* lineFace() const { return line_; }
    QPlainTextEdit* areaFace() const { return area_; }

private:
    void takeParentPointerShape();

    // Keys never reach a design edit box's faces (a key deletes the box), so
    // its content changes only through setText and is kept here whole, line
    // breaks included, whichever face shows it.
    QString text_;
    QStackedLayout* faces_;
    QLineEdit* line_;
    QPlainTextEdit* area_;
};
