/*
 * Exports the design as two modules side by side: a generated one rewritten each time, and a user
 * module written only when nothing stands at its path. Export is reached from a strip button, from
 * Ctrl+E, or from Shift+F5, which then runs the result. All three go through exportProgram. It
 * commits the typed value, stops on a name problem, and picks the target, either the one
 * remembered in DesignFiles or one from a save dialog. It then writes the generated module and
 * writes the user module, or reads and compares an existing one. It stores the target, sets the
 * status and may show a non-modal report. exporting_ keeps a second export from starting while
 * one's dialogs run their event loops.
 */
#include "shell/export_actions.h"

#include "codegen/generate_program.h"
#include "codegen/user_module.h"
#include "document/names.h"
#include "host/design_host.h"
#include "shell/atomic_save.h"
#include "shell/file_dialogs.h"
#include "shell/page_button.h"
#include "shell/page_switch.h"
#include "shell/run_notices.h"
#include "shell/strip_end.h"
#include "surface/design_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Narrower than the file buttons beside it: the strip's right end still
// clears 关于 at the smallest window with it.
constexpr int exportButtonWidth = 48;

const char* const exportText = "导出…";
const char* const runExportedText = "运行导出的程序";
const char* const exportTitle = "导出";
const char* const programFilter = "Python 程序 (*.py)";
const char* const copyText = "复制";
const char* const closeText = "关闭";

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void named(QAbstractButton* button)
{
    button->setAccessibleName(button->text());
}

// The user's module as text; a reason instead when it cannot be read.
struct ReadModule {
    std::string text;
    QString problem;
};

// Returns either text or a problem, never both; a folder gets its own reason before any attempt to
// open it.
ReadModule readModule(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir())
        return {{}, QStringLiteral("这是一个文件夹")};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    const QByteArray bytes = file.readAll();
    // The bytes go into the string as they are, with no decoding; compareUserModule receives them
    // unchanged.
    return {bytes.toStdString(), {}};
}

}  // namespace

// For "/a/登录.py" and for "/a/登录" alike this gives /a/登录.py, /a/登录_ui.py and 登录_ui. The check is
// case-sensitive, so "/a/x.PY" gives /a/x.PY.py.
ExportFiles exportFilesFor(const QString& chosen)
{
    const QFileInfo info(chosen);
    QString base = info.fileName();
    if (base.endsWith(QStringLiteral(".py")))
        base.chop(3);
    const QDir folder = info.absoluteDir();
    const QString importName = base + QStringLiteral("_ui");
    return {folder.filePath(base + QStringLiteral(".py")), folder.filePath(importName + QStringLiteral(".py")),
            importName};
}

ExportActions::ExportActions(QWidget& window, const DesignDocument& document, DesignFiles& files,
                             StatusRole& status, StripEnd& strip, std::function<void()> commitTypedValue)
    : window_(window),
      document_(document),
      files_(files),
      status_(status),
      commitTypedValue_(std::move(commitTypedValue)),
      folder_(QDir::homePath())
{
    const QString text = QString::fromUtf8(exportText);
    auto* button = new PageButton(text, &window);
    button->setObjectName(QStringLiteral("导出按钮"));
    button->setAccessibleName(text);
    button->setToolTip(text + QStringLiteral(" (Ctrl+E)"));
    button->setColours(otherButtonColours());
    button->setFocusPolicy(Qt::NoFocus);
    // Only the height follows the size hint; the width stays fixed at exportButtonWidth.
    button->resize(exportButtonWidth, button->sizeHint().height());
    strip.add(button);
    connect(button, &QAbstractButton::clicked, this, [this] { exportProgram(); });

    // Window shortcuts: taken before a focused design control could read
    // the key as one that deletes it.
    auto* exportAction = new QAction(text, &window);
    exportAction->setObjectName(QStringLiteral("导出动作"));
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportAction->setShortcutContext(Qt::WindowShortcut);
    window.addAction(exportAction);
    connect(exportAction, &QAction::triggered, this, [this] { exportProgram(); });

    auto* runAction = new QAction(QString::fromUtf8(runExportedText), &window);
    runAction->setObjectName(QStringLiteral("运行导出的程序动作"));
    runAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    runAction->setShortcutContext(Qt::WindowShortcut);
    window.addAction(runAction);
    connect(runAction, &QAction::triggered, this, &ExportActions::runExported);
}

ExportActions::~ExportActions() = default;

std::optional<QString> ExportActions::chooseTarget()
{
    // Once a target is remembered, no dialog appears and the path is returned unchanged.
    if (const std::optional<std::string> target = files_.exportTarget())
        return pathText(*target);
    // The dialog starts in the design file's folder; a design without a file uses the folder of
    // the last export, or the home folder at first.
    const QString folder = files_.file() ? QFileInfo(pathText(*files_.file())).absolutePath() : folder_;
    QFileDialog dialog(&window_, QString::fromUtf8(exportTitle), folder, QString::fromUtf8(programFilter));
    dialog.setObjectName(QStringLiteral("导出对话框"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An existing user module is kept, never replaced: nothing to confirm.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("py"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString chosen = dialog.selectedFiles().constFirst();
    // The dialog's default suffix applies only to a name without one, so "a.txt" reaches here and
    // becomes "a.txt.py".
    if (!chosen.endsWith(QStringLiteral(".py")))
        chosen += QStringLiteral(".py");
    // Only an accepted choice moves the remembered folder.
    folder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

std::optional<QString> ExportActions::exportProgram()
{
    // One at a time: the dialog of the last one runs this one's shortcut.
    if (exporting_)
        return std::nullopt;
    exporting_ = true;
    // The guard's destructor clears exporting_ on every return below, including the early ones.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{exporting_};

    commitTypedValue_();
    // A program with a name Python cannot use would not run: nothing is
    // written, as F5 runs nothing.
    if (const std::optional<NameProblem> problem = firstNameProblem(document_)) {
        const RunNotice notice = nameProblemNotice(*problem);
        status_.setStatusText(notice.status);
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(exportTitle), fromUtf8(notice.message),
                        QMessageBox::Ok, &window_);
        box.setTextFormat(Qt::PlainText);
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            named(ok);
        box.exec();
        return std::nullopt;
    }

    const std::optional<QString> chosen = chooseTarget();
    if (!chosen)
        return std::nullopt;
    const ExportFiles target = exportFilesFor(*chosen);

    // The generated module first: a user module that imports a module not
    // yet there would not run.
    if (const std::string problem = saveAtomically(target.generatedModule, generateProgram(document_));
        !problem.empty()) {
        tellFailure(target.generatedModule, fromUtf8(problem));
        return std::nullopt;
    }
    const QFileInfo user(target.userModule);
    // Written once: whatever stands under its name afterwards is the user's.
    const bool writesUserModule = !user.exists() && !user.isSymLink();
    std::optional<UserModuleReport> report;
    if (writesUserModule) {
        const std::string module = generateUserModule(document_, target.importName.toStdString());
        if (const std::string problem = saveAtomically(target.userModule, module); !problem.empty()) {
            tellFailure(target.userModule, fromUtf8(problem));
            return std::nullopt;
        }
    } else {
        const ReadModule read = readModule(target.userModule);
        // An unreadable module gives a report carrying only its problem, and no comparison is
        // made.
        if (!read.problem.isEmpty()) {
            report = UserModuleReport{};
            report->problem = "无法读取: " + read.problem.toStdString();
        } else {
            // The comparison yields the handlers the module lacks and the ones it keeps that are
            // no longer called.
            report = compareUserModule(document_, read.text);
        }
    }

    // The target is remembered only after both modules are in place, so a later export or Shift+F5
    // skips the dialog.
    files_.setExportTarget(pathBytes(target.userModule));
    const QString status = writesUserModule ? QStringLiteral(" 已导出 %1 和 %2")
                                                   .arg(fileName(target.generatedModule), fileName(target.userModule))
                                             : QStringLiteral(" 已导出 %1,%2 保持原样")
                                                   .arg(fileName(target.generatedModule), fileName(target.userModule));
    status_.setStatusText(status.toStdString());
    // A freshly written user module has no report; a compared one is shown only when it lacks
    // methods, keeps uncalled ones, or could not be checked.
    if (report && (!report->missing.empty() || !report->noLongerCalled.empty() || !report->problem.empty()))
        showReport(target.userModule, *report);
    // This path is what runExported hands to runFile.
    return target.userModule;
}

void ExportActions::runExported()
{
    // An export already in progress makes Shift+F5 do nothing rather than queue a run.
    if (exporting_)
        return;
    const std::optional<QString> userModule = exportProgram();
    // When runFile was never set, this only exports.
    if (userModule && runFile)
        runFile(*userModule);
}

void ExportActions::tellFailure(const QString& path, const QString& reason)
{
    // The path is shown with the platform's separators, and the message says earlier files stay as
    // they were.
    const QString message = QStringLiteral("无法写入“%1”:\n%2\n\n已有的文件保持原样。")
                                .arg(QDir::toNativeSeparators(path), reason);
    status_.setStatusText((QStringLiteral(" 导出失败: ") + fileName(path)).toStdString());
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(exportTitle), message, QMessageBox::Ok, &window_);
    box.setObjectName(QStringLiteral("导出失败"));
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        named(ok);
    box.exec();
}

// Not waited for: the export is done, and Shift+F5 runs the program while
// the user reads what their module lacks.
void ExportActions::showReport(const QString& userModule, const UserModuleReport& report)
{
    // The summary lists problems, then missing handler names, then names no longer called, with a
    // blank line before the last group when it follows others.
    const QString module = fileName(userModule);
    QStringList lines;
    if (!report.problem.empty())
        lines << QStringLiteral("无法检查 %1 中的处理方法:%2").arg(module, fromUtf8(report.problem));
    QString methods;
    if (!report.missing.empty()) {
        lines << QStringLiteral("%1 还没有这些处理方法,程序运行时用生成的方法:").arg(module);
        for (const HandlerMethod& method : report.missing) {
            lines << QStringLiteral("    ") + fromUtf8(method.name);
            // A blank line between methods, in the program's own line breaks.
            const QString text = fromUtf8(method.text);
            if (!methods.isEmpty())
                methods += text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
            methods += text;
        }
    }
    if (!report.noLongerCalled.empty()) {
        if (!lines.isEmpty())
            lines << QString();
        lines << QStringLiteral("%1 中这些方法不再被调用:").arg(module);
        for (const std::string& name : report.noLongerCalled)
            lines << QStringLiteral("    ") + fromUtf8(name);
    }

    // One message at a time: the last export's is out of date.
    delete report_.data();
    auto* dialog = new QDialog(&window_);
    report_ = dialog;
    dialog->setObjectName(QStringLiteral("导出报告"));
    dialog->setWindowTitle(QString::fromUtf8(exportTitle));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);
    auto* summary = new QLabel(lines.join(QLatin1Char('\n')), dialog);
    summary->setObjectName(QStringLiteral("导出报告文字"));
    summary->setTextFormat(Qt::PlainText);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary);
    auto* buttons = new QDialogButtonBox(dialog);
    if (!methods.isEmpty()) {
        auto* shown = new QPlainTextEdit(methods, dialog);
        shown->setObjectName(QStringLiteral("缺少的方法"));
        shown->setAccessibleName(QStringLiteral("缺少的方法"));
        shown->setReadOnly(true);
        shown->setLineWrapMode(QPlainTextEdit::NoWrap);
        shown->setMinimumSize(560, 240);
        layout->addWidget(shown);
        QPushButton* copy = buttons->addButton(QString::fromUtf8(copyText), QDialogButtonBox::ActionRole);
        named(copy);
        // methods is captured by value, so the copy button copies the same text the box shows even
        // after this function returns.
        connect(copy, &QPushButton::clicked, dialog, [methods] { QApplication::clipboard()->setText(methods); });
    }
    QPushButton* close = buttons->addButton(QString::fromUtf8(closeText), QDialogButtonBox::RejectRole);
    named(close);
    // reject closes the dialog, and WA_DeleteOnClose then deletes it, which also nulls report_.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Not modal: the user copies from it while the tool goes on.
    dialog->show();
}
