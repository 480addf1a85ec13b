#include "shell/main_window.h"

#include "document/design_document.h"
#include "document/event_rows.h"
#include "properties/status_texts.h"
#include "host/main_window_size.h"
#include "host/qt_design_host.h"
#include "properties/property_sheet.h"
#include "shell/about_text.h"
#include "shell/code_view.h"
#include "shell/design_area.h"
#include "shell/file_dialogs.h"
#include "shell/recovery_copies.h"
#include "surface/design_files.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/recovery_bar.h"
#include "shell/program_runs.h"
#include "shell/splitter_bar.h"
#include "shell/toolbox.h"
#include "shell/design_window.h"
#include "shell/shape_box.h"
#include "surface/design_surface.h"
#include "surface/startup_sequence.h"

#include "quillform_version.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include <array>

namespace {

constexpr int sheetRowHeight = 26;

QRect toQRect(Rect r)
{
    return {r.left, r.top, r.width, r.height};
}

Rect toRect(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

}  // namespace

MainWindow::MainWindow(DesignDocument& designDocument) : document_(designDocument)
{
    setWindowTitle(QStringLiteral("Quillform  ") + QString::fromUtf8(quillformVersion.data(), static_cast<qsizetype>(quillformVersion.size())));

    windowButton = named(new PageButton(QStringLiteral("窗口"), this), "窗口按钮");
    codeButton = named(new PageButton(QStringLiteral("代码"), this), "代码按钮");
    aboutButton = named(new PageButton(QStringLiteral("关于"), this), "关于按钮");
    undoButton = named(new PageButton(QStringLiteral("撤销"), this), "撤销按钮");
    redoButton = named(new PageButton(QStringLiteral("重做"), this), "重做按钮");
    topSplitter = named(new SplitterBar(this, false), "分隔条_顶");
    pageControl = named(new QStackedWidget(this), "选择夹");

    auto* designPage = named(new QWidget, "窗口");
    auto* codePage = named(new QWidget, "代码");
    auto* aboutPage = named(new QWidget, "关于");
    pageControl->addWidget(designPage);
    pageControl->addWidget(codePage);
    pageControl->addWidget(aboutPage);
    buildDesignPage(designPage);

    aboutBox = named(new QPlainTextEdit(aboutPage), "编辑框_说明");
    aboutBox->setReadOnly(true);
    aboutBox->setPlainText(QString::fromUtf8(aboutText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    aboutBox->setGeometry(376, 249, 448, 312);

    // Hidden at first: the tool starts on the design page.
    codeView = named(new CodeView(this), "代码编辑框");
    codeView->hide();

    statusBar = named(new QStatusBar(this), "状态条1");
    statusLabel = new QLabel(statusBar);
    recoveryBar_ = new RecoveryBar(statusBar);
    recoveryBar_->onRestore = [this] { restoreOfferedDesign(); };
    recoveryBar_->onDiscard = [this] { discardOfferedDesign(); };
    statusBar->addWidget(statusLabel);
    statusBar->setSizeGripEnabled(false);
    // The page control reaches under it; nothing of the page may show through.
    statusBar->setAutoFillBackground(true);
    codeView->onCopied = [this] { showStatus(copiedHint); };

    applyGeometry(initialGeometry());
    codeButton->setGeometry(79, 0, 80, 21);
    aboutButton->setGeometry(159, 0, 80, 21);
    statusBar->setGeometry(0, 587, 1033, 20);

    windowButton->setColours(shownButtonColours());
    codeButton->setColours(otherButtonColours());
    aboutButton->setColours(otherButtonColours());
    QObject::connect(windowButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::Design); });
    QObject::connect(codeButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::Code); });
    QObject::connect(aboutButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::About); });

    move(50, 50);
    const Size client = clientFromOuter(mainWindowStartSize);
    resize(client.width, client.height);

    host_ = std::make_unique<QtDesignHost>(QtWorkbenchWidgets{selector, sheet, eventList, statusLabel, toolbox->tools()});
    surface_ = std::make_unique<DesignSurface>(document_, host_->roles());
    host_->connectInput(*surface_);
    // The file buttons come first along the strip's right end.
    buildFileControls();
    buildEditActions();
    buildRunControls();
    wireDesignPage();

    runStartupSequence(*this, *surface_, host_->roles());
}

MainWindow::~MainWindow()
{
    // A normal end: the recovery copy goes, its last write waited for.
    recovery_.reset();
    // The input stops reaching the surface before the surface goes.
    host_.reset();
}

void MainWindow::showStatus(std::string_view text)
{
    host_->roles().status.setStatusText(text);
}

void MainWindow::buildEditActions()
{
    // Window-wide shortcuts: a text being edited (an open sheet cell) claims
    // them for itself first, so there they act on the text.
    undoAction = new QAction(QStringLiteral("撤销"), this);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = new QAction(QStringLiteral("重做"), this);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undoAction, redoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(undoAction, &QAction::triggered, this, &MainWindow::undo);
    connect(redoAction, &QAction::triggered, this, &MainWindow::redo);
    connect(undoButton, &QAbstractButton::clicked, this, &MainWindow::undo);
    connect(redoButton, &QAbstractButton::clicked, this, &MainWindow::redo);
    undoButton->setToolTip(QStringLiteral("撤销 (Ctrl+Z)"));
    redoButton->setToolTip(QStringLiteral("重做 (Ctrl+Y)"));
    for (PageButton* button : {undoButton, redoButton}) {
        button->setAccessibleName(button->text());
        button->setColours(otherButtonColours());
        button->setFocusPolicy(Qt::NoFocus);
        button->resize(button->sizeHint());
        stripEnd_.add(button);
    }
    stripEnd_.place(width());

    const auto follow = [this] {
        const DesignHistory& history = surface_->history();
        undoAction->setEnabled(history.canUndo());
        redoAction->setEnabled(history.canRedo());
        undoButton->setEnabled(history.canUndo());
        redoButton->setEnabled(history.canRedo());
        showFileState();
    };
    surface_->history().onChanged = follow;
    follow();
}

void MainWindow::undo()
{
    if (surface_->undo() && page_ == Page::Code)
        switchPage(Page::Code);
}

void MainWindow::redo()
{
    if (surface_->redo() && page_ == Page::Code)
        switchPage(Page::Code);
}

void MainWindow::buildDesignPage(QWidget* page)
{
    // Created first, so it lies beneath everything it is scrolled under.
    shapeBox = new ShapeBox(page);

    selector = named(new QComboBox(page), "组件框");

    sheet = named(new QTableWidget(page), "高级表格");
    sheet->setColumnCount(2);
    sheet->horizontalHeader()->hide();
    sheet->verticalHeader()->hide();
    sheet->setColumnWidth(0, sheetLabelColumnWidth);
    // The event list lies over the sheet's lower part, from 385 pixels below
    // its top at the least; an edit box's fourteen rows must all show above
    // it, or its last rows cannot be reached to type into.
    sheet->verticalHeader()->setMinimumSectionSize(sheetRowHeight);
    sheet->verticalHeader()->setDefaultSectionSize(sheetRowHeight);

    eventList = named(new QTreeWidget(page), "超级列表框1");
    eventList->setColumnCount(1);
    eventList->setHeaderLabels({QStringLiteral("欲绑定的事件")});
    eventList->setRootIsDecorated(false);
    eventList->header()->setStretchLastSection(false);
    for (const EventRow& row : eventRows) {
        auto* item = new QTreeWidgetItem(
            eventList, {QString::fromUtf8(row.listText.data(), static_cast<qsizetype>(row.listText.size()))});
        item->setCheckState(0, Qt::Unchecked);
    }

    leftSplitter = named(new SplitterBar(page, true), "分隔条_左");
    horizontalScroll = named(new QScrollBar(Qt::Horizontal, page), "横向滚动条");
    verticalScroll = named(new QScrollBar(Qt::Vertical, page), "纵向滚动条");
    filler = named(new QLabel(page), "标签_填充");
    filler->setAutoFillBackground(true);
    rightSplitter = named(new SplitterBar(page, true), "分隔条_右");
    toolbox = named(new Toolbox(page), "卷帘式菜单");

    leftSplitter->onDragged = [this](int before, int after) { splitterDragged(leftSplitter, before, after); };
    rightSplitter->onDragged = [this](int before, int after) { splitterDragged(rightSplitter, before, after); };
}

void MainWindow::wireDesignPage()
{
    QObject::connect(selector, &QComboBox::activated, this, [this](int index) { surface_->chooseEntryAt(index); });
    QObject::connect(toolbox->tools(), &QListWidget::currentRowChanged, this,
                     [this](int row) { surface_->chooseTool(row); });
    // An edit is finished when its editor closes (Return, Tab, leaving the
    // cell). It is applied at once: a click on the design window or a control
    // closes the editor on its way to the click's own handler, which shows
    // another entry; applied later, the typed text would be read off that
    // entry's rows and lost. The view has closed the editor by then, as it
    // connected to the delegate first.
    QObject::connect(sheet->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                     [this] { surface_->commitSheetEdit(); });
    QObject::connect(sheet, &QTableWidget::currentCellChanged, this, [this] { surface_->sheetRowChanged(); });
    QObject::connect(eventList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        surface_->eventRowChanged(eventList->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
}

void MainWindow::loadDesignWindow()
{
    designWindow = new DesignWindow(shapeBox);
    const DesignArea area{shapeBox, horizontalScroll, verticalScroll};
    embedDesignWindow(*designWindow, area, screenSize());
    connectDesignScrolling(area);
    host_->attachDesignWindow({designWindow, designWindow->clientArea(), shapeBox});
    fileDialogs_->setCanvas(designWindow->clientArea());
}

void MainWindow::setToolIcons()
{
    toolbox->setToolIcons();
}

void MainWindow::setTopSplitterWidth(int width)
{
    topSplitter->resize(width, topSplitter->height());
}

int MainWindow::selectorHeight() const
{
    return selector->height();
}

int MainWindow::sheetHeight() const
{
    return sheet->height();
}

void MainWindow::setSideSplitterHeights(int height)
{
    leftSplitter->resize(leftSplitter->width(), height);
    rightSplitter->resize(rightSplitter->width(), height);
}

void MainWindow::setSizeLimits(Size minimumOuter, Size maximumOuter)
{
    const Size minimum = clientFromOuter(minimumOuter);
    const Size maximum = clientFromOuter(maximumOuter);
    setMinimumSize(minimum.width, minimum.height);
    setMaximumSize(maximum.width, maximum.height);
}

void MainWindow::setUpCodeView()
{
    codeView->setUpCodeView();
}

void MainWindow::startInput()
{
    host_->startInput();
}

Size MainWindow::screenSize() const
{
    // Without a screen (the platform has none) the sizes fall back to the
    // screen the layout was made for.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {1920, 1080};
    return {screen->size().width(), screen->size().height()};
}

Size MainWindow::outerSize() const
{
    return outerFromClient({width(), height()});
}

void MainWindow::setOuterSize(Size outer)
{
    const Size client = clientFromOuter(outer);
    resize(client.width, client.height);
}

WorkbenchGeometry MainWindow::geometryNow() const
{
    WorkbenchGeometry g;
    g.windowButton = toRect(windowButton->geometry());
    g.topSplitter = toRect(topSplitter->geometry());
    g.pageControl = toRect(pageControl->geometry());
    g.codeView = toRect(codeView->geometry());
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
    g.statusSectionWidth = statusLabel->width();
    return g;
}

void MainWindow::applyGeometry(const WorkbenchGeometry& g)
{
    windowButton->setGeometry(toQRect(g.windowButton));
    topSplitter->setGeometry(toQRect(g.topSplitter));
    pageControl->setGeometry(toQRect(g.pageControl));
    codeView->setGeometry(toQRect(g.codeView));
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
    statusLabel->setFixedWidth(g.statusSectionWidth);
}

void MainWindow::layoutMainWindow()
{
    const Size outer = flooredOuterSize(outerSize());
    if (outer != outerSize())
        setOuterSize(outer);
    const Size client = clientFromOuter(outer);

    setUpdatesEnabled(false);
    WorkbenchGeometry g = geometryNow();
    arrangeWorkbench(g, outer, client);
    applyGeometry(g);
    stripEnd_.place(client.width);
    // The status bar docks at the bottom by itself, as status bars do.
    statusBar->setGeometry(0, client.height - 20, client.width, 20);
    // The status label ends 354 pixels short of the window's right edge.
    recoveryBar_->move(client.width - RecoveryBar::barWidth - 2, 0);
    statusBar->raise();
    setUpdatesEnabled(true);
    update();
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    layoutMainWindow();
}

void MainWindow::splitterDragged(SplitterBar* splitter, int before, int after)
{
    setUpdatesEnabled(false);
    WorkbenchGeometry g = geometryNow();
    if (splitter == leftSplitter)
        onLeftSplitterDragged(g, before, after, outerSize().height);
    else
        onRightSplitterDragged(g, before, after, outerSize().width);
    applyGeometry(g);
    setUpdatesEnabled(true);
    update();
}
