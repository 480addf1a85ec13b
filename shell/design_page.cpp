#include "shell/design_page.h"

#include "document/event_rows.h"
#include "properties/property_sheet.h"
#include "shell/design_area.h"
#include "shell/design_window.h"
#include "shell/named_widget.h"
#include "shell/qt_rect.h"
#include "shell/shape_box.h"
#include "shell/sheet_table.h"
#include "shell/splitter_bar.h"
#include "shell/toolbox.h"
#include "surface/design_surface.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

constexpr int sheetRowHeight = 26;

}  // namespace

DesignPage::DesignPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("窗口"));

    // Created first, so it lies beneath everything it is scrolled under.
    shapeBox = new ShapeBox(this);

    selector = named(new QComboBox(this), "组件框");

    sheet = named(new SheetTable(this), "高级表格");
    sheet->setColumnCount(2);
    sheet->horizontalHeader()->hide();
    sheet->verticalHeader()->hide();
    sheet->setColumnWidth(0, sheetLabelColumnWidth);
    // The event list lies over the sheet's lower part, from 385 pixels below
    // its top at the least; an edit box's fourteen rows must all show above
    // it, or its last rows cannot be reached to type into.
    sheet->verticalHeader()->setMinimumSectionSize(sheetRowHeight);
    sheet->verticalHeader()->setDefaultSectionSize(sheetRowHeight);

    eventList = named(new QTreeWidget(this), "超级列表框1");
    eventList->setColumnCount(1);
    eventList->setHeaderLabels({QStringLiteral("欲绑定的事件")});
    eventList->setRootIsDecorated(false);
    eventList->header()->setStretchLastSection(false);
    for (const EventRow& row : eventRows) {
        auto* item = new QTreeWidgetItem(
            eventList, {QString::fromUtf8(row.listText.data(), static_cast<qsizetype>(row.listText.size()))});
        item->setCheckState(0, Qt::Unchecked);
    }

    leftSplitter = named(new SplitterBar(this, true), "分隔条_左");
    horizontalScroll = named(new QScrollBar(Qt::Horizontal, this), "横向滚动条");
    verticalScroll = named(new QScrollBar(Qt::Vertical, this), "纵向滚动条");
    filler = named(new QLabel(this), "标签_填充");
    filler->setAutoFillBackground(true);
    rightSplitter = named(new SplitterBar(this, true), "分隔条_右");
    toolbox = named(new Toolbox(this), "卷帘式菜单");

    leftSplitter->onDragged = [this](int before, int after) {
        if (onSplitterDragged)
            onSplitterDragged(true, before, after);
    };
    rightSplitter->onDragged = [this](int before, int after) {
        if (onSplitterDragged)
            onSplitterDragged(false, before, after);
    };
}

QtWorkbenchWidgets DesignPage::views(QLabel* statusLabel) const
{
    return {selector, sheet, eventList, statusLabel, toolbox->tools()};
}

void DesignPage::connectSurface(DesignSurface& surface)
{
    detachSurface();
    wiring_ = new QObject(this);
    DesignSurface* s = &surface;
    QObject::connect(selector, &QComboBox::activated, wiring_, [s](int index) { s->chooseEntryAt(index); });
    QObject::connect(toolbox->tools(), &QListWidget::currentRowChanged, wiring_, [s](int row) { s->chooseTool(row); });
    // An edit is finished when its editor closes (Return, Tab, leaving the
    // cell). It is applied at once: a click on the design window or a control
    // closes the editor on its way to the click's own handler, which shows
    // another entry; applied later, the typed text would be read off that
    // entry's rows and lost. The view has closed the editor by then, as it
    // connected to the delegate first.
    QObject::connect(sheet->itemDelegate(), &QAbstractItemDelegate::closeEditor, wiring_,
                     [s] { s->commitSheetEdit(); });
    QObject::connect(sheet, &QTableWidget::currentCellChanged, wiring_, [s] { s->sheetRowChanged(); });
    QTreeWidget* events = eventList;
    QObject::connect(eventList, &QTreeWidget::itemChanged, wiring_, [s, events](QTreeWidgetItem* item, int) {
        s->eventRowChanged(events->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
}

void DesignPage::detachSurface()
{
    delete wiring_;
    wiring_ = nullptr;
}

QtDesignWindowWidgets DesignPage::loadDesignWindow(Size screen)
{
    auto* window = new DesignWindow(shapeBox);
    const DesignArea area{shapeBox, horizontalScroll, verticalScroll};
    embedDesignWindow(*window, area, screen);
    connectDesignScrolling(area);
    return {window, window->clientArea(), shapeBox};
}

void DesignPage::setToolIcons()
{
    toolbox->setToolIcons();
}

int DesignPage::selectorAndSheetHeight() const
{
    return selector->height() + sheet->height();
}

void DesignPage::setSideSplitterHeights(int height)
{
    leftSplitter->resize(leftSplitter->width(), height);
    rightSplitter->resize(rightSplitter->width(), height);
}

void DesignPage::commitTypedValue()
{
    sheet->commitTypedValue();
}

void DesignPage::readGeometry(WorkbenchGeometry& g) const
{
    g.selector = toRect(selector->geometry());
    g.sheet = toRect(sheet->geometry());
    g.eventList = toRect(eventList->geometry());
    g.leftSplitter = toRect(leftSplitter->geometry());
    g.shapeBox = toRect(shapeBox->geometry());
    g.horizontalScroll = toRect(horizontalScroll->geometry());
    g.verticalScroll = toRect(verticalScroll->geometry());
    g.filler = toRect(filler->geometry());
    g.rightSplitter = toRect(rightSplitter->geometry());
    g.toolbox = toRect(toolbox->geometry());
    g.sheetValueColumnWidth = sheet->columnWidth(1);
    g.eventColumnWidth = eventList->columnWidth(0);
}

void DesignPage::applyGeometry(const WorkbenchGeometry& g)
{
    selector->setGeometry(toQRect(g.selector));
    sheet->setGeometry(toQRect(g.sheet));
    eventList->setGeometry(toQRect(g.eventList));
    leftSplitter->setGeometry(toQRect(g.leftSplitter));
    shapeBox->setGeometry(toQRect(g.shapeBox));
    horizontalScroll->setGeometry(toQRect(g.horizontalScroll));
    verticalScroll->setGeometry(toQRect(g.verticalScroll));
    filler->setGeometry(toQRect(g.filler));
    rightSplitter->setGeometry(toQRect(g.rightSplitter));
    toolbox->setGeometry(toQRect(g.toolbox));
    sheet->setColumnWidth(1, g.sheetValueColumnWidth);
    eventList->setColumnWidth(0, g.eventColumnWidth);
}
