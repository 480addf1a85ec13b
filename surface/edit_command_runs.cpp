/*
 * Carries out the design page's edit commands on the selected components through a ToolContext,
 * with the clipboard and a status line passed beside it. canRunCommand says whether a command can
 * act now, and runCommand checks it before doing anything. runCommand then maps the command to an
 * arrange kind or a nudge, or handles it in a case of its own. Commands that change the document
 * name the history's current step with a verb and the components' text, and nudges also set a
 * merge key. Bounds are worked on the design window's client area and turned back into each
 * container's pixels when set.
 */
#include "surface/edit_command_runs.h"

#include "document/component_tree.h"
#include "properties/status_texts.h"
#include "surface/arrange.h"
#include "surface/design_actions.h"
#include "surface/nudge.h"
#include "surface/paste.h"

#include <algorithm>
#include <string>

namespace {

// Any other command gives nullopt, which sends runCommand on to the nudge mapping and then its own
// switch.
std::optional<ArrangeCommand> arrangeCommandOf(EditCommand command)
{
    switch (command) {
    case EditCommand::AlignLefts:
        return ArrangeCommand::AlignLefts;
    case EditCommand::AlignRights:
        return ArrangeCommand::AlignRights;
    case EditCommand::AlignTops:
        return ArrangeCommand::AlignTops;
    case EditCommand::AlignBottoms:
        return ArrangeCommand::AlignBottoms;
    case EditCommand::AlignHorizontalCentres:
        return ArrangeCommand::AlignHorizontalCentres;
    case EditCommand::AlignVerticalCentres:
        return ArrangeCommand::AlignVerticalCentres;
    case EditCommand::SameWidth:
        return ArrangeCommand::SameWidth;
    case EditCommand::SameHeight:
        return ArrangeCommand::SameHeight;
    case EditCommand::DistributeHorizontally:
        return ArrangeCommand::DistributeHorizontally;
    case EditCommand::DistributeVertically:
        return ArrangeCommand::DistributeVertically;
    default:
        return std::nullopt;
    }
}

struct Nudge {
    NudgeDirection direction;
    NudgeAction action;
};

// The resize commands reuse the move directions with Resize, so Narrow is a resize toward the left
// and Lower one upward.
std::optional<Nudge> nudgeOf(EditCommand command)
{
    switch (command) {
    case EditCommand::MoveLeft:
        return Nudge{NudgeDirection::Left, NudgeAction::Move};
    case EditCommand::MoveRight:
        return Nudge{NudgeDirection::Right, NudgeAction::Move};
    case EditCommand::MoveUp:
        return Nudge{NudgeDirection::Up, NudgeAction::Move};
    case EditCommand::MoveDown:
        return Nudge{NudgeDirection::Down, NudgeAction::Move};
    case EditCommand::Narrow:
        return Nudge{NudgeDirection::Left, NudgeAction::Resize};
    case EditCommand::Widen:
        return Nudge{NudgeDirection::Right, NudgeAction::Resize};
    case EditCommand::Lower:
        return Nudge{NudgeDirection::Up, NudgeAction::Resize};
    case EditCommand::Heighten:
        return Nudge{NudgeDirection::Down, NudgeAction::Resize};
    default:
        return std::nullopt;
    }
}

// The selected components' bounds, and where the current one is among them.
struct SelectedBounds {
    std::vector<std::int32_t> numbers;
    std::vector<Rect> bounds;
    std::optional<std::size_t> current;
};

// The selected components that move on their own (what lies in a selected
// container moves with it), with their bounds on the design window's client
// area, so that components in different containers line up as they show.
SelectedBounds selectedBounds(const ToolContext& context)
{
    SelectedBounds selected;
    selected.numbers = outermost(context.document, selectedComponents(context));
    for (std::size_t i = 0; i < selected.numbers.size(); ++i) {
        selected.bounds.push_back(absoluteBounds(context.document, *context.document.component(selected.numbers[i])));
        // current stays empty when the current component is not among the outermost ones, for
        // instance when it lies inside a selected container.
        if (selected.numbers[i] == context.selection.current())
            selected.current = i;
    }
    return selected;
}

// Sets bounds on the design window's client area, each in its container's
// pixels.
void setBounds(ToolContext& context, const std::vector<std::int32_t>& numbers, const std::vector<Rect>& bounds)
{
    // The BulkChange lives until the function returns, so it spans every setComponent call below
    // and is told their count first.
    const BulkChange bulk(context.controls, numbers.size());
    // The loop stops at the shorter of the two vectors.
    for (std::size_t i = 0; i < numbers.size() && i < bounds.size(); ++i) {
        ComponentRecord record = *context.document.component(numbers[i]);
        const ComponentRecord* parent = containerOf(context.document, record);
        // A component with no container gets origin (0,0). Otherwise, a client left of 120 in a
        // container whose origin is 100 is stored as 20. The subtraction runs in int64 and is
        // clamped.
        const Point origin = parent ? originOf(context.document, parent->number) : Point{};
        record.bounds = {clampedCoordinate(std::int64_t{bounds[i].left} - origin.x),
                         clampedCoordinate(std::int64_t{bounds[i].top} - origin.y), bounds[i].width, bounds[i].height};
        context.document.setComponent(std::move(record));
    }
}

void selectPasted(ToolContext& context, const std::vector<std::int32_t>& outer)
{
    if (outer.empty())
        return;
    // The last of the outer components becomes current; an empty list leaves the selection as it
    // was.
    context.selection.setBorderedLabel(0);
    context.selection.select({outer, outer.back()});
}

void paste(ToolContext& context, ClipboardRole& clipboard, StatusRole& status, std::optional<Point> at)
{
    const std::optional<std::vector<ComponentRecord>> records = componentsOfText(clipboard.designText());
    // Text that does not parse, or parses to no components, leaves the document untouched and
    // shows the hint instead.
    if (!records || records->empty()) {
        status.setStatusText(nothingToPasteHint);
        return;
    }
    // Pasted at a point of a container, they go into it.
    const std::int32_t container = at ? containerAt(context.document, *at) : 0;
    // A menu point of (150,80) in a container whose origin is (100,50) becomes (50,30). With no
    // point, local stays empty and the container is 0.
    std::optional<Point> local = at;
    if (at) {
        const Point origin = originOf(context.document, container);
        local = Point{at->x - origin.x, at->y - origin.y};
    }
    const Pasted pasted = pasteRecords(context, *records, local, container);
    selectPasted(context, pasted.outer);
    context.history.nameStep("粘贴 " + componentsText(context.document, pasted.outer));
}

void duplicate(ToolContext& context)
{
    // Each copy goes into the container of its original.
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> byContainer;
    // Groups keep the order in which their containers are first met. Components 4 and 7 in the
    // window and 9 in container 3 give [(0,[4,7]), (3,[9])].
    for (const std::int32_t number : outermost(context.document, selectedComponents(context))) {
        const ComponentRecord* parent = containerOf(context.document, *context.document.component(number));
        const std::int32_t container = parent ? parent->number : 0;
        auto group = std::find_if(byContainer.begin(), byContainer.end(),
                                  [&](const auto& candidate) { return candidate.first == container; });
        if (group == byContainer.end())
            group = byContainer.insert(byContainer.end(), {container, {}});
        group->second.push_back(number);
    }
    std::vector<std::int32_t> copies;
    for (const auto& [container, numbers] : byContainer) {
        // No point is given, so pasteRecords chooses where each group's copies go within that
        // container.
        const Pasted pasted = pasteRecords(context, componentsOf(context.document, numbers), std::nullopt, container);
        copies.insert(copies.end(), pasted.outer.begin(), pasted.outer.end());
    }
    // The copies from every group are selected together, the last one current.
    selectPasted(context, copies);
    context.history.nameStep("创建副本 " + componentsText(context.document, copies));
}

void selectAll(ToolContext& context)
{
    Selection all;
    for (const ComponentRecord& record : context.document.components())
        if (!record.deleted)
            all.numbers.push_back(record.number);
    if (all.empty())
        return;
    // The current component stays current if it is still live; otherwise the last live component
    // takes its place.
    all.current = all.contains(context.selection.current()) ? context.selection.current() : all.numbers.back();
    context.selection.select(std::move(all));
}

void nudge(ToolContext& context, Nudge how, EditCommand command)
{
    SelectedBounds selected = selectedBounds(context);
    // An empty selection names no step and sets no merge key.
    if (selected.numbers.empty())
        return;
    // When the current component is not among the outermost ones, index 0 stands in for it.
    const std::vector<Rect> moved = nudged(selected.bounds, selected.current.value_or(0), how.direction, how.action,
                                           context.grid.snapping());
    setBounds(context, selected.numbers, moved);
    const std::string verb = how.action == NudgeAction::Move ? "移动 " : "调整大小 ";
    context.history.nameStep(verb + componentsText(context.document, selected.numbers));
    // Consecutive nudges of one selection one way are one step.
    std::string key = "nudge " + std::to_string(static_cast<int>(command));
    for (const std::int32_t number : selected.numbers)
        key += ' ' + std::to_string(number);
    context.history.setMergeKey(std::move(key));
}

}  // namespace

bool canRunCommand(const ToolContext& context, const ClipboardRole& clipboard, EditCommand command)
{
    const std::size_t selected = selectedComponents(context).size();
    if (const std::optional<ArrangeCommand> arrange = arrangeCommandOf(command)) {
        const SelectedBounds bounds = selectedBounds(context);
        // Arranging counts only the outermost components, not the raw selection counted above.
        return canArrange(*arrange, bounds.numbers.size(), bounds.current);
    }
    switch (command) {
    case EditCommand::Paste:
        // Any non-empty design text enables Paste, even text that then fails to parse; paste shows
        // the hint for that case.
        return !clipboard.designText().empty();
    case EditCommand::SelectAll:
        return std::any_of(context.document.components().begin(), context.document.components().end(),
                           [](const ComponentRecord& record) { return !record.deleted; });
    // The grid commands can always run, but runCommand takes no action for them.
    case EditCommand::ShowGrid:
    case EditCommand::SnapToGrid:
    case EditCommand::GridSpacing:
        return true;
    default:
        return selected > 0;
    }
}

void runCommand(ToolContext& context, ClipboardRole& clipboard, StatusRole& status, EditCommand command,
                std::optional<Point> at)
{
    if (!canRunCommand(context, clipboard, command))
        return;
    if (const std::optional<ArrangeCommand> arrange = arrangeCommandOf(command)) {
        const SelectedBounds selected = selectedBounds(context);
        setBounds(context, selected.numbers, arranged(*arrange, selected.bounds, *selected.current));
        // The step is named after the command's row text, followed by the components' text.
        context.history.nameStep(std::string(rowOf(command).text) + ' ' +
                                 componentsText(context.document, selected.numbers));
        return;
    }
    if (const std::optional<Nudge> how = nudgeOf(command))
        return nudge(context, *how, command);
    switch (command) {
    case EditCommand::Copy:
        // Copy only writes the clipboard; the document and the history's step name are untouched.
        clipboard.setDesignText(copiedText(context.document, selectedComponents(context)));
        break;
    case EditCommand::Cut: {
        const std::vector<std::int32_t> numbers = selectedComponents(context);
        // The text is taken before the delete, so it holds the components as they stood.
        clipboard.setDesignText(copiedText(context.document, numbers));
        deleteComponents(context, numbers);
        context.history.nameStep("剪切 " + componentsText(context.document, numbers));
        break;
    }
    case EditCommand::Paste:
        paste(context, clipboard, status, at);
        break;
    case EditCommand::Duplicate:
        duplicate(context);
        break;
    case EditCommand::Delete:
        // Unlike Cut, Delete does not name the step here.
        deleteComponents(context, selectedComponents(context));
        break;
    case EditCommand::SelectAll:
        selectAll(context);
        break;
    default:
        break;
    }
}
