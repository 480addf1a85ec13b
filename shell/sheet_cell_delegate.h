#pragma once

#include <QStyledItemDelegate>

// How the sheet edits a value cell, as its row was set (the host keeps the
// row's editor and choices on the cell): typed text; typed text or a choice
// from a drop-down, which commits as soon as it is picked; or lines in a
// dialog of their own, committed by its 确定 as typed text is by Return.
// Whichever it is, the edit ends as any other: the delegate's closeEditor.
class SheetCellDelegate final : public QStyledItemDelegate {
public:
    explicit SheetCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // A cell of several lines shows them on its one line.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

    // What a cell of several lines shows between its lines.
    static constexpr const char* lineSeparator = "、";

private:
    void finish(QWidget* editor);
};
