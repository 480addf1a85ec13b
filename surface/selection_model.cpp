/*
 * Selection changes end in select, and restore replaces the whole view; both compare with the
 * current view and call changed only on a difference. toggle, add and makeCurrent edit a copy of
 * the selection and hand it to select. setBorderedLabel compares in the same way before notifying.
 */
#include "surface/selection_model.h"

#include <algorithm>
#include <utility>

void SelectionModel::select(Selection selection)
{
    if (selection == view_.selection)
        return;
    view_.selection = std::move(selection);
    changed();
}

void SelectionModel::toggle(std::int32_t number)
{
    Selection next = view_.selection;
    if (next.contains(number)) {
        std::erase(next.numbers, number);
        if (next.current == number)
            next.current = next.empty() ? 0 : next.numbers.back();
    } else {
        next.numbers.push_back(number);
        next.current = number;
    }
    select(std::move(next));
}

void SelectionModel::add(std::int32_t number)
{
    Selection next = view_.selection;
    if (!next.contains(number))
        next.numbers.push_back(number);
    // Current moves to the number even when it was selected already.
    next.current = number;
    select(std::move(next));
}

void SelectionModel::makeCurrent(std::int32_t number)
{
    if (!view_.selection.contains(number))
        return;
    Selection next = view_.selection;
    next.current = number;
    select(std::move(next));
}

void SelectionModel::setBorderedLabel(std::int32_t number)
{
    if (view_.borderedLabel == number)
        return;
    view_.borderedLabel = number;
    changed();
}

void SelectionModel::restore(ViewState view)
{
    if (view == view_)
        return;
    view_ = std::move(view);
    changed();
}

void SelectionModel::changed()
{
    // An unset onChanged is allowed, and changes then notify no one.
    if (onChanged)
        onChanged();
}
