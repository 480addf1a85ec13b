#pragma once

// What must hold of a design after every user action, whatever the action:
// the registry's lists agree with each other, the selector lists exactly the
// components that were not deleted, and a design control shows exactly when
// its component is listed.

#include "document/design_document.h"
#include "host/design_host.h"

#include <set>
#include <sstream>
#include <string>

// An empty text when the design is consistent, else what is wrong.
inline std::string designInvariantFault(const DesignDocument& document, const DesignHost& host)
{
    std::ostringstream fault;
    const std::int32_t created = document.createdCount;
    if (static_cast<std::int64_t>(document.componentRecords.size()) != created)
        fault << "componentRecords.size() " << document.componentRecords.size() << " != createdCount " << created
              << "; ";
    for (std::size_t k = 0; k < document.componentRecords.size(); ++k)
        if (document.componentRecords[k].number != static_cast<std::int32_t>(k) + 1)
            fault << "record " << k << " has number " << document.componentRecords[k].number << "; ";

    std::multiset<std::string> tags;
    for (const auto& list : document.kindTags)
        tags.insert(list.begin(), list.end());
    if (static_cast<std::int64_t>(tags.size()) != created)
        fault << "kindTags hold " << tags.size() << " tags for " << created << " components; ";
    for (std::int32_t number = 1; number <= created; ++number)
        if (tags.count(std::to_string(number)) != 1)
            fault << "tag " << number << " is in " << tags.count(std::to_string(number)) << " lists; ";

    if (static_cast<std::int64_t>(document.selectorTexts.size()) != std::int64_t{created} + 1)
        fault << "selectorTexts.size() " << document.selectorTexts.size() << " != createdCount + 1; ";

    const int items = host.itemCount();
    if (items != created + 1 - document.deletedCount)
        fault << "selector has " << items << " items for " << created << " created and " << document.deletedCount
              << " deleted; ";
    if (items < 1 || host.itemValue(0) != 0 || host.itemKind(0).has_value())
        fault << "selector item 0 is not the window; ";

    std::set<int> listed;
    for (int index = 1; index < items; ++index)
        listed.insert(host.itemValue(index));
    for (std::int32_t number = 1; number <= created; ++number) {
        const ControlRef control = host.findByTag(std::to_string(number));
        if (!control) {
            fault << "component " << number << " has no control; ";
            continue;
        }
        const bool deleted = !listed.contains(number);
        if (host.isVisible(control) == deleted)
            fault << "component " << number << (deleted ? " is deleted but shows" : " is listed but hidden") << "; ";
    }

    if (document.windowRecord.events[0] != 0)
        fault << "the window's left-click flag is " << document.windowRecord.events[0] << "; ";
    return fault.str();
}
