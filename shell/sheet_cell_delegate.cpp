#include "shell/sheet_cell_delegate.h"

#include "host/host_types.h"
#include "host/qt_workbench_views.h"
#include "shell/lines_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QLabel>
#include <QTimer>

namespace {

// The cell an editor was opened on.
const char* const indexProperty = "quillformCell";

CellEditor editorOf(const QModelIndex& index)
{
    return static_cast<CellEditor>(index.data(QtWorkbenchViews::cellEditorRole).toInt());
}

// What a cell of several lines shows while its dialog is open; it keeps the
// text the dialog gave it until the view writes it to the cell.
class LinesCellEditor final : public QLabel {
public:
    explicit LinesCellEditor(QWidget* parent) : QLabel(parent)
    {
        setAutoFillBackground(true);
        setIndent(2);
    }

    QString lines() const { return lines_; }
    void setLines(const QString& lines)
    {
        lines_ = lines;
        setText(QString(lines).replace(QLatin1Char('\n'), QString::fromUtf8(SheetCellDelegate::lineSeparator)));
    }

private:
    QString lines_;
};

}  // namespace

QWidget* SheetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    switch (editorOf(index)) {
    case CellEditor::Choice: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // Typed text stays as typed: no completion from the choices.
        box->setCompleter(nullptr);
        box->addItems(index.data(QtWorkbenchViews::cellChoicesRole).toStringList());
        box->setAccessibleName(index.siblingAtColumn(0).data().toString());
        box->setProperty(indexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
        auto* self = const_cast<SheetCellDelegate*>(this);
        // Finished once the drop-down has closed and handed the focus back.
        connect(box, &QComboBox::activated, self,
                [self, box] { QTimer::singleShot(0, box, [self, box] { self->finish(box); }); });
        return box;
    }
    case CellEditor::Lines: {
        auto* shown = new LinesCellEditor(parent);
        shown->setProperty(indexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
        auto* self = const_cast<SheetCellDelegate*>(this);
        // The dialog opens once the view has placed the editor and given it
        // the cell's text. It is the editor's child, so the focus going to it
        // does not count as leaving the cell.
        QTimer::singleShot(0, shown, [self, shown] {
            auto* dialog = new LinesDialog(shown->lines(), shown);
            dialog->setWindowModality(Qt::ApplicationModal);
            connect(dialog, &QDialog::finished, shown, [self, shown, dialog](int result) {
                if (result == QDialog::Accepted)
                    shown->setLines(dialog->lines());
                dialog->deleteLater();
                // The main window takes the keyboard back, whatever the
                // window system does with a closed dialog's focus.
                shown->window()->activateWindow();
                self->finish(shown);
            });
            dialog->open();
        });
        return shown;
    }
    case CellEditor::Text:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void SheetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(box->findText(text));
        box->setEditText(text);
        // As in a text cell, the first key typed replaces the whole value.
        if (box->lineEdit())
            box->lineEdit()->selectAll();
        return;
    }
    if (auto* shown = dynamic_cast<LinesCellEditor*>(editor)) {
        shown->setLines(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SheetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    if (auto* shown = dynamic_cast<LinesCellEditor*>(editor)) {
        model->setData(index, shown->lines(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void SheetCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    if (qobject_cast<QComboBox*>(editor) || dynamic_cast<LinesCellEditor*>(editor)) {
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

QString SheetCellDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    QString text = QStyledItemDelegate::displayText(value, locale);
    return text.replace(QLatin1Char('\n'), QString::fromUtf8(lineSeparator));
}

void SheetCellDelegate::finish(QWidget* editor)
{
    // As Return does in a text cell: the value goes to the cell, the editor
    // closes, and the design page takes the row's new value.
    // Ended once: Return in a drop-down's text both picks and ends the edit
    // the way it ends a text cell's, and the editor loses the focus as it
    // goes.
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    const QModelIndex index = editor->property(indexProperty).value<QPersistentModelIndex>();
    if (!view || view->indexWidget(index) != editor)
        return;
    editor->removeEventFilter(this);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
