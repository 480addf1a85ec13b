#include "shell/sheet_table.h"

#include "shell/sheet_cell_delegate.h"

SheetTable::SheetTable(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new SheetCellDelegate(this));
}

QModelIndex SheetTable::valueCellAfter(bool next) const
{
    const QModelIndex current = currentIndex();
    int row = 0;
    if (!current.isValid())
        row = next ? 1 : rowCount() - 1;
    else if (next)
        // From a label, its own value; from a value, the next row's.
        row = current.column() == valueColumn ? current.row() + 1 : std::max(current.row(), 1);
    else
        row = current.row() - 1;
    // Row 0 is the header.
    if (row < 1 || row >= rowCount())
        return {};
    return model()->index(row, valueColumn);
}

QModelIndex SheetTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveNext || action == MovePrevious)
        return valueCellAfter(action == MoveNext);
    return QTableWidget::moveCursor(action, modifiers);
}

bool SheetTable::focusNextPrevChild(bool next)
{
    // The item view would turn the key into a move through every cell, the
    // labels and the header included, and never let the focus go.
    if (const QModelIndex to = valueCellAfter(next); to.isValid() && state() != EditingState) {
        setCurrentIndex(to);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void SheetTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool leaves = tabbed && !valueCellAfter(next).isValid();
    // Tabbed within the sheet, the view opens the editor of the value cell
    // that moveCursor names.
    QTableWidget::closeEditor(editor, hint);
    if (leaves && hasFocus())
        QWidget::focusNextPrevChild(next);
}

void SheetTable::commitTypedValue()
{
    if (state() != EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // What the editor does itself when it loses the focus: write the text
    // to its cell and close, which the design page hears as a finished edit.
    QAbstractItemDelegate* delegate = itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}
