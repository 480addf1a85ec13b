#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <cstdint>
#include <vector>

// The component selector as a projection of the document: the window first,
// then every component that was not deleted, in creation order, each item
// reading "name (kind word)". A component deleted and brought back returns to
// its place.
class EntryList final : public DesignObserver {
public:
    explicit EntryList(SelectorRole& selector) : selector_(selector) {}

    // Lists the document as it stands, replacing whatever was listed.
    void rebuild(const DesignDocument& document);

    int size() const { return static_cast<int>(numbers_.size()); }
    // The item of an entry (0 for the window); -1 when it is not listed.
    int indexOf(std::int32_t entry) const;
    // The entry of an item; -1 when there is no such item.
    std::int32_t entryAt(int index) const;

    void componentAdded(const ComponentRecord& record) override;
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override;
    void windowChanged(const WindowRecord& before, const WindowRecord& after) override;
    void designCleared() override;

private:
    void insert(const ComponentRecord& record);
    void remove(std::int32_t number);

    SelectorRole& selector_;
    // The entry of each item; numbers ascend, the window's 0 first.
    std::vector<std::int32_t> numbers_;
};
