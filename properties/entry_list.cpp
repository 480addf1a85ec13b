/*
 * Keeps the selector's items in step with the document, item i showing entry numbers_[i]; rebuild
 * fills both from the document and the observer calls then adjust them one entry at a time. Until
 * rebuild has run, numbers_ is empty and every observer call leaves the selector alone.
 */
#include "properties/entry_list.h"

#include <algorithm>

void EntryList::rebuild(const DesignDocument& document)
{
    // Removes from the last item down, so each index still names an item when it is removed.
    for (int index = size() - 1; index >= 0; --index)
        selector_.removeItem(index);
    // The window is always entry 0 and item 0; components follow in ascending number.
    numbers_ = {0};
    selector_.insertItem(0, entryText(document.window().name, std::nullopt));
    for (const ComponentRecord& record : document.components())
        if (!record.deleted)
            insert(record);
}

int EntryList::indexOf(std::int32_t entry) const
{
    // The binary search depends on numbers_ ascending.
    const auto found = std::lower_bound(numbers_.begin(), numbers_.end(), entry);
    return found != numbers_.end() && *found == entry ? static_cast<int>(found - numbers_.begin()) : -1;
}

std::int32_t EntryList::entryAt(int index) const
{
    return index >= 0 && index < size() ? numbers_[static_cast<std::size_t>(index)] : -1;
}

void EntryList::insert(const ComponentRecord& record)
{
    // lower_bound keeps numbers_ ascending, so a component brought back returns to its place: with
    // numbers {0, 2, 5}, inserting 3 gives index 2, and the selector item goes in at 2 too.
    const auto place = std::lower_bound(numbers_.begin(), numbers_.end(), record.number);
    const int index = static_cast<int>(place - numbers_.begin());
    numbers_.insert(place, record.number);
    selector_.insertItem(index, entryText(record.name, record.kind));
}

void EntryList::remove(std::int32_t number)
{
    const int index = indexOf(number);
    // Index 0 is the window and -1 an unlisted entry; neither is removed.
    if (index <= 0)
        return;
    numbers_.erase(numbers_.begin() + index);
    selector_.removeItem(index);
}

void EntryList::componentAdded(const ComponentRecord& record)
{
    if (!record.deleted && !numbers_.empty())
        insert(record);
}

void EntryList::componentChanged(const ComponentRecord& before, const ComponentRecord& after)
{
    if (numbers_.empty())
        return;
    if (after.deleted != before.deleted) {
        if (after.deleted)
            remove(after.number);
        else
            insert(after);
    } else if (!after.deleted && after.name != before.name) {
        selector_.setItemText(indexOf(after.number), entryText(after.name, after.kind));
    }
}

void EntryList::windowChanged(const WindowRecord& before, const WindowRecord& after)
{
    if (!numbers_.empty() && after.name != before.name)
        selector_.setItemText(0, entryText(after.name, std::nullopt));
}

void EntryList::designCleared()
{
    // Every item but the window's goes; the window's item is renamed to the initial window's name.
    for (int index = size() - 1; index > 0; --index)
        selector_.removeItem(index);
    if (numbers_.empty())
        return;
    numbers_.erase(numbers_.begin() + 1, numbers_.end());
    selector_.setItemText(0, entryText(initialWindow().name, std::nullopt));
}
