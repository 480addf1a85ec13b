#pragma once

#include <QToolBox>

class QListWidget;

// The roll-up menu on the right of the design page: one group of tools, the
// pointer first and then one per kind. The current row is the current tool.
class Toolbox final : public QToolBox {
public:
    explicit Toolbox(QWidget* parent);

    // Puts the tool icons in front of the items.
    void setToolIcons();

    QListWidget* tools() const { return tools_; }

private:
    QListWidget* tools_;
};
