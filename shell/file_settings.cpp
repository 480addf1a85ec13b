/*
 * Keeps two values in userSettings(): the folder the dialogs last used, which is dropped on load
 * once it is no longer a directory, and the recent designs, which are filtered on load and kept
 * newest first by withRecentDesign.
 */
#include "shell/file_settings.h"
#include "shell/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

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
    // Removing every copy first keeps the path only once: [a, b, c] with b gives [b, a, c].
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > recentDesignCount)
        paths.removeLast();
    return paths;
}
