#pragma once

#include "surface/file_prompts.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// The file actions' questions and messages as the main window's dialogs:
// Qt's own file dialog (not the desktop's, so it looks and answers the same
// everywhere, and tests can type into it) in the folder last used, kept
// across starts, message boxes in Chinese with
// buttons whose accessible names are their texts, and a progress dialog
// for designs that take more than half a second to show.
class FileDialogs final : public FilePrompts {
public:
    explicit FileDialogs(QWidget* parent);
    ~FileDialogs() override;
    FileDialogs(const FileDialogs&) = delete;
    FileDialogs& operator=(const FileDialogs&) = delete;

    UnsavedAnswer askToSaveChanges(std::string_view question) override;
    std::optional<std::string> chooseFileToOpen(const std::optional<std::string>& current) override;
    std::optional<std::string> chooseFileToSave(const std::optional<std::string>& current) override;
    std::string writeFile(const std::string& path, std::string_view text) override;
    void tell(std::string_view title, std::string_view message) override;
    void showOpenProgress(std::int32_t copied, std::int32_t total) override;

    // Between the first and the last showOpenProgress of an opening.
    bool opening() const { return opening_; }

    // The next dialog starts in the folder of a design just opened or
    // saved, this start's or the next's.
    void useFolderOf(const QString& path);
    const QString& folder() const { return folder_; }

private:
    std::optional<std::string> chooseFile(bool saving, const std::optional<std::string>& current);

    QWidget* parent_;
    // Where the last design was opened or saved, for the next dialog.
    QString folder_;
    QPointer<QProgressDialog> progress_;
    QElapsedTimer sinceProgress_;
    bool opening_ = false;
};

// Paths as the system holds them (bytes) and as Qt shows them.
QString pathText(const std::string& path);
std::string pathBytes(const QString& path);
