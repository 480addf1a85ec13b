#include "shell/page_switch.h"

#include "codegen/generate_program.h"
#include "host/qt_design_host.h"
#include "shell/code_view.h"
#include "shell/main_window.h"
#include "shell/toolbox.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>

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

void setStatusHint(QLabel* section, std::string_view hint)
{
    section->setText(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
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

void MainWindow::switchPage(int page)
{
    switch (page) {
    case 1:
        pageControl->setCurrentIndex(0);
        toolbox->setEnabled(true);
        selector->setEnabled(true);
        sheet->setEnabled(true);
        parkCodeView(codeView);
        colourButtons(windowButton, codeButton, aboutButton);
        setStatusHint(statusSection, defaultHint);
        break;
    case 2:
        codeView->move(0, 22);
        codeView->show();
        codeView->raise();
        statusBar->raise();
        colourButtons(codeButton, aboutButton, windowButton);
        codeView->putProgram(generateProgram(document_, *host_));
        setStatusHint(statusSection, codeHint);
        break;
    case 3:
        parkCodeView(codeView);
        pageControl->setCurrentIndex(2);
        colourButtons(aboutButton, windowButton, codeButton);
        setStatusHint(statusSection, defaultHint);
        break;
    default:
        break;
    }
}
