#pragma once

#include <QString>
#include <QStringList>

// What the file actions keep in the user's settings across starts, beside
// the grid's preference ($XDG_CONFIG_HOME/Quillform/Quillform.conf): the
// folder the file dialogs were last used in, and the designs last opened
// or saved. A value missing or unreadable there is none.

// The folder last used; empty when none is kept or it is gone.
QString loadLastFolder();
void saveLastFolder(const QString& folder);

// The designs last opened or saved, newest first, at most recentDesignCount.
inline constexpr qsizetype recentDesignCount = 10;
QStringList loadRecentDesigns();
void saveRecentDesigns(const QStringList& paths);

// The list with the path put first, once, cut to recentDesignCount.
QStringList withRecentDesign(QStringList paths, const QString& path);
