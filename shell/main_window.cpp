/*
 * Builds the main window: page buttons over a stack of design, code and about pages, a code view
 * laid over the stack, a status bar and a run output panel, then the host, surface, file, export,
 * edit and run parts, wired to one another through callbacks set here. A resize or splitter drag
 * goes one way: geometryNow reads the widgets' rectangles, a rule from main_layout changes them,
 * and applyGeometry writes them back. While the run output panel is open, its height is taken off
 * what the rules see.
 */
#include "shell/main_window.h"

#include "document/design_document.h"
#include "properties/status_texts.h"
#include "host/qt_design_host.h"
#include "shell/about_text.h"
#include "shell/code_page.h"
#include "shell/code_view.h"
#include "shell/design_page.h"
#include "shell/edit_actions.h"
#include "shell/edit_menu.h"
#include "shell/export_actions.h"
#include "shell/file_actions.h"
#include "shell/file_dialogs.h"
#include "shell/grid_preference.h"
#include "shell/named_widget.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/program_runs.h"
#include "shell/qt_rect.h"
#include "shell/recovery_bar.h"
#include "shell/recovery_copies.h"
#include "shell/recovery_offer.h"
#include "shell/run_actions.h"
#include "shell/run_output.h"
#include "shell/run_output_texts.h"
#include "shell/splitter_bar.h"
#include "surface/design_files.h"
#include "surface/design_surface.h"

#include "quillform_version.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>

#include <algorithm>

namespace {

// The 运行输出 panel takes a third of the client height, within bounds.
int runOutputHeight(int clientHeight)
{
    // For example, a client 591 high gives 197, one 300 high gives 120 from the lower bound, and
    // one 1200 high gives 320 from the upper bound.
    return std::clamp(clientHeight / 3, 120, 320);
}

// Used both to size the button and to keep it 2 pixels from the status bar's right end.
constexpr int runOutputButtonWidth = 64;

}  // namespace

MainWindow::MainWindow(DesignDocument& designDocument) : document_(designDocument)
{
    setWindowTitle(QStringLiteral("Quillform  ") + QString::fromUtf8(quillformVersion.data(), static_cast<qsizetype>(quillformVersion.size())));

    windowButton = named(new PageButton(QStringLiteral("窗口"), this), "窗口按钮");
    codeButton = named(new PageButton(QStringLiteral("代码"), this), "代码按钮");
    aboutButton = named(new PageButton(QStringLiteral("关于"), this), "关于按钮");
    topSplitter = named(new SplitterBar(this, false), "分隔条_顶");
    pageControl = named(new QStackedWidget(this), "选择夹");

    designPage = new DesignPage(pageControl);
    auto* codePage = named(new QWidget, "代码");
    auto* aboutPage = named(new QWidget, "关于");
    // Added first, the design page is the stack's current page until a page button switches it.
    pageControl->addWidget(designPage);
    pageControl->addWidget(codePage);
    pageControl->addWidget(aboutPage);
    designPage->onSplitterDragged = [this](bool left, int before, int after) { splitterDragged(left, before, after); };

    aboutBox = named(new QPlainTextEdit(aboutPage), "编辑框_说明");
    aboutBox->setReadOnly(true);
    aboutBox->setPlainText(QString::fromUtf8(aboutText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    aboutBox->setGeometry(376, 249, 448, 312);

    // Hidden at first: the tool starts on the design page.
    codeView = named(new CodeView(this), "代码编辑框");
    codeView->hide();

    statusBar = named(new QStatusBar(this), "状态条1");
    statusLabel = new QLabel(statusBar);
    // The recovery bar is a child of the status bar but is not added to it, so layoutMainWindow
    // places it by hand at the right end.
    recoveryBar = new RecoveryBar(statusBar);
    statusBar->addWidget(statusLabel);
    statusBar->setSizeGripEnabled(false);
    // The page control reaches under it; nothing of the page may show through.
    statusBar->setAutoFillBackground(true);
    codeView->onCopied = [this] { showStatus(copiedHint); };

    runOutput_ = new RunOutputPanel(this);
    runOutput_->hide();
    const QString runOutputText = QString::fromUtf8(runOutputTitle.data(), static_cast<qsizetype>(runOutputTitle.size()));
    runOutputButton_ = named(new QToolButton(statusBar), "运行输出按钮");
    runOutputButton_->setText(runOutputText);
    runOutputButton_->setAccessibleName(runOutputText);
    runOutputButton_->setToolTip(runOutputText);
    runOutputButton_->setCheckable(true);
    runOutputButton_->setAutoRaise(true);
    runOutputButton_->setFocusPolicy(Qt::NoFocus);
    runOutputButton_->resize(runOutputButtonWidth, 20);
    connect(runOutputButton_, &QAbstractButton::toggled, this, [this](bool shown) { showRunOutput(shown); });

    applyGeometry(initialGeometry());
    codeButton->setGeometry(79, 0, 80, 21);
    aboutButton->setGeometry(159, 0, 80, 21);
    statusBar->setGeometry(0, 587, 1033, 20);

    windowButton->setColours(shownButtonColours());
    codeButton->setColours(otherButtonColours());
    aboutButton->setColours(otherButtonColours());
    connect(windowButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::Design); });
    connect(codeButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::Code); });
    connect(aboutButton, &QAbstractButton::clicked, this, [this] { switchPage(Page::About); });

    move(50, 50);
    // The size is set as a client size: 1089 x 630 outer, less the 16 x 39 frame allowance, gives
    // 1073 x 591.
    const Size client = clientFromOuter(mainWindowStartSize);
    resize(client.width, client.height);

    // The parts that do the work, and how they hear of each other.
    host_ = std::make_unique<QtDesignHost>(designPage->views(statusLabel));
    surface_ = std::make_unique<DesignSurface>(document_, host_->roles());
    host_->connectInput(*surface_);
    codePage_ = std::make_unique<CodePage>(document_, *codeView);
    StatusRole& status = host_->roles().status;
    const auto commitTypedValue = [this] { designPage->commitTypedValue(); };
    // Along the strip's right end in this order: the file buttons, 导出…,
    // 撤销 and 重做, 运行.
    fileActions_ = std::make_unique<FileActions>(*this, *surface_, status, stripEnd_, commitTypedValue);
    exportActions_ = std::make_unique<ExportActions>(*this, document_, fileActions_->files(), status, stripEnd_,
                                                     commitTypedValue);
    editActions_ = std::make_unique<EditActions>(*this, *surface_, stripEnd_, commitTypedValue);
    editMenu_ = std::make_unique<EditMenu>(*this, *surface_, commitTypedValue);
    host_->views().onContextMenu = [this](Point screen) { editMenu_->open({screen.x, screen.y}); };
    runActions_ = std::make_unique<RunActions>(*this, document_, status, stripEnd_, commitTypedValue);
    runActions_->runs().setOutputView(runOutput_);
    exportActions_->runFile = [this](const QString& file) { runActions_->runs().runFile(file); };
    stripEnd_.place(width());
    // Restoring a recovered design goes through the file actions. Adopting a stale copy needs
    // recovery_, which stays null until keepRecoveryCopies runs.
    recoveryOffer_ = std::make_unique<RecoveryOffer>(
        *recoveryBar, status,
        [this](const DesignDocument& design, const std::optional<std::string>& file) {
            return fileActions_->restore(design, file);
        },
        [this](RecoveryCopies::Stale& copy) {
            if (recovery_)
                recovery_->adopt(copy);
        });

    fileActions_->files().onReplaced = [this] { showStatus(page_ == Page::Code ? codeHint : defaultHint); };
    fileActions_->onFileStateShown = [this] {
        if (recovery_)
            recovery_->designChanged();
    };
    // One handler serves every history change: the files part, the edit actions and the shown file
    // state follow it. It runs once here so they start in step with the history as it is.
    const auto followHistory = [this] {
        fileActions_->files().followHistory();
        editActions_->followHistory();
        fileActions_->showFileState();
    };
    surface_->history().onChanged = followHistory;
    followHistory();
    designPage->connectSurface(*surface_);

    // The start-up.
    setOuterSize({outerSize().width, startupOuterHeight});
    const QtDesignWindowWidgets design = designPage->loadDesignWindow(screenSize());
    host_->attachDesignWindow(design);
    editActions_->setDesignWindow(design.window);
    // The grid as the user left it; a change is kept at once.
    surface_->setGrid(loadGridPreference());
    // Set after setGrid, so loading the preference cannot trigger a save of it.
    surface_->onGridChanged = [](const GridSettings& grid) { saveGridPreference(grid); };
    designPage->setToolIcons();
    topSplitter->resize(outerSize().width - 15, topSplitter->height());
    designPage->setSideSplitterHeights(designPage->selectorAndSheetHeight());
    // The toolbox view and the surface both start on tool 0, so they agree before input starts.
    host_->roles().toolbox.setCurrentTool(0);
    surface_->chooseTool(0);
    // Taken from the outer size after the start-up height: at 1089 x 785 the minimum is 539 x 205,
    // and the maximum is the screen's size.
    const SizeLimits limits = sizeLimits(outerSize(), screenSize());
    setSizeLimits(limits.minimum, limits.maximum);
    surface_->start();
    codeView->setUpCodeView();
    host_->startInput();
    showStatus(defaultHint);
}

MainWindow::~MainWindow()
{
    // The runs end with the window, and what they write last goes nowhere.
    runActions_->runs().setOutputView(nullptr);
    // A normal end: the recovery copy goes, its last write waited for.
    recoveryOffer_.reset();
    recovery_.reset();
    // The input stops reaching the surface before the surface goes, and so
    // do the design page's controls.
    host_.reset();
    designPage->detachSurface();
    // Cleared so that a grid change during the rest of the teardown saves nothing.
    surface_->onGridChanged = nullptr;
}

void MainWindow::showStatus(std::string_view text)
{
    host_->roles().status.setStatusText(text);
}

void MainWindow::undo()
{
    editActions_->undo();
}

void MainWindow::redo()
{
    editActions_->redo();
}

void MainWindow::runProgram()
{
    runActions_->run();
}

ProgramRuns& MainWindow::runs()
{
    return runActions_->runs();
}

void MainWindow::showRunOutput(bool shown)
{
    if (shown == runOutputShown())
        return;
    // Called from elsewhere, setChecked emits toggled, which re-enters this method once. The inner
    // call's setChecked changes nothing and so emits nothing, and both calls then set the panel
    // and lay out.
    runOutputButton_->setChecked(shown);
    runOutput_->setVisible(shown);
    layoutMainWindow();
}

bool MainWindow::runOutputShown() const
{
    // isVisibleTo(this) looks at the panel's own visibility relative to the window, so it gives
    // the same answer before the window is ever shown.
    return runOutput_->isVisibleTo(this);
}

DesignFiles& MainWindow::files()
{
    return fileActions_->files();
}

bool MainWindow::openFile(const QString& path)
{
    return fileActions_->openFile(path);
}

bool MainWindow::openOrStartFile(const QString& path)
{
    return fileActions_->openOrStartFile(path);
}

void MainWindow::keepRecoveryCopies(const QString& folder)
{
    // The old RecoveryCopies goes before the new one is made, so two never run at once.
    recovery_.reset();
    recovery_ = std::make_unique<RecoveryCopies>(
        folder,
        [this] {
            // No copy is taken while an opening is under way, and none is taken when nothing is
            // unsaved.
            if (fileActions_->dialogs().opening())
                return RecoveryCopies::Wanted::NotYet;
            return files().hasUnsavedChanges() ? RecoveryCopies::Wanted::Copy : RecoveryCopies::Wanted::Nothing;
        },
        [this] { return recoverySnapshot(document_, files().file()); });
    recovery_->designChanged();
}

void MainWindow::offerRecoveredDesigns()
{
    if (recovery_)
        recoveryOffer_->offer(recovery_->claimStaleCopies());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (fileActions_->mayClose())
        event->accept();
    else
        event->ignore();
}

// --- layout --------------------------------------------------------------------------

void MainWindow::setSizeLimits(Size minimumOuter, Size maximumOuter)
{
    // Qt's limits are for the client area, so the frame allowance comes off each outer size.
    const Size minimum = clientFromOuter(minimumOuter);
    const Size maximum = clientFromOuter(maximumOuter);
    setMinimumSize(minimum.width, minimum.height);
    setMaximumSize(maximum.width, maximum.height);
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
    // Reads the widgets as they stand, so a rule starts from any earlier drag or resize already
    // applied.
    WorkbenchGeometry g;
    g.windowButton = toRect(windowButton->geometry());
    g.topSplitter = toRect(topSplitter->geometry());
    g.pageControl = toRect(pageControl->geometry());
    g.codeView = toRect(codeView->geometry());
    designPage->readGeometry(g);
    g.statusSectionWidth = statusLabel->width();
    return g;
}

void MainWindow::applyGeometry(const WorkbenchGeometry& g)
{
    windowButton->setGeometry(toQRect(g.windowButton));
    topSplitter->setGeometry(toQRect(g.topSplitter));
    pageControl->setGeometry(toQRect(g.pageControl));
    codeView->setGeometry(toQRect(g.codeView));
    designPage->applyGeometry(g);
    // A fixed width keeps the status bar from stretching or shrinking the label away from the
    // width the rules gave it.
    statusLabel->setFixedWidth(g.statusSectionWidth);
}

void MainWindow::layoutMainWindow()
{
    // The floor is applied to the window itself: a client of 700 x 400 is outer 716 x 439, floored
    // to 800 x 485, which resizes the client to 784 x 446.
    const Size outer = flooredOuterSize(outerSize());
    if (outer != outerSize())
        setOuterSize(outer);
    const Size client = clientFromOuter(outer);

    // Updates are off while the widgets move, so the window repaints once at the end.
    setUpdatesEnabled(false);
    // The 运行输出 panel, when open, sits over the status bar: the pages are
    // laid out as in a window shorter by its height.
    const int panel = runOutputShown() ? runOutputHeight(client.height) : 0;
    WorkbenchGeometry g = geometryNow();
    // For a 1073 x 591 client with the panel open, panel is 197, so the rules see a client of 1073
    // x 394 and an outer of 1089 x 433.
    arrangeWorkbench(g, {outer.width, outer.height - panel}, {client.width, client.height - panel});
    applyGeometry(g);
    if (panel > 0) {
        // The panel's bottom edge, at the client height minus 20, meets the top of the status bar.
        runOutput_->setGeometry(0, client.height - 20 - panel, client.width, panel);
        runOutput_->raise();
    }
    stripEnd_.place(client.width);
    // The status bar docks at the bottom by itself, as status bars do.
    statusBar->setGeometry(0, client.height - 20, client.width, 20);
    // The offer of a recovered design keeps to the right end, past where
    // the status label ends (arrangeWorkbench sizes it from the width).
    // The 运行输出 button holds the status bar's right end; an offer of a
    // recovered design stands over it until answered, as the status label's
    // text leaves it no other room.
    runOutputButton_->move(client.width - runOutputButtonWidth - 2, 0);
    recoveryBar->move(client.width - RecoveryBar::barWidth - 2, 0);
    statusBar->raise();
    setUpdatesEnabled(true);
    update();
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    layoutMainWindow();
}

void MainWindow::splitterDragged(bool leftSplitter, int before, int after)
{
    setUpdatesEnabled(false);
    WorkbenchGeometry g = geometryNow();
    // height() is the client height, as in layoutMainWindow. Only the left drag takes a height,
    // which decides the event column's width by the 785 threshold.
    const int panel = runOutputShown() ? runOutputHeight(height()) : 0;
    if (leftSplitter)
        onLeftSplitterDragged(g, before, after, outerSize().height - panel);
    else
        onRightSplitterDragged(g, before, after, outerSize().width);
    applyGeometry(g);
    setUpdatesEnabled(true);
    update();
}
