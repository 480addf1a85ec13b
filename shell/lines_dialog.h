#pragma once

#include <QDialog>

class QPlainTextEdit;

// The dialog a sheet row of several lines opens (a list box's or combo
// box's items): one item per line, 确定 keeps them, 取消 leaves the row.
class LinesDialog final : public QDialog {
public:
    LinesDialog(const QString& lines, QWidget* parent);

    // The lines as typed, joined by line feeds.
    QString lines() const;
    QPlainTextEdit* editor() const { return editor_; }

private:
    QPlainTextEdit* editor_;
};
