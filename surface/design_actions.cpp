/*
 * Carries out the design page's component actions on a ToolContext: placing, selecting by press or
 * click, deleting and moving between containers. Each works through the context's document,
 * selection, controls and toolbox. Placing and deleting name the history step they belong to.
 * Deleting marks records as deleted instead of removing them.
 */
#include "surface/design_actions.h"

#include "document/component_kind.h"
#include "document/component_tree.h"

std::string componentsText(const DesignDocument& document, std::span<const std::int32_t> numbers)
{
    // One existing component gives its name; anything else gives the count, so {4, 7, 9} gives "3
    // 个组件", and a single number with no record gives "1 个组件".
    if (numbers.size() == 1)
        if (const ComponentRecord* record = document.component(numbers.front()))
            return record->name;
    return std::to_string(numbers.size()) + " 个组件";
}

std::int32_t placeComponent(ToolContext& context, ComponentKind kind, Point at, std::int32_t container)
{
    // The border comes off first, so a label bordered before loses it even when the new component
    // is not a label.
    context.selection.setBorderedLabel(0);
    ComponentRecord record = context.document.freshComponent(kind);
    record.bounds.left = at.x;
    record.bounds.top = at.y;
    const ComponentRecord* into = context.live(container);
    // A container that is not live, or whose kind holds nothing, is replaced by the window.
    record.parent = into && isContainerKind(into->kind) ? container : 0;
    const std::int32_t number = context.document.addComponent(std::move(record));
    const KindTraits& traits = traitsOf(kind);
    // The control is looked up only after addComponent has returned the new number.
    const ControlRef control = context.projection.control(number);
    if (traits.bordersWhenCurrent)
        context.selection.setBorderedLabel(number);
    if (traits.whiteWhileFocused)
        context.controls.setWhiteBackground(control, true);
    if (traits.takesFocus)
        context.controls.focus(control);
    // Tool 0 is set both in the context and on the toolbox, so the two agree.
    context.tool = 0;
    context.toolbox.setCurrentTool(0);
    context.selection.selectOnly(number);
    // The name is read back from the document, which holds the one freshComponent gave.
    context.history.nameStep("放置 " + context.document.component(number)->name);
    return number;
}

void selectWindow(ToolContext& context)
{
    context.selection.setBorderedLabel(0);
    context.selection.selectOnly(0);
    context.controls.focusShapeBox();
}

void pressComponent(ToolContext& context, std::int32_t number)
{
    const ComponentRecord* record = context.live(number);
    // Numbers that are not live, and kinds selected by a click, are ignored here.
    if (!record || traitsOf(record->kind).selectedBy != SelectedBy::Press)
        return;
    const KindTraits& traits = traitsOf(record->kind);
    // A kind that borders when current keeps the border; refresh then moves it to this one.
    if (!traits.bordersWhenCurrent)
        context.selection.setBorderedLabel(0);
    context.selection.selectOnly(number);
    if (traits.focusedByPress)
        context.controls.focus(context.projection.control(number));
}

void clickComponent(ToolContext& context, std::int32_t number)
{
    const ComponentRecord* record = context.live(number);
    if (!record || traitsOf(record->kind).selectedBy != SelectedBy::Click)
        return;
    context.selection.setBorderedLabel(0);
    context.selection.selectOnly(number);
}

void selectAlone(ToolContext& context, std::int32_t number)
{
    // A kind's selectedBy holds one value, so at most one of these two calls acts.
    pressComponent(context, number);
    clickComponent(context, number);
}

void deleteComponents(ToolContext& context, std::span<const std::int32_t> numbers)
{
    // The list grows to cover what the components hold; the step is still named from the numbers
    // as given, so deleting a frame with two widgets inside it is named after the frame.
    const std::vector<std::int32_t> deleted = withContents(context.document, numbers);
    const BulkChange bulk(context.controls, deleted.size());
    context.history.nameStep("删除 " + componentsText(context.document, numbers));
    for (std::int32_t number : deleted) {
        // The border is cleared before the record is marked deleted, so no hidden label stays
        // bordered.
        if (context.selection.view().borderedLabel == number)
            context.selection.setBorderedLabel(0);
        context.document.setDeleted(number, true);
    }
    context.selection.selectOnly(0);
    context.controls.focusShapeBox();
}

std::vector<std::int32_t> selectedComponents(const ToolContext& context)
{
    std::vector<std::int32_t> numbers;
    for (std::int32_t number : context.selection.selection().numbers)
        if (context.live(number))
            numbers.push_back(number);
    return numbers;
}

bool moveInto(ToolContext& context, std::span<const std::int32_t> numbers, std::int32_t container)
{
    DesignDocument& document = context.document;
    const ComponentRecord* into = context.live(container);
    if (!into || !isContainerKind(into->kind))
        container = 0;
    const Point origin = originOf(document, container);
    std::vector<ComponentRecord> moved;
    for (const std::int32_t number : numbers) {
        const ComponentRecord* held = context.live(number);
        // Skipped: components that are not live, those already in the container, and those the
        // container lies inside, so a container never ends up in itself.
        if (!held || held->parent == container || (container != 0 && liesInside(document, container, number)))
            continue;
        ComponentRecord record = *held;
        const Rect shown = absoluteBounds(document, *held);
        record.parent = container;
        // Example: shown left 120 and container origin x 40 give left 80. The 64-bit difference is
        // clamped to the coordinate range.
        record.bounds.left = clampedCoordinate(std::int64_t{shown.left} - origin.x);
        record.bounds.top = clampedCoordinate(std::int64_t{shown.top} - origin.y);
        moved.push_back(std::move(record));
    }
    // Records are gathered first so that the bulk change is sized to the writes it covers.
    const BulkChange bulk(context.controls, moved.size());
    for (ComponentRecord& record : moved)
        document.setComponent(std::move(record));
    return !moved.empty();
}
