/*
 * Builds the 最近的设计 drop-down inside the 打开… button and keeps its menu in step with the list stored
 * in the settings. The menu is rebuilt from that list when it is built, before each showing, and
 * when it is asked for. Choosing an entry opens the file, or drops it from the stored list and
 * tells the user when the file no longer exists. remember and paths work on the stored list
 * directly, not through the menu.
 */
#include "shell/recent_designs.h"

#include "shell/file_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {

const QString recentTitle = QString::fromUtf8(recentDesignsTitle.data(), static_cast<qsizetype>(recentDesignsTitle.size()));
constexpr int dropDownWidth = 14;

// A file name shown as it is: '&' would otherwise mark a shortcut key.
QString menuText(const QString& text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

QString missingRecentDesignMessage(const QString& path)
{
    return QStringLiteral("设计文件“") + QDir::toNativeSeparators(path) + QStringLiteral("”已不存在，已从最近的设计中移除。");
}

RecentDesigns::RecentDesigns(QAbstractButton& openButton, std::function<void(const QString&)> open,
                             std::function<void(const QString&)> tell)
    : open_(std::move(open)), tell_(std::move(tell))
{
    // Inside the 打开… button, at its right end: the strip has no width to
    // spare at the smallest window.
    dropDown_ = new QToolButton(&openButton);
    dropDown_->setObjectName(recentTitle + QStringLiteral("按钮"));
    dropDown_->setArrowType(Qt::DownArrow);
    dropDown_->setAccessibleName(recentTitle);
    dropDown_->setToolTip(recentTitle);
    dropDown_->setAutoRaise(true);
    dropDown_->setFocusPolicy(Qt::NoFocus);
    dropDown_->setPopupMode(QToolButton::InstantPopup);
    // One pixel in from the button's top, right and bottom edges; for example an 80 by 24 button
    // puts the arrow at x 65, y 1, 14 wide and 22 high.
    dropDown_->setGeometry(openButton.width() - dropDownWidth - 1, 1, dropDownWidth, openButton.height() - 2);

    menu_ = new QMenu(recentTitle, dropDown_);
    menu_->setObjectName(recentTitle);
    menu_->setAccessibleName(recentTitle);
    menu_->setToolTipsVisible(true);
    dropDown_->setMenu(menu_);
    // Another running tool may have changed the list meanwhile.
    connect(menu_, &QMenu::aboutToShow, this, &RecentDesigns::rebuild);
    rebuild();
}

RecentDesigns::~RecentDesigns() = default;

void RecentDesigns::remember(const QString& path)
{
    saveRecentDesigns(withRecentDesign(loadRecentDesigns(), path));
}

QStringList RecentDesigns::paths() const
{
    return loadRecentDesigns();
}

QMenu& RecentDesigns::menu()
{
    rebuild();
    return *menu_;
}

void RecentDesigns::rebuild()
{
    // The actions the menu made itself are deleted here along with their connections, so no entry
    // from an earlier build can still call choose.
    menu_->clear();
    const QStringList paths = loadRecentDesigns();
    if (paths.isEmpty()) {
        QAction* none = menu_->addAction(QStringLiteral("（没有最近的设计）"));
        none->setEnabled(false);
        return;
    }
    for (const QString& path : paths) {
        const QFileInfo file(path);
        QAction* entry = menu_->addAction(menuText(file.fileName()));
        entry->setToolTip(QDir::toNativeSeparators(file.absolutePath()));
        entry->setData(path);
        // Queued: the menu closes before a question or a dialog opens.
        connect(entry, &QAction::triggered, this, [this, path] { choose(path); }, Qt::QueuedConnection);
    }
}

void RecentDesigns::choose(const QString& path)
{
    if (QFileInfo::exists(path)) {
        open_(path);
        return;
    }
    // Reloaded rather than taken from the menu, since the stored list may have changed since the
    // menu was built; removeAll drops every copy of the path.
    QStringList paths = loadRecentDesigns();
    paths.removeAll(path);
    saveRecentDesigns(paths);
    tell_(missingRecentDesignMessage(path));
}
