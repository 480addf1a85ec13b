#pragma once

#include "host/design_host.h"

#include <QtCore/qnamespace.h>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QTreeWidget;
class QWidget;

// The main window's controls that show the design beside the design window.
struct QtWorkbenchWidgets {
    QComboBox* selector = nullptr;
    QTableWidget* sheet = nullptr;
    QTreeWidget* eventList = nullptr;
    QLabel* statusLabel = nullptr;
    QListWidget* tools = nullptr;
    // The area whose pointer shape the design controls show.
    QWidget* designClient = nullptr;
};

// The selector, the sheet, the event list, the status label, the toolbox and
// the pointer shape on Qt widgets. Every write is silent: no signal of the
// widgets fires for it.
class QtWorkbenchViews final : public SelectorRole,
                               public SheetRole,
                               public EventListRole,
                               public StatusRole,
                               public ToolboxRole,
                               public PointerRole,
                               public ClipboardRole,
                               public ContextMenuRole {
public:
    explicit QtWorkbenchViews(const QtWorkbenchWidgets& widgets) : widgets_(widgets) {}

    void setDesignClient(QWidget* client) { widgets_.designClient = client; }
    const QtWorkbenchWidgets& widgets() const { return widgets_; }

    void insertItem(int index, std::string_view text) override;
    void removeItem(int index) override;
    void setItemText(int index, std::string_view text) override;
    void setCurrentIndex(int index) override;

    void setSheetRowCount(int rows) override;
    int sheetWidth() const override;
    void setColumnWidth(int column, int width) override;
    void setCell(int row, int column, std::string_view text) override;
    std::string cell(int row, int column) const override;
    int currentSheetRow() const override;

    void setCellEditor(int row, CellEditor editor, std::span<const std::string_view> choices) override;
    CellEditor cellEditor(int row) const;
    std::vector<std::string> cellChoices(int row) const;
    void setRowTick(int row, Tick tick) override;
    void setRowShown(int row, bool shown) override;
    void setStatusText(std::string_view text) override;
    void setCurrentTool(int index) override;
    void setPointerShape(PointerShape shape) override;
    void setDesignText(std::string_view text) override;
    std::string designText() const override;
    void openContextMenu(Point screen) override;

    // The shell's menu of edit commands, shown at a screen point.
    std::function<void(Point)> onContextMenu;

    // The clipboard type of copied components.
    static constexpr const char* designMimeType = "application/x-quillform";
    // Where a value cell keeps how it is edited and its choices.
    static constexpr int cellEditorRole = Qt::UserRole + 1;
    static constexpr int cellChoicesRole = Qt::UserRole + 2;

private:
    QtWorkbenchWidgets widgets_;
};
