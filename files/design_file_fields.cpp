#include "files/design_file_fields.h"

#include "base/design_frame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

template <typename T, typename Target>
void take(std::optional<T>& field, Target& target)
{
    if (field)
        target = std::move(*field);
}

// An outer side less the frame, as far as an int holds it; the document
// clamps it further.
void takeClientSide(const std::optional<std::int32_t>& outer, int frame, int& side)
{
    if (!outer)
        return;
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    side = static_cast<int>(std::max(std::int64_t{*outer} - frame, lowest));
}

}  // namespace

void applyWindowFields(WindowFields&& fields, DesignDocument& document)
{
    WindowRecord window = document.window();
    take(fields.name, window.name);
    take(fields.caption, window.caption);
    takeClientSide(fields.outerWidth, designFrame.width, window.clientSize.width);
    takeClientSide(fields.outerHeight, designFrame.height, window.clientSize.height);
    take(fields.left, window.left);
    take(fields.top, window.top);
    take(fields.resizable, window.resizable);
    take(fields.events, window.events);
    document.setWindow(std::move(window));
}

void addComponentFields(ComponentFields&& fields, DesignDocument& document)
{
    ComponentRecord record = document.freshComponent(fields.kind);
    take(fields.name, record.name);
    take(fields.deleted, record.deleted);
    take(fields.caption, record.caption);
    take(fields.left, record.bounds.left);
    take(fields.top, record.bounds.top);
    take(fields.width, record.bounds.width);
    take(fields.height, record.bounds.height);
    take(fields.fontName, record.fontName);
    take(fields.fontSize, record.fontSize);
    take(fields.alignment, record.alignment);
    take(fields.inputMode, record.inputMode);
    take(fields.multiline, record.multiline);
    take(fields.scrollBars, record.scrollBars);
    take(fields.disabled, record.disabled);
    take(fields.checked, record.checked);
    take(fields.events, record.events);
    document.addComponent(std::move(record));
}
