#include "shell/file_dialogs.h"

#include "files/design_file_format.h"
#include "shell/atomic_save.h"
#include "shell/file_settings.h"
#include "surface/file_texts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QCloseEvent>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A progress dialog that stays until the design is made: Escape or closing
// it would hide it halfway and let the main window take input meanwhile.
class OpeningProgress final : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A modal progress dialog repaints by running the event loop on each new
// value; a few times a second is enough to show it moving.
constexpr qint64 progressStepMs = 50;

}  // namespace

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string pathBytes(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

FileDialogs::FileDialogs(QWidget* parent) : parent_(parent), folder_(loadLastFolder())
{
    if (folder_.isEmpty())
        folder_ = QDir::homePath();
}

void FileDialogs::useFolderOf(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folder == folder_)
        return;
    folder_ = folder;
    saveLastFolder(folder_);
}

FileDialogs::~FileDialogs()
{
    delete progress_.data();
}

UnsavedAnswer FileDialogs::askToSaveChanges(std::string_view question)
{
    QMessageBox box(QMessageBox::Warning, fromUtf8(unsavedTitle), fromUtf8(question), QMessageBox::NoButton, parent_);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    for (QPushButton* button : {save, discard, cancel})
        button->setAccessibleName(button->text());
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

std::optional<std::string> FileDialogs::chooseFileToOpen(const std::optional<std::string>& current)
{
    return chooseFile(false, current);
}

std::optional<std::string> FileDialogs::chooseFileToSave(const std::optional<std::string>& current)
{
    return chooseFile(true, current);
}

std::optional<std::string> FileDialogs::chooseFile(bool saving, const std::optional<std::string>& current)
{
    const QString title = fromUtf8(saving ? saveTitle : openTitle);
    // The folder last used (the current design's, when it was the last one
    // opened or saved); when that folder has gone since, the current
    // design's.
    QString folder = folder_;
    if (current && !QFileInfo(folder_).isDir())
        folder = QFileInfo(pathText(*current)).absolutePath();
    QFileDialog dialog(parent_, title, folder, fromUtf8(designFileFilter));
    dialog.setObjectName(saving ? QStringLiteral("保存设计对话框") : QStringLiteral("打开设计对话框"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A typed name without an extension gets ".quillform".
        dialog.setDefaultSuffix(fromUtf8(designFileExtension.substr(1)));
        // The current file is not preselected: Qt applies a preselection
        // once the folder is read, and a file selected in the list wins
        // over a name typed before that, so a quick user would overwrite
        // the current file instead of saving a copy.
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // Also when the file then fails to open or save: the user went there.
    useFolderOf(chosen);
    return pathBytes(chosen);
}

std::string FileDialogs::writeFile(const std::string& path, std::string_view text)
{
    return saveAtomically(pathText(path), text);
}

void FileDialogs::tell(std::string_view title, std::string_view message)
{
    QMessageBox box(QMessageBox::Warning, fromUtf8(title), fromUtf8(message), QMessageBox::Ok, parent_);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setAccessibleName(ok->text());
    box.exec();
}

void FileDialogs::showOpenProgress(std::int32_t copied, std::int32_t total)
{
    if (copied == 0 && !opening_) {
        opening_ = true;
        progress_ = new OpeningProgress(QStringLiteral("正在打开设计…"), QString(), 0, total, parent_);
        progress_->setWindowTitle(fromUtf8(openTitle));
        // No cancelling half way: the design would be half made.
        progress_->setCancelButton(nullptr);
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setValue(0);
        sinceProgress_.start();
        return;
    }
    if (copied >= total) {
        delete progress_.data();
        opening_ = false;
        return;
    }
    if (progress_ && sinceProgress_.elapsed() >= progressStepMs) {
        progress_->setValue(copied);
        sinceProgress_.restart();
    }
}
