#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class DesignDocument;
class DesignFiles;
class QDialog;
class QWidget;
class StatusRole;
class StripEnd;
struct UserModuleReport;

// The program exported as two files beside each other: 登录_ui.py, the
// program the code page shows, rewritten on every export, and 登录.py, the
// user's module subclassing it, written only when there is none. 导出…
// (Ctrl+E) from anywhere or the flat button at the page strip's right end;
// 运行导出的程序 (Shift+F5) exports, then runs the user's module. The first
// export of a design asks for the program's file; a design with a file
// remembers it from then on. A failed write leaves the earlier files whole.
class ExportActions final : public QObject {
public:
    ExportActions(QWidget& window, const DesignDocument& document, DesignFiles& files, StatusRole& status,
                  StripEnd& strip, std::function<void()> commitTypedValue);
    ~ExportActions() override;

    // Exports; the user's module (登录.py) when it went through, none when
    // the user cancelled or a write failed.
    std::optional<QString> exportProgram();
    // Exports, then runs the user's module through runFile.
    void runExported();

    // Runs a program's file in its folder, as F5 runs the program.
    std::function<void(const QString& file)> runFile;

private:
    std::optional<QString> chooseTarget();
    // The message after an export whose user module lacks or keeps handlers.
    void showReport(const QString& userModule, const UserModuleReport& report);
    void tellFailure(const QString& path, const QString& reason);

    QWidget& window_;
    const DesignDocument& document_;
    DesignFiles& files_;
    StatusRole& status_;
    std::function<void()> commitTypedValue_;
    QPointer<QDialog> report_;
    // Where the last dialog was left, for a design without a file.
    QString folder_;
    bool exporting_ = false;
};

// The files of an export chosen as the program's file (登录.py, or 登录 with
// ".py" added): the generated module beside it and its module name.
struct ExportFiles {
    QString userModule;       // .../登录.py
    QString generatedModule;  // .../登录_ui.py
    QString importName;       // 登录_ui
};
ExportFiles exportFilesFor(const QString& chosen);
