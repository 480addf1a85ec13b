#pragma once

#include <QTableWidget>

// The property sheet's grid: the row labels in column 0, the values in
// column 1, a header row above them. Tab and Shift+Tab go from value cell to
// value cell, committing an open edit as leaving its cell does, and out of
// the sheet after its last row (before its first) to the next widget in the
// focus order: a label cell takes no typing, and a sheet that kept the Tab
// key would hold the keyboard user for good.
class SheetTable final : public QTableWidget {
public:
    static constexpr int valueColumn = 1;

    explicit SheetTable(QWidget* parent);

    // A value still being typed into a cell belongs to the design before
    // anything else acts on it: the edit is committed as leaving the cell
    // commits it. Nothing happens when no cell is being edited.
    void commitTypedValue();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The value cell Tab (or Shift+Tab) goes to from the current cell;
    // invalid past the last (first) row.
    QModelIndex valueCellAfter(bool next) const;
};
