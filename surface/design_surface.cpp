#include "surface/design_surface.h"

#include "properties/status_texts.h"
#include "properties/event_list.h"
#include "properties/property_edits.h"
#include "properties/property_sheet.h"

DesignSurface::DesignSurface(DesignDocument& document, DesignHost host)
    : document_(document),
      host_(host),
      controls_(host.controls),
      entries_(host.selector),
      page_{document, host.sheet, host.eventList, host.status, std::nullopt},
      history_(document)
{
    document_.addObserver(controls_);
    document_.addObserver(entries_);
    document_.addObserver(*this);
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
    entry_ = 0;
    borderedLabel_ = 0;
    refresh();
}

const ComponentRecord* DesignSurface::liveComponent(std::int32_t number) const
{
    const ComponentRecord* record = document_.component(number);
    return record && !record->deleted ? record : nullptr;
}

// --- the current entry ------------------------------------------------------------

void DesignSurface::refresh()
{
    if (!isLiveEntry(document_, entry_))
        entry_ = 0;
    host_.selector.setCurrentIndex(entries_.indexOf(entry_));
    if (const ComponentRecord* record = liveComponent(entry_); record && record->kind == ComponentKind::Label)
        borderLabel(entry_);
    showEntry(page_, entry_);
}

void DesignSurface::select(std::int32_t entry)
{
    entry_ = entry;
    refresh();
}

// One label at a time carries the single-line border: the one shown last,
// until a press elsewhere takes it off.
void DesignSurface::borderLabel(std::int32_t number)
{
    if (borderedLabel_ == number)
        return;
    // Number 0 is no label: the border only comes off.
    unborderLabel();
    if (const ControlRef control = controls_.control(number)) {
        host_.controls.setLabelBorder(control, LabelBorder::SingleLine);
        borderedLabel_ = number;
    }
}

void DesignSurface::unborderLabel()
{
    if (const ControlRef control = controls_.control(borderedLabel_))
        host_.controls.setLabelBorder(control, LabelBorder::None);
    borderedLabel_ = 0;
}

void DesignSurface::chooseEntryAt(int selectorIndex)
{
    const std::int32_t entry = entries_.entryAt(selectorIndex);
    if (entry >= 0)
        select(entry);
}

void DesignSurface::chooseTool(int tool)
{
    if (tool >= 0 && tool <= componentKindCount)
        tool_ = tool;
}

// --- edits beside the design window --------------------------------------------------

void DesignSurface::commitSheetEdit()
{
    history_.beginStep(view());
    applySheetEdits(page_);
    history_.endStep(view());
    refresh();
}

void DesignSurface::sheetRowChanged()
{
    showPropertyHint(page_);
}

void DesignSurface::eventRowChanged(int row, bool ticked)
{
    history_.beginStep(view());
    storeEventFlag(page_, entry_, row, ticked);
    history_.endStep(view());
}

bool DesignSurface::undo()
{
    const std::optional<DesignView> back = grabbed_ ? std::nullopt : history_.undo();
    if (back)
        restoreView(*back);
    return back.has_value();
}

bool DesignSurface::redo()
{
    const std::optional<DesignView> forward = grabbed_ ? std::nullopt : history_.redo();
    if (forward)
        restoreView(*forward);
    return forward.has_value();
}

void DesignSurface::restoreView(DesignView view)
{
    borderLabel(view.borderedLabel);
    select(view.entry);
}

void DesignSurface::replaceDesign(const std::function<void(DesignDocument&)>& fill)
{
    // A press or drag on the old design ends with it: its step closes, and
    // the tool lets go of the component it held, which the new design may
    // number alike.
    if (grabbed_)
        pointerReleased({});
    document_.clear();
    fill(document_);
    history_.clear();
    // The controls and the selector followed the design as it was filled:
    // made again, a large design's controls would be made twice.
    entry_ = 0;
    borderedLabel_ = 0;
    refresh();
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
    history_.beginStep(view());
    grabbed_ = &currentTool();
    grabbed_->press(report);
}

void DesignSurface::pointerMoved(const PointerReport& report)
{
    (grabbed_ ? *grabbed_ : currentTool()).move(report);
}

void DesignSurface::pointerHeld()
{
    if (grabbed_)
        grabbed_->held();
}

void DesignSurface::pointerReleased(const PointerReport& report)
{
    if (!grabbed_)
        return;
    SurfaceTool* tool = grabbed_;
    grabbed_ = nullptr;
    tool->release(report);
    history_.endStep(view());
}

void DesignSurface::keyChanged(const KeyReport& report)
{
    history_.beginStep(view());
    // The Delete key deletes the current label wherever the focus is, except
    // in a text being edited, where it deletes a character, and in a chord
    // with Ctrl or Alt, which is the shortcuts'.
    if (report.key == deviceKey::deleteKey && !report.editingText && !report.modifierOrChord) {
        const ComponentRecord* record = liveComponent(entry_);
        if (record && record->kind == ComponentKind::Label)
            deleteComponent(entry_);
    }
    // Any other key on a focused widget that is not a label deletes it;
    // modifiers and chords with Ctrl or Alt are left to the shortcuts.
    if (report.state != deviceState::released && !report.modifierOrChord) {
        const ComponentRecord* record = liveComponent(report.focusedControl);
        if (record && record->kind != ComponentKind::Label)
            deleteComponent(record->number);
    }
    history_.endStep(view());
}

void DesignSurface::focusChanged(std::int32_t number, bool focused)
{
    // A control that is hidden loses the focus after its record says it was
    // deleted; it must lose its white all the same, or it shows white again
    // when the deletion is undone.
    const ComponentRecord* record = document_.component(number);
    if (record && (record->kind == ComponentKind::RadioButton || record->kind == ComponentKind::CheckBox))
        host_.controls.setWhiteBackground(controls_.control(number), focused);
}

// --- what the tools do ------------------------------------------------------------------

void DesignSurface::placeWidget(ComponentKind kind, Point client)
{
    unborderLabel();
    ComponentRecord record = document_.freshComponent(kind);
    record.bounds.left = client.x;
    record.bounds.top = client.y;
    const std::int32_t number = document_.addComponent(std::move(record));
    const ControlRef control = controls_.control(number);
    if (kind == ComponentKind::Label)
        borderLabel(number);
    if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox)
        host_.controls.setWhiteBackground(control, true);
    host_.controls.focus(control);
    tool_ = 0;
    host_.toolbox.setCurrentTool(0);
    select(number);
}

void DesignSurface::selectWindowEntry()
{
    unborderLabel();
    select(0);
    host_.controls.focusShapeBox();
}

void DesignSurface::pressControl(std::int32_t number)
{
    const ComponentRecord* record = liveComponent(number);
    if (!record)
        return;
    if (record->kind == ComponentKind::Label) {
        select(number);
        host_.controls.focus(controls_.control(number));
    } else if (record->kind == ComponentKind::EditBox) {
        unborderLabel();
        select(number);
    }
}

void DesignSurface::clickControl(std::int32_t number)
{
    const ComponentRecord* record = liveComponent(number);
    if (!record || record->kind == ComponentKind::Label || record->kind == ComponentKind::EditBox)
        return;
    unborderLabel();
    select(number);
}

void DesignSurface::deleteComponent(std::int32_t number)
{
    if (borderedLabel_ == number)
        unborderLabel();
    document_.setDeleted(number, true);
    select(0);
    host_.controls.focusShapeBox();
}

void DesignSurface::setPointerShape(PointerShape shape)
{
    if (shape == pointerShape_)
        return;
    pointerShape_ = shape;
    host_.pointer.setPointerShape(shape);
}

// --- the sheet follows what it shows -----------------------------------------------------

void DesignSurface::componentAdded(const ComponentRecord&) {}

void DesignSurface::componentChanged(const ComponentRecord&, const ComponentRecord& after)
{
    if (page_.shownEntry == after.number)
        refresh();
}

void DesignSurface::windowChanged(const WindowRecord&, const WindowRecord&)
{
    if (page_.shownEntry == 0)
        refresh();
}

void DesignSurface::designCleared()
{
    grabbed_ = nullptr;
    entry_ = 0;
    borderedLabel_ = 0;
    page_.shownEntry.reset();
}
