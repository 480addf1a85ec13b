/*
 * Turns components into design file text and back into records, and adds pasted records to the
 * design. componentsOf and componentsOfText give records numbered by position, with parents given
 * as those positions. pasteRecords renumbers the records after the design's created count and puts
 * the outer ones into the target container at pasteOffset's offset. It gives each copy a name not
 * in namesInUse and leaves at most one radio button checked. All the additions happen inside one
 * BulkChange.
 */
#include "surface/paste.h"

#include "document/component_kind.h"
#include "document/component_tree.h"
#include "document/vocabulary.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

// A top-left corner as one number, for a set of the corners in use.
std::int64_t cornerKey(Rect r)
{
    // Left fills the high 32 bits and top, as unsigned, the low 32, so different corners give
    // different keys; e.g. left 1, top 2 gives 4294967298.
    return (std::int64_t{r.left} << 32) ^ static_cast<std::uint32_t>(r.top);
}

// How far the paste goes: to the point, or 10 pixels at a time from where
// the copies were until none lands on a shown component's corner in the
// container.
Point pasteOffset(const DesignDocument& document, const std::vector<const ComponentRecord*>& outer,
                  std::optional<Point> at, std::int32_t container)
{
    // With a point, the smallest left and the smallest top over the outer copies are moved to it,
    // even when they come from different copies; e.g. lefts 30 and 50, tops 40 and 20, at (100,
    // 100) give (70, 80).
    if (at) {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        for (const ComponentRecord* record : outer) {
            left = std::min(left, record->bounds.left);
            top = std::min(top, record->bounds.top);
        }
        return {at->x - left, at->y - top};
    }
    std::unordered_set<std::int64_t> corners;
    for (const ComponentRecord& record : document.components()) {
        // Only live components directly in the target container count; one with no container found
        // counts as in the window, 0.
        const ComponentRecord* parent = record.deleted ? nullptr : containerOf(document, record);
        if (!record.deleted && (parent ? parent->number : 0) == container)
            corners.insert(cornerKey(record.bounds));
    }
    constexpr int step = 10;
    // Past the range a control holds every corner is the same clamped one:
    // a few thousand steps are as far as a paste can usefully go.
    constexpr int tries = 2 * largestDesignExtent / step;
    // k starts at 1, so without a point the copies always shift at least one step, and every copy
    // is checked at the same k * step.
    for (int k = 1; k < tries; ++k) {
        const bool taken = std::any_of(outer.begin(), outer.end(), [&](const ComponentRecord* record) {
            const Rect r = record->bounds;
            return corners.contains(cornerKey(clampedBounds({r.left + k * step, r.top + k * step, r.width, r.height})));
        });
        if (!taken)
            return {k * step, k * step};
    }
    // When every tried step is taken, the paste falls back to a single step.
    return {step, step};
}

// Every name the design gives, the window's too, deleted components' as well:
// an undo can bring those back.
std::unordered_set<std::string> namesInUse(const DesignDocument& document)
{
    std::unordered_set<std::string> names{document.window().name};
    for (const ComponentRecord& record : document.components())
        names.insert(record.name);
    return names;
}

bool hasCheckedRadio(const DesignDocument& document)
{
    for (const std::int32_t number : document.numbersOf(ComponentKind::RadioButton)) {
        const ComponentRecord& record = *document.component(number);
        // Deleted radio buttons are skipped, so a checked one that was deleted does not uncheck a
        // pasted one.
        if (!record.deleted && vocabulary::isYes(record.checked))
            return true;
    }
    return false;
}

}  // namespace

std::vector<ComponentRecord> componentsOf(const DesignDocument& document, std::span<const std::int32_t> numbers)
{
    // withContents widens the numbers to what they hold; each then gets its 1-based place in that
    // list, e.g. the third becomes 3.
    const std::vector<std::int32_t> all = withContents(document, numbers);
    std::unordered_map<std::int32_t, std::int32_t> position;
    for (std::size_t i = 0; i < all.size(); ++i)
        position[all[i]] = static_cast<std::int32_t>(i) + 1;
    std::vector<ComponentRecord> records;
    records.reserve(all.size());
    for (const std::int32_t number : all) {
        ComponentRecord record = *document.component(number);
        const ComponentRecord* parent = containerOf(document, record);
        const auto inside = parent ? position.find(parent->number) : position.end();
        // A parent outside the copied set, or none, becomes 0, the window.
        record.parent = inside != position.end() ? inside->second : 0;
        record.number = position[number];
        records.push_back(std::move(record));
    }
    return records;
}

std::string copiedText(const DesignDocument& document, const std::vector<std::int32_t>& numbers)
{
    return designFileText(document, withContents(document, numbers));
}

std::optional<std::vector<ComponentRecord>> componentsOfText(std::string_view text)
{
    DesignDocument scratch;
    // A result from readDesignFile that tests true gives none, with no records.
    if (readDesignFile(text, scratch))
        return std::nullopt;
    std::vector<ComponentRecord> records;
    for (const ComponentRecord& record : scratch.components())
        if (!record.deleted)
            records.push_back(record);
    return records;
}

Pasted pasteRecords(ToolContext& context, std::vector<ComponentRecord> records, std::optional<Point> at,
                    std::int32_t container)
{
    DesignDocument& document = context.document;
    Pasted pasted;
    if (records.empty())
        return pasted;
    const ComponentRecord* into = context.live(container);
    // A container that is not live, or not of a container kind, falls back to 0, the window.
    if (!into || !isContainerKind(into->kind))
        container = 0;
    // The copies' numbers follow the design's in the records' order.
    std::unordered_map<std::int32_t, std::int32_t> copyOf;
    std::unordered_map<std::int32_t, ComponentKind> kindOf;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // E.g. with 12 created, the third record's copy is 15. The map is filled before any record
        // is added, so a child listed before its parent still finds the parent's copy number.
        copyOf[records[i].number] = document.createdCount() + 1 + static_cast<std::int32_t>(i);
        kindOf[records[i].number] = records[i].kind;
    }
    const auto keepsParent = [&](const ComponentRecord& record) {
        const auto parent = kindOf.find(record.parent);
        // A record stays inside only when its parent is another record in the set and of a
        // container kind; a self-parent or an unknown parent makes it outer.
        return record.parent != record.number && parent != kindOf.end() && isContainerKind(parent->second);
    };
    std::vector<const ComponentRecord*> outer;
    for (const ComponentRecord& record : records)
        if (!keepsParent(record))
            outer.push_back(&record);
    const Point offset = pasteOffset(document, outer, at, container);
    std::unordered_set<std::string> names = namesInUse(document);
    bool radioChecked = hasCheckedRadio(document);
    // The BulkChange is made with the records' count before any is added and lives until the
    // function returns.
    const BulkChange bulk(context.controls, records.size());
    for (ComponentRecord& record : records) {
        // Of the fresh component, only its name is used.
        const ComponentRecord fresh = document.freshComponent(record.kind);
        record.deleted = false;
        const bool isOuter = !keepsParent(record);
        if (isOuter) {
            record.parent = container;
            record.bounds.left += offset.x;
            record.bounds.top += offset.y;
        } else {
            record.parent = copyOf[record.parent];
        }
        // The kind's next name, and further while it is in use.
        std::size_t ordinal = document.numbersOf(record.kind).size() + 1;
        record.name = fresh.name;
        while (names.contains(record.name))
            record.name = std::string(kindWord(record.kind)) + std::to_string(++ordinal);
        // The new name joins the set, so later copies in this paste skip it too.
        names.insert(record.name);
        // The first checked radio button, the design's or a copy's, keeps its check, and every
        // later checked copy is unchecked.
        if (record.kind == ComponentKind::RadioButton && vocabulary::isYes(record.checked)) {
            if (radioChecked)
                record.checked = vocabulary::no;
            radioChecked = true;
        }
        const std::int32_t number = document.addComponent(std::move(record));
        pasted.all.push_back(number);
        if (isOuter)
            pasted.outer.push_back(number);
    }
    return pasted;
}
