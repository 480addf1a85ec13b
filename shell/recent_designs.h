#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

class QAbstractButton;
class QMenu;
class QToolButton;

// 最近的设计: the drop-down of the 打开… button, the designs last opened or
// saved, newest first, kept across starts in the user's settings. An entry
// shows the file's name, its folder as the tooltip; one whose file is gone
// when chosen leaves the list, and the user is told.
class RecentDesigns final : public QObject {
public:
    // `open` opens a chosen design; `tell` says a chosen one is gone.
    RecentDesigns(QAbstractButton& openButton, std::function<void(const QString&)> open,
                  std::function<void(const QString&)> tell);
    ~RecentDesigns() override;

    // Puts the design first in the list, and keeps the list.
    void remember(const QString& path);
    QStringList paths() const;

    QToolButton& dropDown() { return *dropDown_; }
    // The menu as it shows now, rebuilt from the kept list.
    QMenu& menu();

private:
    void rebuild();
    void choose(const QString& path);

    QToolButton* dropDown_;
    QMenu* menu_;
    std::function<void(const QString&)> open_;
    std::function<void(const QString&)> tell_;
};

// The drop-down's name, and the title of the message about a gone design.
inline constexpr std::string_view recentDesignsTitle = "最近的设计";

// Why a chosen design left the list.
QString missingRecentDesignMessage(const QString& path);
