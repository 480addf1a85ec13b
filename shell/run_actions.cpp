/*
 * Adds the 运行 button to the strip end and a window-wide F5 action, and both call run(). run()
 * commits any value still being typed, checks the design's names, and hands the generated program
 * to ProgramRuns. Every notice, whether from the name check or from ProgramRuns' callback, goes
 * through showNotice. showNotice sets the status label and, when the notice carries a message,
 * opens a box that does not block.
 */
#include "shell/run_actions.h"

#include "codegen/generate_program.h"
#include "document/names.h"
#include "host/design_host.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/program_runs.h"
#include "shell/run_texts.h"
#include "shell/strip_end.h"

#include <QAction>
#include <QMessageBox>

namespace {

QString fromUtf8(std::string_view text)
{
    // The length is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

RunActions::RunActions(QWidget& window, const DesignDocument& document, StatusRole& status, StripEnd& strip,
                       std::function<void()> commitTypedValue)
    : window_(window),
      document_(document),
      status_(status),
      commitTypedValue_(std::move(commitTypedValue)),
      runs_(std::make_unique<ProgramRuns>([this](const RunNotice& notice) { showNotice(notice); }))
{
    const QString run = QStringLiteral("运行");
    auto* button = new PageButton(run, &window);
    button->setObjectName(QStringLiteral("运行按钮"));
    button->setAccessibleName(run);
    button->setToolTip(QStringLiteral("运行 (F5)"));
    button->setColours(otherButtonColours());
    button->resize(button->sizeHint());
    strip.add(button);
    connect(button, &QAbstractButton::clicked, this, &RunActions::run);

    // A shortcut Qt matches takes the key before any widget sees it, so F5
    // on a focused design control runs the program and deletes nothing.
    auto* action = new QAction(run, &window);
    action->setShortcut(QKeySequence(Qt::Key_F5));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    connect(action, &QAction::triggered, this, &RunActions::run);
}

RunActions::~RunActions() = default;

void RunActions::run()
{
    // The commit happens before the name check and before generation, so a value typed but not yet
    // entered is part of the program that runs.
    commitTypedValue_();

    // A name problem stops the run before any program is generated.
    if (const std::optional<NameProblem> problem = firstNameProblem(document_)) {
        showNotice(nameProblemNotice(*problem));
        return;
    }
    runs_->run(generateProgram(document_));
}

void RunActions::showNotice(const RunNotice& notice)
{
    status_.setStatusText(notice.status);
    if (notice.message.empty())
        return;
    // Not exec(): the tool and the other runs go on while the box is open.
    auto* box = new QMessageBox(QMessageBox::Warning, fromUtf8(runBoxTitle), fromUtf8(notice.message),
                                QMessageBox::Ok, &window_);
    box->setTextFormat(Qt::PlainText);
    // The box frees itself when closed. With the window as its parent, it also goes when the
    // window does.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
