#pragma once

#include "host/design_host.h"
#include "shell/main_layout.h"
#include "shell/recovery_copies.h"
#include "shell/strip_end.h"

#include <QWidget>

#include <functional>
#include <memory>

class DesignDocument;
class DesignFiles;
class FileDialogs;
class RecoveryBar;
class CodeView;
class DesignWindow;
class DesignSurface;
class PageButton;
class ProgramRuns;
struct RunNotice;
class QtDesignHost;
class QAction;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QTreeWidget;
class ShapeBox;
class SplitterBar;
class Toolbox;

// The tool's main window with every control on it at its place; each control
// carries its Chinese name as its object name. The constructor runs the
// start-up sequence, which brings the design window and the rest to life.
class MainWindow final : public QWidget, public WorkbenchRole {
public:
    enum class Page { Design, Code, About };

    explicit MainWindow(DesignDocument& document);
    ~MainWindow() override;

    // The logic behind the design page, for the tests that drive it.
    QtDesignHost& host() { return *host_; }
    DesignSurface& surface() { return *surface_; }

    // Shows a page; the code page shows the program generated afresh.
    void switchPage(Page page);
    Page page() const { return page_; }

    // Undoes or redoes one step of the design; the code page follows.
    void undo();
    void redo();

    // Runs the program the code page would show, in python3 (F5, 运行).
    void runProgram();
    ProgramRuns& runs() { return *runs_; }

    // The design as a file: 新建, 打开…, 保存, 另存为….
    DesignFiles& files() { return *files_; }
    // Opens the design in a file, as the command line or a drop asks: a bad
    // file is told and changes nothing; unsaved changes are asked about.
    bool openFile(const QString& path);
    // Keeps a recovery copy of the design in the folder from now on, until
    // the window is destroyed.
    void keepRecoveryCopies(const QString& folder);
    RecoveryCopies* recoveryCopies() { return recovery_.get(); }
    // Offers the copies left by tools that ended without removing them,
    // newest first, one at a time, at the right end of the status bar: 恢复
    // or 丢弃. Nothing waits for the answer; 恢复 asks about unsaved changes
    // first, as opening a file does.
    void offerRecoveredDesigns();
    void restoreOfferedDesign();
    void discardOfferedDesign();

    // WorkbenchRole
    Size mainWindowOuterSize() const override { return outerSize(); }
    void setMainWindowOuterSize(Size outer) override { setOuterSize(outer); }
    void loadDesignWindow() override;
    void setToolIcons() override;
    void setTopSplitterWidth(int width) override;
    int selectorHeight() const override;
    int sheetHeight() const override;
    void setSideSplitterHeights(int height) override;
    void setSizeLimits(Size minimum, Size maximum) override;
    Size screenSize() const override;
    void setUpCodeView() override;
    void startInput() override;

    Size outerSize() const;
    void setOuterSize(Size outer);

    // The rectangles the layout rules work on, as the widgets hold them now,
    // and writing them back.
    WorkbenchGeometry geometryNow() const;
    void applyGeometry(const WorkbenchGeometry& geometry);

    // The size-change handler: the floor, then the layout rules.
    void layoutMainWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Asks about unsaved changes; 取消, or a save that fails or is
    // cancelled, keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    DesignDocument& document_;
    Page page_ = Page::Design;

    PageButton* windowButton;   // 窗口按钮
    PageButton* codeButton;     // 代码按钮
    PageButton* aboutButton;    // 关于按钮
    PageButton* undoButton;     // 撤销按钮
    PageButton* redoButton;     // 重做按钮
    SplitterBar* topSplitter;   // 分隔条_顶
    QStackedWidget* pageControl;  // 选择夹
    CodeView* codeView;         // 代码编辑框
    QStatusBar* statusBar;      // 状态条1
    QLabel* statusLabel;

    // The design page.
    QComboBox* selector;        // 组件框
    QTableWidget* sheet;        // 高级表格
    QTreeWidget* eventList;     // 超级列表框1
    SplitterBar* leftSplitter;  // 分隔条_左
    ShapeBox* shapeBox;         // 外形框
    QScrollBar* horizontalScroll;  // 横向滚动条
    QScrollBar* verticalScroll;    // 纵向滚动条
    QLabel* filler;             // 标签_填充
    SplitterBar* rightSplitter; // 分隔条_右
    Toolbox* toolbox;           // 卷帘式菜单

    // The about page.
    QPlainTextEdit* aboutBox;   // 编辑框_说明

    QAction* undoAction;
    QAction* redoAction;

    // Set by the start-up sequence once the design window is embedded.
    DesignWindow* designWindow = nullptr;
    std::unique_ptr<QtDesignHost> host_;
    std::unique_ptr<DesignSurface> surface_;

    void buildDesignPage(QWidget* page);
    void buildEditActions();
    void wireDesignPage();
    void showStatus(std::string_view text);
    void splitterDragged(SplitterBar* splitter, int before, int after);

    // Running the program.
    PageButton* runButton;      // 运行按钮
    StripEnd stripEnd_;         // buttons kept at the page strip's right end
    std::unique_ptr<ProgramRuns> runs_;
    void buildRunControls();
    void showRunNotice(const RunNotice& notice);

    // The design as a file.
    std::unique_ptr<FileDialogs> fileDialogs_;
    std::unique_ptr<DesignFiles> files_;
    std::unique_ptr<RecoveryCopies> recovery_;
    RecoveryBar* recoveryBar_ = nullptr;
    std::vector<RecoveryCopies::Stale> offered_;
    std::unique_ptr<DesignDocument> offeredDesign_;
    std::optional<std::string> offeredFile_;
    void offerNextRecoveredDesign();
    bool inFileAction_ = false;
    void buildFileControls();
    // The title and its unsaved mark follow the file and the history.
    void showFileState();
    void runFileAction(const std::function<void()>& action);
    // A value being typed into the sheet is committed before the design is
    // saved, run or set aside.
    void commitTypedValue();
};
