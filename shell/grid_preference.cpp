/*
 * Loads the grid's shown, snap and spacing values from the grid/ keys of userSettings() over a
 * default GridSettings, replacing only the values that read clearly. It saves them back under the
 * same keys.
 */
#include "shell/grid_preference.h"
#include "shell/user_settings.h"

#include <QSettings>

namespace {

const QString shownKey = QStringLiteral("grid/shown");
const QString snapKey = QStringLiteral("grid/snap");
const QString spacingKey = QStringLiteral("grid/spacing");

bool readFlag(const QSettings& settings, const QString& key, bool otherwise)
{
    const QVariant value = settings.value(key);
    // A hand-edited file may hold anything; only a clear yes or no counts.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return otherwise;
}

}  // namespace

GridSettings loadGridPreference()
{
    const QSettings settings = userSettings();
    GridSettings grid;
    grid.shown = readFlag(settings, shownKey, grid.shown);
    grid.snap = readFlag(settings, snapKey, grid.snap);
    bool isNumber = false;
    const int spacing = settings.value(spacingKey).toString().trimmed().toInt(&isNumber);
    // A value that is not an integer leaves the default spacing; an integer still passes through
    // clampedGridSpacing first.
    if (isNumber)
        grid.spacing = clampedGridSpacing(spacing);
    return grid;
}

void saveGridPreference(const GridSettings& grid)
{
    QSettings settings = userSettings();
    settings.setValue(shownKey, grid.shown);
    settings.setValue(snapKey, grid.snap);
    settings.setValue(spacingKey, clampedGridSpacing(grid.spacing));
}
