/*
 * Registers components and keeps their selector items in step. Each component gets the next number
 * from createdCount, which only grows. That number's decimal text becomes its control's tag and
 * the last entry of its kind's tag list, and its record and selector text are appended in the same
 * order. listNewestEntry only appends selector items and unlistComponent only removes them, so the
 * items' values stay ascending and itemIndexOfNumber can search them by halves.
 */
#include "document/registry.h"

#include <string>

void registerComponent(DesignDocument& document, DesignControls& controls, ComponentKind kind, ControlRef control)
{
    // Numbers start at 1 on a fresh document and are never given out twice, deleted components
    // included.
    const std::int32_t number = document.createdCount + 1;
    document.createdCount = number;
    controls.setTag(control, std::to_string(number));
    auto& tags = document.kindTags[static_cast<std::size_t>(kindIndex(kind))];
    tags.push_back(controls.tag(control));
    // This is the kind's count including the new tag, not the number: the third component of a
    // kind, placed after seven of other kinds, gets ordinal 3 and number 10.
    const int ordinal = static_cast<int>(tags.size());
    document.componentRecords.push_back(defaultRecord(kind, number, ordinal));
    document.selectorTexts.push_back(document.componentRecords.back().name + selectorSuffix(kind));
}

ControlRef createComponent(DesignDocument& document, DesignControls& controls, ComponentKind kind)
{
    const ControlRef control = controls.copyTemplate(kind);
    // Without a template nothing is registered and createdCount stays as it was.
    if (control)
        registerComponent(document, controls, kind, control);
    return control;
}

std::optional<ComponentKind> kindOfNumber(const DesignDocument& document, std::int32_t number)
{
    const std::string tag = std::to_string(number);
    for (ComponentKind kind : allComponentKinds) {
        const auto& tags = tagsOf(document, kind);
        // The newest component is the common case: its tag is last in its list.
        if (!tags.empty() && tags.back() == tag)
            return kind;
    }
    for (ComponentKind kind : allComponentKinds)
        for (const std::string& held : tagsOf(document, kind))
            if (held == tag)
                return kind;
    return std::nullopt;
}

void listNewestEntry(const DesignDocument& document, SelectorRole& selector, const ShowSelectedEntry& show)
{
    if (document.selectorTexts.empty())
        return;
    const int k = static_cast<int>(document.selectorTexts.size());
    const std::int32_t value = document.createdCount;
    const std::optional<ComponentKind> kind = value == 0 ? std::nullopt : kindOfNumber(document, value);
    selector.addItem(document.selectorTexts.back(), value, kind);
    // Texts are never removed but items are, so the last item sits deletedCount below the last
    // text. For example, five texts with two deleted leave three items, and the current index is
    // 2.
    selector.setCurrentIndex(k - 1 - document.deletedCount);
    if (show)
        show();
}

void unlistComponent(DesignDocument& document, DesignControls& controls, SelectorRole& selector, int itemIndex,
                     ControlRef control, const ShowSelectedEntry& show)
{
    // The window's item is never removed.
    if (itemIndex <= 0 || itemIndex >= selector.itemCount())
        return;
    ++document.deletedCount;
    selector.removeItem(itemIndex);
    controls.setVisible(control, false);
    selector.setCurrentIndex(0);
    if (show)
        show();
    controls.focusShapeBox();
}

int itemIndexOfNumber(const SelectorRole& selector, std::int32_t number)
{
    // Items are only appended, each with a number above all before it, and
    // removed: their values ascend, so a press or a deletion costs the same
    // with a thousand components as with one.
    int low = 0;
    int high = selector.itemCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (selector.itemValue(middle) < number)
            low = middle + 1;
        else
            high = middle;
    }
    // low is the first item whose value is not below the number. With values 0, 1, 3, 4 and number
    // 2, low is 2, which holds 3, so the result is -1.
    return low < selector.itemCount() && selector.itemValue(low) == number ? low : -1;
}
