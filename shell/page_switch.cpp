/*
 * Switches the main window between its design, code and about pages. It records the page and tells
 * the edit actions whether the design is shown. It then brings up the page's content, highlights
 * that page's button against the other two, and sets the status hint.
 */
#include "shell/page_switch.h"

#include "properties/status_texts.h"
#include "shell/code_page.h"
#include "shell/code_view.h"
#include "shell/edit_actions.h"
#include "shell/main_window.h"

#include <QStackedWidget>
#include <QStatusBar>

namespace {

// Where the code view waits while another page is shown.
constexpr int codeViewParkedLeft = 1921;

void colourButtons(PageButton* shown, PageButton* other1, PageButton* other2)
{
    shown->setColours(shownButtonColours());
    other1->setColours(otherButtonColours());
    other2->setColours(otherButtonColours());
}

void parkCodeView(CodeView* view)
{
    view->hide();
    view->move(codeViewParkedLeft, view->y());
}

}  // namespace

PageButton::Colours shownButtonColours()
{
    const PageButton::ColourPair highlight{QColor(255, 255, 255), QColor(0, 122, 204)};
    return {highlight, highlight, highlight};
}

PageButton::Colours otherButtonColours()
{
    const QColor grey(128, 128, 128);
    return {PageButton::ColourPair{grey, QColor(240, 240, 240)}, PageButton::ColourPair{grey, QColor(231, 231, 231)},
            PageButton::ColourPair{grey, QColor(240, 240, 240)}};
}

void MainWindow::switchPage(Page page)
{
    page_ = page;
    editActions_->setDesignShown(page == Page::Design);
    switch (page) {
    case Page::Design:
        pageControl->setCurrentIndex(0);
        codePage_->hide();
        parkCodeView(codeView);
        colourButtons(windowButton, codeButton, aboutButton);
        showStatus(defaultHint);
        break;
    case Page::Code:
        // The code page leaves the stacked widget's index as it was: the code view comes back from
        // where it was parked and is raised over whatever the stack shows. The status bar is then
        // raised above the view so it stays visible.
        codeView->move(0, 22);
        codeView->show();
        codeView->raise();
        statusBar->raise();
        colourButtons(codeButton, aboutButton, windowButton);
        codePage_->show();
        showStatus(codeHint);
        break;
    case Page::About:
        codePage_->hide();
        parkCodeView(codeView);
        pageControl->setCurrentIndex(2);
        colourButtons(aboutButton, windowButton, codeButton);
        showStatus(defaultHint);
        break;
    }
}
