#pragma once

#include <QSettings>

// The user's preferences kept across starts (the grid, the last folder, the
// recent designs), in one file. Named here rather than through the
// application's organisation name: that would also move the user's data
// folder, where the recovery copies are.
inline QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillform"),
                     QStringLiteral("Quillform"));
}
