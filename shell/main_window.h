#pragma once

#include "host/host_types.h"
#include "shell/main_layout.h"
#include "shell/strip_end.h"

#include <QWidget>

#include <memory>
#include <string_view>

class CodePage;
class CodeView;
class DesignDocument;
class DesignFiles;
class DesignPage;
class DesignSurface;
class EditActions;
class EditMenu;
class ExportActions;
class FileActions;
class PageButton;
class ProgramRuns;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QStatusBar;
class QtDesignHost;
class RecoveryBar;
class RecoveryCopies;
class RecoveryOffer;
class RunActions;
class RunOutputPanel;
class QToolButton;
class SplitterBar;

// The tool's main window: the page strip with the page buttons at its left
// end and the file, edit and run buttons at its right, the design, code and
// about pages, the status bar; each control carries its Chinese name as its
// object name. It lays them out, and creates and connects the parts that do
// the work: the design page's logic on the Qt host, the code page, the file,
// edit and run actions, the recovery copies and their offer.
class MainWindow final : public QWidget {
public:
    enum class Page { Design, Code, About };

    // Builds the window and starts it, in this order: its height, the design
    // window, the toolbox's icons, the splitters, the pointer tool, the size
    // limits, the design on show (the selector with the window entry
    // current, the sheet), the code view, the input, the default hint.
    explicit MainWindow(DesignDocument& document);
    ~MainWindow() override;

    // The logic behind the design page, for the tests that drive it.
    QtDesignHost& host() { return *host_; }
    DesignSurface& surface() { return *surface_; }

    // Shows a page; the code page shows the program of the design as it
    // stands, and follows it while shown.
    void switchPage(Page page);
    Page page() const { return page_; }

    // Undoes or redoes one step of the design (撤销, 重做).
    void undo();
    void redo();
    // The design's edit commands: their keys, and the design window's menu.
    EditActions& editActions() { return *editActions_; }
    EditMenu& editMenu() { return *editMenu_; }

    // Runs the program the code page would show, in python3 (F5, 运行).
    void runProgram();
    ProgramRuns& runs();
    // The 运行输出 panel under the pages, opened and closed by its button at
    // the right end of the status bar.
    RunOutputPanel& runOutput() { return *runOutput_; }
    void showRunOutput(bool shown);
    bool runOutputShown() const;

    // The program exported as two files (导出…, Ctrl+E), and run (Shift+F5).
    ExportActions& exportActions() { return *exportActions_; }

    // The design as a file: 新建, 打开…, 保存, 另存为….
    DesignFiles& files();
    // Opens the design in a file, as the command line or a drop asks: a bad
    // file is told and changes nothing; unsaved changes are asked about.
    bool openFile(const QString& path);
    FileActions& fileActions() { return *fileActions_; }
    // The command line's file: one that does not exist yet, in a folder that
    // does, starts an empty design that 保存 writes there.
    bool openOrStartFile(const QString& path);
    // Keeps a recovery copy of the design in the folder from now on, until
    // the window is destroyed.
    void keepRecoveryCopies(const QString& folder);
    RecoveryCopies* recoveryCopies() { return recovery_.get(); }
    // Offers the copies left by tools that ended without removing them,
    // newest first, one at a time, at the right end of the status bar.
    void offerRecoveredDesigns();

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
    Size screenSize() const;
    void setSizeLimits(Size minimumOuter, Size maximumOuter);
    void showStatus(std::string_view text);
    void splitterDragged(bool leftSplitter, int before, int after);

    DesignDocument& document_;
    Page page_ = Page::Design;

    PageButton* windowButton;     // 窗口按钮
    PageButton* codeButton;       // 代码按钮
    PageButton* aboutButton;      // 关于按钮
    SplitterBar* topSplitter;     // 分隔条_顶
    QStackedWidget* pageControl;  // 选择夹
    DesignPage* designPage;       // 窗口
    QPlainTextEdit* aboutBox;     // 编辑框_说明
    CodeView* codeView;           // 代码编辑框
    QStatusBar* statusBar;        // 状态条1
    QLabel* statusLabel;
    RecoveryBar* recoveryBar;
    RunOutputPanel* runOutput_;        // 运行输出
    QToolButton* runOutputButton_;     // 运行输出按钮
    StripEnd stripEnd_;           // buttons kept at the page strip's right end

    std::unique_ptr<QtDesignHost> host_;
    std::unique_ptr<DesignSurface> surface_;
    std::unique_ptr<CodePage> codePage_;
    std::unique_ptr<FileActions> fileActions_;
    std::unique_ptr<ExportActions> exportActions_;
    std::unique_ptr<EditActions> editActions_;
    std::unique_ptr<EditMenu> editMenu_;
    std::unique_ptr<RunActions> runActions_;
    std::unique_ptr<RecoveryCopies> recovery_;
    std::unique_ptr<RecoveryOffer> recoveryOffer_;
};
