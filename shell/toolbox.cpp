#include "shell/toolbox.h"

#include "document/component_kind.h"
#include "shell/toolbox_icons.h"

#include <QListWidget>

#include <array>
#include <string_view>

namespace {

// Tool 0 is the pointer; tool i creates the kind whose tool index is i.
QString toolName(int tool)
{
    const std::string_view name = tool == 0 ? std::string_view("指针") : kindWord(*kindFromToolIndex(tool));
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

Toolbox::Toolbox(QWidget* parent) : QToolBox(parent), tools_(new QListWidget)
{
    // The page header is drawn on the toolbox's own background, and the
    // shape box lies beneath the toolbox; without a fill it shows through.
    setAutoFillBackground(true);
    tools_->setIconSize({16, 16});
    // The items' trailing blanks are padding, not something to scroll to.
    tools_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tools_->setTextElideMode(Qt::ElideNone);
    for (int tool = 0; tool <= componentKindCount; ++tool) {
        const QString bare = toolName(tool);
        auto* item = new QListWidgetItem(QLatin1Char(' ') + bare + QString(24, QLatin1Char(' ')), tools_);
        item->setToolTip(bare);
        item->setData(Qt::AccessibleTextRole, bare);
    }
    addItem(tools_, QStringLiteral("窗口组件"));
}

void Toolbox::setToolIcons()
{
    const std::array<QIcon, toolCount> icons = toolIcons();
    for (int row = 0; row < tools_->count(); ++row)
        tools_->item(row)->setIcon(icons[static_cast<std::size_t>(row)]);
}
