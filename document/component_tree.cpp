/*
 * Answers how components nest in containers: where a nested component lies on the window, and
 * which of a set enclose others or are enclosed. Every walk up a chain goes through containerOf,
 * one step per container, and is capped at createdCount steps so that a ring of parents still
 * ends.
 */
#include "document/component_tree.h"

#include "document/component_kind.h"

#include <algorithm>
#include <unordered_set>

namespace {

// How far up a chain of containers is followed: a ring would never end.
std::int32_t deepestChain(const DesignDocument& document) { return document.createdCount(); }

}  // namespace

const ComponentRecord* containerOf(const DesignDocument& document, const ComponentRecord& record)
{
    // A record listed as its own parent has no container, and neither has one whose parent is
    // missing, deleted or of a kind that holds nothing.
    if (record.parent == record.number)
        return nullptr;
    const ComponentRecord* parent = document.component(record.parent);
    if (!parent || parent->deleted || !isContainerKind(parent->kind))
        return nullptr;
    return parent;
}

Point originOf(const DesignDocument& document, std::int32_t container)
{
    // Adds the offsets of the container and of each one around it: a frame at (10, 20) in a group
    // box at (5, 5) gives (15, 25). Anything but a live container gives (0, 0).
    Point origin;
    const ComponentRecord* at = document.component(container);
    if (!at || at->deleted || !isContainerKind(at->kind))
        return origin;
    for (std::int32_t depth = 0; at && depth <= deepestChain(document); ++depth) {
        origin.x += at->bounds.left;
        origin.y += at->bounds.top;
        at = containerOf(document, *at);
    }
    return origin;
}

Rect absoluteBounds(const DesignDocument& document, const ComponentRecord& record)
{
    // Bounds are kept relative to the container, so a button at (4, 6) in that frame lies at (19,
    // 31), its size unchanged.
    const ComponentRecord* parent = containerOf(document, record);
    const Point origin = parent ? originOf(document, parent->number) : Point{};
    return {record.bounds.left + origin.x, record.bounds.top + origin.y, record.bounds.width, record.bounds.height};
}

bool liesInside(const DesignDocument& document, std::int32_t number, std::int32_t ancestor)
{
    // The walk starts at the component itself, so a component counts as lying inside itself; a
    // missing number lies inside nothing.
    const ComponentRecord* at = document.component(number);
    for (std::int32_t depth = 0; at && depth <= deepestChain(document); ++depth) {
        if (at->number == ancestor)
            return true;
        at = containerOf(document, *at);
    }
    return false;
}

std::vector<std::int32_t> outermost(const DesignDocument& document, std::span<const std::int32_t> numbers)
{
    const std::unordered_set<std::int32_t> chosen(numbers.begin(), numbers.end());
    std::vector<std::int32_t> outer;
    for (const std::int32_t number : numbers) {
        const ComponentRecord* record = document.component(number);
        if (!record)
            continue;
        bool inside = false;
        const ComponentRecord* at = containerOf(document, *record);
        for (std::int32_t depth = 0; at && !inside && depth <= deepestChain(document); ++depth) {
            inside = chosen.count(at->number) != 0;
            at = containerOf(document, *at);
        }
        if (!inside)
            outer.push_back(number);
    }
    return outer;
}

std::vector<std::int32_t> withContents(const DesignDocument& document, std::span<const std::int32_t> numbers)
{
    std::vector<std::int32_t> all;
    std::unordered_set<std::int32_t> taken;
    bool anyContainer = false;
    for (const std::int32_t number : numbers) {
        const ComponentRecord* record = document.component(number);
        if (record && taken.insert(number).second) {
            all.push_back(number);
            anyContainer = anyContainer || isContainerKind(record->kind);
        }
    }
    // Without a container among the given ones nothing else can be nested in them.
    if (!anyContainer)
        return all;
    const std::unordered_set<std::int32_t> roots = taken;
    for (const ComponentRecord& record : document.components()) {
        if (record.deleted || taken.count(record.number))
            continue;
        const ComponentRecord* at = containerOf(document, record);
        for (std::int32_t depth = 0; at && depth <= deepestChain(document); ++depth) {
            if (roots.count(at->number)) {
                all.push_back(record.number);
                break;
            }
            at = containerOf(document, *at);
        }
    }
    return all;
}

std::vector<std::int32_t> parentsFirst(const DesignDocument& document)
{
    std::vector<std::int32_t> order;
    // Indexed by component number, so numbers must run from 1 to createdCount.
    std::vector<char> placed(static_cast<std::size_t>(document.createdCount()) + 1, 0);
    // A component waits until its container is placed: walk up to the first
    // placed ancestor and place the chain from there down.
    std::vector<std::int32_t> chain;
    for (const ComponentRecord& record : document.components()) {
        if (record.deleted || placed[static_cast<std::size_t>(record.number)])
            continue;
        chain.clear();
        const ComponentRecord* at = &record;
        for (std::int32_t depth = 0; at && !placed[static_cast<std::size_t>(at->number)] &&
                                     depth <= deepestChain(document);
             ++depth) {
            chain.push_back(at->number);
            at = containerOf(document, *at);
        }
        // A button listed before its frame, which sits in a group box, gives the chain button,
        // frame, group box; walked backwards it places the group box, then the frame, then the
        // button.
        for (auto number = chain.rbegin(); number != chain.rend(); ++number) {
            if (!placed[static_cast<std::size_t>(*number)]) {
                placed[static_cast<std::size_t>(*number)] = 1;
                order.push_back(*number);
            }
        }
    }
    return order;
}

std::int32_t containerAt(const DesignDocument& document, Point client, std::span<const std::int32_t> excluded)
{
    const auto holds = [](Rect r, Point p) {
        // The ends are summed in 64 bits so that a large left plus width cannot overflow.
        return p.x >= r.left && p.y >= r.top && std::int64_t{p.x} < std::int64_t{r.left} + r.width &&
               std::int64_t{p.y} < std::int64_t{r.top} + r.height;
    };
    std::int32_t found = 0;
    int foundDepth = -1;
    for (const ComponentRecord& record : document.components()) {
        if (record.deleted || !isContainerKind(record.kind))
            continue;
        // A container clips what it holds: the point must lie in every
        // container around this one too.
        int depth = 0;
        bool inside = true;
        const ComponentRecord* at = &record;
        for (; at && inside && depth <= deepestChain(document); at = containerOf(document, *at), ++depth) {
            // An excluded container, or one lying in an excluded container, never counts.
            inside = holds(absoluteBounds(document, *at), client) &&
                     std::find(excluded.begin(), excluded.end(), at->number) == excluded.end();
        }
        // Depth is the length of the container chain, so the most deeply nested container holding
        // the point wins, and on equal depth the later one in the document; 0 means none.
        if (inside && depth >= foundDepth) {
            found = record.number;
            foundDepth = depth;
        }
    }
    return found;
}
