/*
 * Looks up the main window's controls by their object names and keeps typed pointers to them in
 * one struct, so tests can reach each control directly. The fixture first points user-scope native
 * settings at an empty temporary folder. It then builds a MainWindow on its own DesignDocument,
 * collects the parts, shows the window and waits until it is exposed. The settings path must be
 * set before the window is constructed.
 */
#pragma once

// The main window's controls as a user finds them: by their Chinese names.

#include "document/design_document.h"
#include "shell/code_view.h"
#include "shell/design_window.h"
#include "shell/main_window.h"
#include "surface/design_surface.h"
#include "shell/page_button.h"
#include "shell/shape_box.h"
#include "shell/splitter_bar.h"
#include "shell/toolbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

template <typename T>
T* namedPart(QWidget& window, const char* name)
{
    // findChild searches all descendants and returns null when no child of type T has this name,
    // so a renamed control leaves a null field.
    return window.findChild<T*>(QString::fromUtf8(name));
}

struct MainWindowParts {
    explicit MainWindowParts(MainWindow& w)
        : windowButton(namedPart<PageButton>(w, "窗口按钮")),
          codeButton(namedPart<PageButton>(w, "代码按钮")),
          aboutButton(namedPart<PageButton>(w, "关于按钮")),
          topSplitter(namedPart<SplitterBar>(w, "分隔条_顶")),
          pageControl(namedPart<QStackedWidget>(w, "选择夹")),
          codeView(namedPart<CodeView>(w, "代码编辑框")),
          statusBar(namedPart<QStatusBar>(w, "状态条1")),
          statusSection(statusBar->findChild<QLabel*>()),
          selector(namedPart<QComboBox>(w, "组件框")),
          sheet(namedPart<QTableWidget>(w, "高级表格")),
          eventList(namedPart<QTreeWidget>(w, "超级列表框1")),
          leftSplitter(namedPart<SplitterBar>(w, "分隔条_左")),
          shapeBox(namedPart<ShapeBox>(w, "外形框")),
          horizontalScroll(namedPart<QScrollBar>(w, "横向滚动条")),
          verticalScroll(namedPart<QScrollBar>(w, "纵向滚动条")),
          filler(namedPart<QLabel>(w, "标签_填充")),
          rightSplitter(namedPart<SplitterBar>(w, "分隔条_右")),
          toolbox(namedPart<Toolbox>(w, "卷帘式菜单")),
          aboutBox(namedPart<QPlainTextEdit>(w, "编辑框_说明")),
          designWindow(namedPart<DesignWindow>(w, "设计窗口"))
    {
    }

    PageButton* windowButton;
    PageButton* codeButton;
    PageButton* aboutButton;
    SplitterBar* topSplitter;
    QStackedWidget* pageControl;
    CodeView* codeView;
    QStatusBar* statusBar;
    QLabel* statusSection;
    QComboBox* selector;
    QTableWidget* sheet;
    QTreeWidget* eventList;
    SplitterBar* leftSplitter;
    ShapeBox* shapeBox;
    QScrollBar* horizontalScroll;
    QScrollBar* verticalScroll;
    QLabel* filler;
    SplitterBar* rightSplitter;
    Toolbox* toolbox;
    QPlainTextEdit* aboutBox;
    DesignWindow* designWindow;
};

// Each test keeps the user's settings (the grid's preference) in a folder
// of its own, empty at its start.
inline void useScratchSettings(const QTemporaryDir& folder)
{
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

// A fixture with the tool's main window created on a fresh design and shown.
class ShownMainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        useScratchSettings(settingsFolder);
        // ASSERT_TRUE inside the helper only returns from the helper, so this check stops SetUp
        // before a window is built without scratch settings.
        if (HasFatalFailure())
            return;
        window = std::make_unique<MainWindow>(document);
        parts = std::make_unique<MainWindowParts>(*window);
        window->show();
        // qWaitForWindowExposed gives false on timeout; failing here keeps tests from reading the
        // geometry of a window that is not yet shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Members are destroyed in reverse order, so the window goes before the document and the
    // settings folder.
    QTemporaryDir settingsFolder;
    DesignDocument document;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowParts> parts;
};
