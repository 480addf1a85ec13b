/*
 * Builds the design window's context menu from the editCommandRows table and keeps one action per
 * command, indexed by the command's value, so that open() can refresh each entry from the
 * DesignSurface just before it shows. Rows placed None get no entry. A separator marks each change
 * of place, and AlignMenu rows gather into one submenu made at the first such row. A triggered
 * entry goes through pick(), which commits the sheet's typed value and runs the command on the
 * surface. The grid-spacing entry instead opens an integer dialog that does not wait and writes an
 * accepted value back through setGrid.
 */
#include "shell/edit_menu.h"

#include "surface/design_surface.h"

#include <QAbstractButton>
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QWidget>

namespace {

QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

EditMenu::EditMenu(QWidget& window, DesignSurface& surface, std::function<void()> commitTypedValue)
    : window_(window), surface_(surface), commitTypedValue_(std::move(commitTypedValue))
{
    menu_ = new QMenu(&window);
    menu_->setObjectName(QStringLiteral("设计窗口菜单"));
    // Starting at Top means leading Top rows get no separator, while a first row of any other
    // place gets one.
    MenuPlace lastPlace = MenuPlace::Top;
    for (const EditCommandRow& row : editCommandRows) {
        if (row.place == MenuPlace::None)
            continue;
        // Align rows add no separator here, but they set lastPlace, so the row after them does:
        // for rows Top, Top, AlignMenu, Size, one separator comes before the submenu (added at its
        // creation) and one before Size.
        if (row.place != lastPlace && row.place != MenuPlace::AlignMenu)
            menu_->addSeparator();
        lastPlace = row.place;
        QMenu* into = menu_;
        if (row.place == MenuPlace::AlignMenu) {
            if (!alignMenu_) {
                menu_->addSeparator();
                alignMenu_ = menu_->addMenu(qtText(alignMenuText));
            }
            into = alignMenu_;
        }
        QAction* entry = into->addAction(qtText(row.text));
        if (!row.shortcut.empty()) {
            // Shown beside the entry; the keys themselves are the window's
            // (EditActions), and this one fires nowhere but in the open menu.
            entry->setShortcut(QKeySequence(qtText(row.shortcut), QKeySequence::PortableText));
            entry->setShortcutContext(Qt::WidgetShortcut);
            entry->setShortcutVisibleInContextMenu(true);
        }
        entry->setCheckable(row.checkable);
        const EditCommand command = row.command;
        // The command is captured by value, so each lambda keeps its own row's command after the
        // loop moves on.
        connect(entry, &QAction::triggered, this, [this, command] { pick(command); });
        // Indexed by the command's numeric value in an array sized to the row count, so every
        // command's value must be below editCommandRows.size().
        entries_[static_cast<std::size_t>(row.command)] = entry;
    }
}

void EditMenu::open(QPoint screen)
{
    for (const EditCommandRow& row : editCommandRows) {
        QAction* entry = entries_[static_cast<std::size_t>(row.command)];
        // Rows placed None left their slot null, because entries_ is zero-initialised.
        if (!entry)
            continue;
        entry->setEnabled(surface_.canRun(row.command));
        if (row.checkable)
            entry->setChecked(surface_.isChecked(row.command));
    }
    // 对齐 is greyed when none of its entries can act.
    bool canAlign = false;
    // The submenu is enabled when at least one of its entries is.
    for (const QAction* inside : alignMenu_->actions())
        canAlign = canAlign || inside->isEnabled();
    alignMenu_->menuAction()->setEnabled(canAlign);
    menu_->popup(screen);
}

void EditMenu::pick(EditCommand command)
{
    if (command == EditCommand::GridSpacing) {
        askGridSpacing();
        return;
    }
    // Committed first so that the command sees the value still being typed.
    commitTypedValue_();
    surface_.run(command, true);
}

void EditMenu::askGridSpacing()
{
    // The dialog is on the heap and deletes itself when closed, because show() below returns at
    // once and this method ends before the answer.
    auto* dialog = new QInputDialog(&window_);
    dialog->setObjectName(QStringLiteral("网格间距"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("网格间距"));
    dialog->setInputMode(QInputDialog::IntInput);
    dialog->setLabelText(QStringLiteral("网格间距（%1 到 %2 像素）：").arg(smallestGridSpacing).arg(largestGridSpacing));
    dialog->setIntRange(smallestGridSpacing, largestGridSpacing);
    dialog->setIntStep(1);
    dialog->setIntValue(surface_.grid().spacing);
    // intValueSelected comes only on acceptance; the current grid is read again and only its
    // spacing is changed, so its other settings stay.
    connect(dialog, &QInputDialog::intValueSelected, this, [this](int spacing) {
        GridSettings grid = surface_.grid();
        grid.spacing = spacing;
        surface_.setGrid(grid);
    });
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    // The dialog makes its buttons and spin box as it is shown; checks find
    // them by their visible texts.
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    if (auto* box = dialog->findChild<QSpinBox*>())
        box->setAccessibleName(dialog->labelText());
}
