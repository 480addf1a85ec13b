#include "surface/paste.h"

#include "document/component_kind.h"
#include "document/vocabulary.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

// A top-left corner as one number, for a set of the corners in use.
std::int64_t cornerKey(Rect r)
{
    return (std::int64_t{r.left} << 32) ^ static_cast<std::uint32_t>(r.top);
}

// How far the paste goes: to the point, or 10 pixels at a time from where
// the copies were until none lands on a shown component's corner.
Point pasteOffset(const DesignDocument& document, const std::vector<ComponentRecord>& records, std::optional<Point> at)
{
    if (at) {
        int left = std::numeric_limits<int>::max();
        int top = std::numeric_limits<int>::max();
        for (const ComponentRecord& record : records) {
            left = std::min(left, record.bounds.left);
            top = std::min(top, record.bounds.top);
        }
        return {at->x - left, at->y - top};
    }
    std::unordered_set<std::int64_t> corners;
    for (const ComponentRecord& record : document.components())
        if (!record.deleted)
            corners.insert(cornerKey(record.bounds));
    constexpr int step = 10;
    // Past the range a control holds every corner is the same clamped one:
    // a few thousand steps are as far as a paste can usefully go.
    constexpr int tries = 2 * largestDesignExtent / step;
    for (int k = 1; k < tries; ++k) {
        const bool taken = std::any_of(records.begin(), records.end(), [&](const ComponentRecord& record) {
            const Rect r = record.bounds;
            return corners.contains(cornerKey(clampedBounds({r.left + k * step, r.top + k * step, r.width, r.height})));
        });
        if (!taken)
            return {k * step, k * step};
    }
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
        if (!record.deleted && vocabulary::isYes(record.checked))
            return true;
    }
    return false;
}

}  // namespace

std::string copiedText(const DesignDocument& document, const std::vector<std::int32_t>& numbers)
{
    return designFileText(document, numbers);
}

std::optional<std::vector<ComponentRecord>> componentsOfText(std::string_view text)
{
    DesignDocument scratch;
    if (readDesignFile(text, scratch))
        return std::nullopt;
    std::vector<ComponentRecord> records;
    for (const ComponentRecord& record : scratch.components())
        if (!record.deleted)
            records.push_back(record);
    return records;
}

std::vector<std::int32_t> pasteRecords(ToolContext& context, std::vector<ComponentRecord> records,
                                       std::optional<Point> at)
{
    DesignDocument& document = context.document;
    std::vector<std::int32_t> pasted;
    if (records.empty())
        return pasted;
    const Point offset = pasteOffset(document, records, at);
    std::unordered_set<std::string> names = namesInUse(document);
    bool radioChecked = hasCheckedRadio(document);
    const BulkChange bulk(context.controls, records.size());
    for (ComponentRecord& record : records) {
        const ComponentRecord fresh = document.freshComponent(record.kind);
        record.deleted = false;
        record.bounds.left += offset.x;
        record.bounds.top += offset.y;
        // The kind's next name, and further while it is in use.
        std::size_t ordinal = document.numbersOf(record.kind).size() + 1;
        record.name = fresh.name;
        while (names.contains(record.name))
            record.name = std::string(kindWord(record.kind)) + std::to_string(++ordinal);
        names.insert(record.name);
        if (record.kind == ComponentKind::RadioButton && vocabulary::isYes(record.checked)) {
            if (radioChecked)
                record.checked = vocabulary::no;
            radioChecked = true;
        }
        pasted.push_back(document.addComponent(std::move(record)));
    }
    context.selection.setBorderedLabel(0);
    context.selection.select({pasted, pasted.back()});
    return pasted;
}
