// Running the designed program from the main window: F5 wherever the focus
// is, or the 运行 button at the right end of the page strip.

#include "shell/main_window.h"

#include "codegen/generate_program.h"
#include "document/names.h"
#include "host/qt_design_host.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/program_runs.h"
#include "shell/run_texts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void MainWindow::buildRunControls()
{
    runs_ = std::make_unique<ProgramRuns>([this](const RunNotice& notice) { showRunNotice(notice); });

    const QString run = QStringLiteral("运行");
    runButton = new PageButton(run, this);
    runButton->setObjectName(QStringLiteral("运行按钮"));
    runButton->setAccessibleName(run);
    runButton->setToolTip(QStringLiteral("运行 (F5)"));
    runButton->setColours(otherButtonColours());
    runButton->resize(runButton->sizeHint());
    stripEnd_.add(runButton);
    stripEnd_.place(width());
    QObject::connect(runButton, &QAbstractButton::clicked, this, [this] { runProgram(); });

    // A shortcut Qt matches takes the key before any widget sees it, so F5
    // on a focused design control runs the program and deletes nothing.
    auto* action = new QAction(run, this);
    action->setShortcut(QKeySequence(Qt::Key_F5));
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    QObject::connect(action, &QAction::triggered, this, [this] { runProgram(); });
}

void MainWindow::runProgram()
{
    commitTypedValue();

    if (const std::optional<NameProblem> problem = firstNameProblem(document_)) {
        showRunNotice(nameProblemNotice(*problem));
        return;
    }
    runs_->run(generateProgram(document_));
}

void MainWindow::showRunNotice(const RunNotice& notice)
{
    showStatus(notice.status);
    if (notice.message.empty())
        return;
    // Not exec(): the tool and the other runs go on while the box is open.
    auto* box = new QMessageBox(QMessageBox::Warning, fromUtf8(runBoxTitle), fromUtf8(notice.message),
                                QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
