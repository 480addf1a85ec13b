#include "surface/design_surface.h"

#include "document/component_kind.h"
#include "document/component_tree.h"
#include "document/event_rows.h"
#include "properties/event_list.h"
#include "properties/property_edits.h"
#include "properties/property_sheet.h"
#include "properties/status_texts.h"
#include "surface/design_actions.h"
#include "surface/edit_command_runs.h"

#include <vector>

DesignSurface::DesignSurface(DesignDocument& document, DesignHost host)
    : document_(document),
      host_(host),
      controls_(host.controls),
      entries_(host.selector),
      history_(document),
      sheet_{document, host.sheet, host.eventList, host.status, std::nullopt, {}, {}}
{
    document_.addObserver(controls_);
    document_.addObserver(entries_);
    document_.addObserver(*this);
    selection_.onChanged = [this] { dirty_ = true; };
}

DesignSurface::~DesignSurface()
{
    document_.removeObserver(*this);
    document_.removeObserver(entries_);
    document_.removeObserver(controls_);
}

void DesignSurface::start()
{
    controls_.rebuild(document_);
    entries_.rebuild(document_);
    shownBorder_ = 0;
    selection_.restore({});
    host_.controls.showGrid(grid_.shown ? grid_.spacing : 0);
    refresh();
}

// --- what shows the selection ----------------------------------------------------------

void DesignSurface::refresh()
{
    if (refreshing_)
        return;
    refreshing_ = true;
    selection_.keepLive([this](std::int32_t number) { return context_.live(number) != nullptr; });
    // Showing a label makes it the bordered one.
    if (const ComponentRecord* current = context_.live(selection_.current());
        current && traitsOf(current->kind).bordersWhenCurrent)
        selection_.setBorderedLabel(current->number);
    showBorder();
    host_.selector.setCurrentIndex(entries_.indexOf(selection_.current()));
    showSelection(sheet_, selection_.selection());
    showMarks();
    dirty_ = false;
    refreshing_ = false;
}

void DesignSurface::showBorder()
{
    const std::int32_t wanted = selection_.view().borderedLabel;
    if (wanted == shownBorder_)
        return;
    if (const ControlRef old = controls_.control(shownBorder_))
        host_.controls.setLabelBorder(old, LabelBorder::None);
    shownBorder_ = 0;
    if (const ControlRef control = controls_.control(wanted)) {
        host_.controls.setLabelBorder(control, LabelBorder::SingleLine);
        shownBorder_ = wanted;
    }
}

void DesignSurface::showMarks()
{
    std::vector<SelectionMark> marks;
    for (std::int32_t number : selection_.selection().numbers)
        if (const ComponentRecord* record = context_.live(number))
            marks.push_back({absoluteBounds(document_, *record), number == selection_.current()});
    host_.controls.showSelectionMarks(marks);
}

// --- actions -------------------------------------------------------------------------

DesignSurface::Action::Action(DesignSurface& surface, std::string name) : surface_(surface)
{
    surface_.beginAction(std::move(name));
}

DesignSurface::Action::~Action()
{
    surface_.endAction();
}

void DesignSurface::beginAction(std::string name)
{
    history_.beginStep(view());
    if (actionDepth_++ == 0)
        history_.nameStep(std::move(name));
}

// Every action ends in the one refresh, as every path that may change what
// is shown does; only pointer moves and the held button, which come many a
// second, refresh just when something changed.
void DesignSurface::endAction()
{
    history_.endStep(view());
    if (--actionDepth_ == 0)
        refresh();
}

void DesignSurface::chooseEntryAt(int selectorIndex)
{
    const std::int32_t entry = entries_.entryAt(selectorIndex);
    if (entry < 0)
        return;
    const Action action(*this, {});
    selection_.selectOnly(entry);
}

void DesignSurface::chooseTool(int tool)
{
    if (tool >= 0 && tool <= componentKindCount)
        setTool(tool);
}

void DesignSurface::setTool(int tool)
{
    if (grabbed_)
        return void(tool_ = tool);
    SurfaceTool& before = currentTool();
    tool_ = tool;
    SurfaceTool& after = currentTool();
    if (&before != &after) {
        before.deactivate();
        after.activate();
    }
}

void DesignSurface::commitSheetEdit()
{
    const Action action(*this, {});
    const std::string target = targetText();
    if (const std::string_view row = applySheetEdits(sheet_); !row.empty())
        history_.nameStep("修改 " + target + " 的 " + std::string(row));
}

void DesignSurface::sheetRowChanged()
{
    showPropertyHint(sheet_);
}

void DesignSurface::eventRowChanged(int row, bool ticked)
{
    const Action action(*this, {});
    if (row >= 0 && row < eventRowCount)
        history_.nameStep((ticked ? "勾选 " : "取消勾选 ") + targetText() + " 的 " +
                          std::string(eventRows[static_cast<std::size_t>(row)].listText));
    storeEventFlag(sheet_, row, ticked);
}

// What the sheet shows, as a step names it: the window's name, a component's,
// or "3 个组件".
std::string DesignSurface::targetText() const
{
    const std::vector<std::int32_t> selected = selectedComponents(context_);
    return selected.empty() ? document_.window().name : componentsText(document_, selected);
}

bool DesignSurface::undo()
{
    const std::optional<ViewState> back = grabbed_ ? std::nullopt : history_.undo();
    if (back) {
        selection_.restore(*back);
        refresh();
    }
    return back.has_value();
}

bool DesignSurface::redo()
{
    const std::optional<ViewState> forward = grabbed_ ? std::nullopt : history_.redo();
    if (forward) {
        selection_.restore(*forward);
        refresh();
    }
    return forward.has_value();
}

void DesignSurface::replaceDesign(const std::function<void(DesignDocument&)>& fill)
{
    // A press or drag on the old design ends with it: its step closes, and
    // the tool lets go of the component it held, which the new design may
    // number alike.
    if (grabbed_)
        pointerReleased({});
    active_->deactivate();
    {
        const DesignHistory::Unrecorded unrecorded(history_);
        host_.controls.beginBulk();
        document_.clear();
        fill(document_);
        host_.controls.endBulk();
    }
    history_.clear();
    // The controls and the selector followed the design as it was filled:
    // made again, a large design's controls would be made twice.
    shownBorder_ = 0;
    selection_.restore({});
    refresh();
}

std::int32_t DesignSurface::placeWidget(ComponentKind kind, Point client)
{
    const Action action(*this, {});
    return placeComponent(context_, kind, client);
}

void DesignSurface::deleteComponents(std::span<const std::int32_t> numbers)
{
    const Action action(*this, {});
    ::deleteComponents(context_, numbers);
}

bool DesignSurface::canRun(EditCommand command) const
{
    return !grabbed_ && canRunCommand(context_, host_.clipboard, command);
}

bool DesignSurface::isChecked(EditCommand command) const
{
    return (command == EditCommand::ShowGrid && grid_.shown) || (command == EditCommand::SnapToGrid && grid_.snap);
}

void DesignSurface::run(EditCommand command, bool fromContextMenu)
{
    if (grabbed_)
        return;
    GridSettings grid = grid_;
    switch (command) {
    case EditCommand::ShowGrid:
        grid.shown = !grid.shown;
        break;
    case EditCommand::SnapToGrid:
        grid.snap = !grid.snap;
        break;
    case EditCommand::GridSpacing:
        return;  // the spacing is asked for by the shell, then set
    default: {
        const Action action(*this, std::string(rowOf(command).text));
        runCommand(context_, host_.clipboard, host_.status, command,
                   fromContextMenu ? contextMenuPoint_ : std::nullopt);
        return;
    }
    }
    setGrid(grid);
}

void DesignSurface::setGrid(GridSettings grid)
{
    grid.spacing = clampedGridSpacing(grid.spacing);
    if (grid == grid_)
        return;
    grid_ = grid;
    host_.controls.showGrid(grid_.shown ? grid_.spacing : 0);
    if (onGridChanged)
        onGridChanged(grid_);
}

// --- the one input path -------------------------------------------------------------

SurfaceTool& DesignSurface::currentTool()
{
    if (const std::optional<ComponentKind> kind = kindFromToolIndex(tool_)) {
        placingTool_.setKind(*kind);
        return placingTool_;
    }
    return pointerTool_;
}

void DesignSurface::pointerPressed(const PointerReport& report)
{
    // A press before the last one's release: that release went elsewhere.
    if (grabbed_)
        pointerReleased(report);
    beginAction({});
    grabbed_ = &currentTool();
    active_ = grabbed_;
    grabbed_->press(report);
    refresh();
}

void DesignSurface::pointerMoved(const PointerReport& report)
{
    (grabbed_ ? *grabbed_ : currentTool()).move(report);
    if (dirty_)
        refresh();
}

void DesignSurface::pointerHeld()
{
    if (grabbed_)
        grabbed_->held();
    if (dirty_)
        refresh();
}

void DesignSurface::pointerReleased(const PointerReport& report)
{
    if (!grabbed_)
        return;
    SurfaceTool* tool = grabbed_;
    grabbed_ = nullptr;
    tool->release(report);
    endAction();
}

void DesignSurface::keyChanged(const KeyReport& report)
{
    const Action action(*this, {});
    (grabbed_ ? *grabbed_ : currentTool()).key(report);
}

void DesignSurface::focusChanged(std::int32_t number, bool focused)
{
    // A control that is hidden loses the focus after its record says it was
    // deleted; it must lose its white all the same, or it shows white again
    // when the deletion is undone.
    const ComponentRecord* record = document_.component(number);
    if (record && traitsOf(record->kind).whiteWhileFocused)
        host_.controls.setWhiteBackground(controls_.control(number), focused);
}

void DesignSurface::contextMenuRequested(const PointerReport& report)
{
    if (grabbed_)
        return;
    {
        // A right press on a component outside the selection selects it
        // alone, as the commands then act on it; inside, the selection stays.
        const Action action(*this, {});
        const PointerHit& hit = report.hit;
        if (hit.place == PointerHit::Place::Control && context_.live(hit.number) && !selection_.isSelected(hit.number))
            selectAlone(context_, hit.number);
        else if (hit.place == PointerHit::Place::DesignClient)
            contextMenuPoint_ = hit.local;
    }
    const PointerHit& hit = report.hit;
    if (hit.place == PointerHit::Place::Control) {
        const ComponentRecord* record = context_.live(hit.number);
        const Rect shown = record ? absoluteBounds(document_, *record) : Rect{};
        contextMenuPoint_ = record ? std::optional(Point{shown.left + hit.local.x, shown.top + hit.local.y}) : std::nullopt;
    } else if (hit.place != PointerHit::Place::DesignClient) {
        contextMenuPoint_.reset();
    }
    host_.contextMenu.openContextMenu(report.screen);
}

// --- the sheet and the marks follow what they show ------------------------------------------

void DesignSurface::componentAdded(const ComponentRecord&) {}

void DesignSurface::componentChanged(const ComponentRecord&, const ComponentRecord& after)
{
    // A container's change moves the marks of what it holds.
    if (selection_.isSelected(after.number) || selection_.view().borderedLabel == after.number ||
        (isContainerKind(after.kind) && selection_.selection().size() > 0))
        dirty_ = true;
}

void DesignSurface::windowChanged(const WindowRecord&, const WindowRecord&)
{
    if (selection_.selection().empty())
        dirty_ = true;
}

void DesignSurface::designCleared()
{
    grabbed_ = nullptr;
    shownBorder_ = 0;
    selection_.restore({});
    sheet_.shown.reset();
    dirty_ = true;
}
