#include "host/qt_workbench_views.h"

#include "host/qt_design_controls.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

Qt::CursorShape cursorShape(PointerShape shape)
{
    switch (shape) {
    case PointerShape::SizeWE:
        return Qt::SizeHorCursor;
    case PointerShape::SizeNS:
        return Qt::SizeVerCursor;
    case PointerShape::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case PointerShape::SizeNESW:
        return Qt::SizeBDiagCursor;
    case PointerShape::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

void QtWorkbenchViews::insertItem(int index, std::string_view text)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->insertItem(index, qtText(text));
}

void QtWorkbenchViews::removeItem(int index)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->removeItem(index);
}

void QtWorkbenchViews::setItemText(int index, std::string_view text)
{
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->setItemText(index, qtText(text));
}

void QtWorkbenchViews::setCurrentIndex(int index)
{
    if (widgets_.selector->currentIndex() == index)
        return;
    const QSignalBlocker quiet(widgets_.selector);
    widgets_.selector->setCurrentIndex(index);
}

void QtWorkbenchViews::setSheetRowCount(int rows)
{
    const QSignalBlocker quiet(widgets_.sheet);
    widgets_.sheet->setRowCount(std::max(rows, 0));
}

int QtWorkbenchViews::sheetWidth() const
{
    return widgets_.sheet->width();
}

void QtWorkbenchViews::setColumnWidth(int column, int width)
{
    if (widgets_.sheet->columnWidth(column) != std::max(width, 0))
        widgets_.sheet->setColumnWidth(column, std::max(width, 0));
}

void QtWorkbenchViews::setCell(int row, int column, std::string_view value)
{
    QTableWidget* sheet = widgets_.sheet;
    if (row < 0 || row >= sheet->rowCount() || column < 0 || column >= sheet->columnCount())
        return;
    const QSignalBlocker quiet(sheet);
    QTableWidgetItem* item = sheet->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        sheet->setItem(row, column, item);
    }
    // A cell written with what it holds is left alone: every change to an
    // item makes the view put the item's text back into an editor open on
    // it, and the sheet is refreshed on every drag pass.
    const QString wanted = qtText(value);
    if (item->text() != wanted)
        item->setText(wanted);
    // Only the value cells below the header take typed text.
    const bool editable = row > 0 && column == 1;
    const Qt::ItemFlags flags = editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                         : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (item->flags() != flags)
        item->setFlags(flags);
}

std::string QtWorkbenchViews::cell(int row, int column) const
{
    const QTableWidgetItem* item = widgets_.sheet->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

int QtWorkbenchViews::currentSheetRow() const
{
    return widgets_.sheet->currentRow();
}

void QtWorkbenchViews::setRowTick(int row, Tick tick)
{
    QTreeWidgetItem* item = widgets_.eventList->topLevelItem(row);
    const Qt::CheckState state = tick == Tick::Ticked   ? Qt::Checked
                                 : tick == Tick::Partly ? Qt::PartiallyChecked
                                                        : Qt::Unchecked;
    // Every refresh sets every row; only a change is drawn.
    if (!item || item->checkState(0) == state)
        return;
    const QSignalBlocker quiet(widgets_.eventList);
    item->setCheckState(0, state);
    // A blocked model still repaints only on the next update.
    widgets_.eventList->viewport()->update();
}

void QtWorkbenchViews::setRowShown(int row, bool shown)
{
    if (QTreeWidgetItem* item = widgets_.eventList->topLevelItem(row); item && item->isHidden() == shown)
        item->setHidden(!shown);
}

// The row's editor and choices ride on its value cell, so that they go with
// the row's item.
void QtWorkbenchViews::setCellEditor(int row, CellEditor editor, std::span<const std::string_view> choices)
{
    QTableWidget* sheet = widgets_.sheet;
    if (row < 0 || row >= sheet->rowCount())
        return;
    // A row set before its value is written still keeps its editor.
    QTableWidgetItem* item = sheet->item(row, 1);
    if (!item) {
        const QSignalBlocker quiet(sheet);
        item = new QTableWidgetItem;
        sheet->setItem(row, 1, item);
    }
    QStringList words;
    for (std::string_view choice : choices)
        words.push_back(qtText(choice));
    const QSignalBlocker quiet(sheet);
    if (item->data(cellEditorRole).toInt() != static_cast<int>(editor))
        item->setData(cellEditorRole, static_cast<int>(editor));
    if (item->data(cellChoicesRole).toStringList() != words)
        item->setData(cellChoicesRole, words);
}

CellEditor QtWorkbenchViews::cellEditor(int row) const
{
    const QTableWidgetItem* item = widgets_.sheet->item(row, 1);
    return item ? static_cast<CellEditor>(item->data(cellEditorRole).toInt()) : CellEditor::Text;
}

std::vector<std::string> QtWorkbenchViews::cellChoices(int row) const
{
    std::vector<std::string> words;
    if (const QTableWidgetItem* item = widgets_.sheet->item(row, 1))
        for (const QString& word : item->data(cellChoicesRole).toStringList())
            words.push_back(word.toStdString());
    return words;
}

void QtWorkbenchViews::setStatusText(std::string_view text)
{
    widgets_.statusLabel->setText(qtText(text));
}

void QtWorkbenchViews::setCurrentTool(int index)
{
    // No row would mean no tool at all; an index of none leaves the tool.
    if (index < 0 || index >= widgets_.tools->count() || widgets_.tools->currentRow() == index)
        return;
    const QSignalBlocker quiet(widgets_.tools);
    widgets_.tools->setCurrentRow(index);
}

void QtWorkbenchViews::setPointerShape(PointerShape shape)
{
    // The design controls set no shape of their own and show the client
    // area's, so one call covers them all, however many there are.
    if (widgets_.designClient)
        widgets_.designClient->setCursor(QCursor(cursorShape(shape)));
}

void QtWorkbenchViews::setDesignText(std::string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    data->setData(QString::fromLatin1(designMimeType), bytes);
    data->setText(QString::fromUtf8(bytes));
    clipboard->setMimeData(data);
}

std::string QtWorkbenchViews::designText() const
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return {};
    if (data->hasFormat(QString::fromLatin1(designMimeType)))
        return data->data(QString::fromLatin1(designMimeType)).toStdString();
    return data->hasText() ? data->text().toStdString() : std::string();
}

void QtWorkbenchViews::openContextMenu(Point screen)
{
    if (onContextMenu)
        onContextMenu(screen);
}
