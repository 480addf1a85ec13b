#include "shell/file_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The grid preference's file, named the same way and for the same reason:
// not through the application's organisation name, which would also move
// the user's data folder.
QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillform"),
                     QStringLiteral("Quillform"));
}

const QString lastFolderKey = QStringLiteral("files/lastFolder");
const QString recentKey = QStringLiteral("files/recent");

}  // namespace

QString loadLastFolder()
{
    const QString folder = userSettings().value(lastFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void saveLastFolder(const QString& folder)
{
    QSettings settings = userSettings();
    settings.setValue(lastFolderKey, folder);
}

QStringList loadRecentDesigns()
{
    // A hand-edited file may hold anything: only absolute paths count.
    QStringList paths;
    for (const QString& path : userSettings().value(recentKey).toStringList())
        if (QDir::isAbsolutePath(path) && !paths.contains(path) && paths.size() < recentDesignCount)
            paths.append(path);
    return paths;
}

void saveRecentDesigns(const QStringList& paths)
{
    QSettings settings = userSettings();
    settings.setValue(recentKey, paths);
}

QStringList withRecentDesign(QStringList paths, const QString& path)
{
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > recentDesignCount)
        paths.removeLast();
    return paths;
}
