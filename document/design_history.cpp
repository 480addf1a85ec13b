/*
 * Records the document's changes as undo steps by observing it. Between the outermost beginStep
 * and endStep, each reported change goes into an open step that keeps, per component number, the
 * value before its first change and after its last, plus the window's. endStep drops changes that
 * returned to where they started, then merges the step into the last one or appends it, cutting
 * redoable steps and the oldest beyond the limit. Undo and redo write the kept values back with
 * recording off, and clean_ marks the step count of the saved design.
 */
#include "document/design_history.h"

#include <cassert>
#include <iterator>

// Registers with the document at once and unregisters on destruction, so the document must outlive
// the history.
DesignHistory::DesignHistory(DesignDocument& document, std::size_t limit) : document_(document), limit_(limit)
{
    document_.addObserver(*this);
}

DesignHistory::~DesignHistory()
{
    document_.removeObserver(*this);
}

void DesignHistory::beginStep(ViewState before)
{
    // Only the outermost begin resets the open step and its number index; inner ones just count.
    if (depth_++ > 0)
        return;
    open_ = {};
    open_.viewBefore = before;
    openIndex_.clear();
}

void DesignHistory::nameStep(std::string name)
{
    if (depth_ > 0)
        open_.name = std::move(name);
}

void DesignHistory::setMergeKey(std::string key)
{
    if (depth_ > 0)
        open_.mergeKey = std::move(key);
}

std::string_view DesignHistory::undoName() const
{
    return canUndo() ? std::string_view(steps_[done_ - 1].name) : std::string_view();
}

std::string_view DesignHistory::redoName() const
{
    return canRedo() ? std::string_view(steps_[done_].name) : std::string_view();
}

void DesignHistory::endStep(ViewState after)
{
    // An endStep with no open step is ignored, and inner ones only count down.
    if (depth_ == 0 || --depth_ > 0)
        return;
    // A value changed and changed back within the step is no change.
    std::erase_if(open_.components, [](const ComponentChange& change) { return change.before == change.after; });
    if (open_.window && open_.window->before == open_.window->after)
        open_.window.reset();
    if (open_.components.empty() && !open_.window)
        return;
    open_.viewAfter = std::move(after);
    if (mergeIntoLast()) {
        open_ = {};
        notify();
        return;
    }
    // The steps that could have been redone go, and with them a saved state
    // among them.
    steps_.resize(done_);
    if (clean_ && *clean_ > done_)
        clean_.reset();
    // With the limit 10 and 10 steps kept, one is dropped and the new one makes 10 again; a clean
    // index of 3 becomes 2, and one of 0 becomes unreachable.
    if (steps_.size() >= limit_) {
        const std::size_t dropped = steps_.size() - limit_ + 1;
        steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
        if (clean_)
            clean_ = *clean_ >= dropped ? std::optional(*clean_ - dropped) : std::nullopt;
    }
    steps_.push_back(std::move(open_));
    done_ = steps_.size();
    open_ = {};
    lastStepOpen_ = true;
    notify();
}

// Joins the open step to the last one: each component keeps its value from
// before the last step and takes its value after this one.
bool DesignHistory::mergeIntoLast()
{
    // Merging needs a key, a step made just now with nothing undone or saved since, and the same
    // key on that step; otherwise the open step stands alone.
    if (open_.mergeKey.empty() || !lastStepOpen_ || done_ == 0 || done_ != steps_.size() || clean_ == done_)
        return false;
    Step& last = steps_.back();
    if (last.mergeKey != open_.mergeKey)
        return false;
    std::unordered_map<std::int32_t, std::size_t> index;
    // Components new to the last step are appended with their own before values.
    for (std::size_t i = 0; i < last.components.size(); ++i)
        index.emplace(last.components[i].after.number, i);
    for (ComponentChange& change : open_.components) {
        if (const auto found = index.find(change.after.number); found != index.end())
            last.components[found->second].after = std::move(change.after);
        else
            last.components.push_back(std::move(change));
    }
    if (open_.window) {
        if (last.window)
            last.window->after = std::move(open_.window->after);
        else
            last.window = std::move(open_.window);
    }
    last.viewAfter = std::move(open_.viewAfter);
    last.name = std::move(open_.name);
    return true;
}

std::optional<ViewState> DesignHistory::undo()
{
    if (!canUndo() || inStep())
        return std::nullopt;
    const Step& step = steps_[--done_];
    lastStepOpen_ = false;
    // applying_ keeps the document's reports of these writes, and of the radio uncheckings they
    // cause, out of the history.
    applying_ = true;
    if (step.window)
        document_.setWindow(step.window->before);
    // Components are written back in the reverse of the order they first changed, the mirror of
    // redo.
    for (auto change = step.components.rbegin(); change != step.components.rend(); ++change)
        document_.setComponent(change->before);
    applying_ = false;
    notify();
    return step.viewBefore;
}

std::optional<ViewState> DesignHistory::redo()
{
    if (!canRedo() || inStep())
        return std::nullopt;
    const Step& step = steps_[done_++];
    lastStepOpen_ = false;
    applying_ = true;
    for (const ComponentChange& change : step.components)
        document_.setComponent(change.after);
    if (step.window)
        document_.setWindow(step.window->after);
    applying_ = false;
    notify();
    return step.viewAfter;
}

void DesignHistory::setClean()
{
    clean_ = done_;
    notify();
}

void DesignHistory::setCleanUnreachable()
{
    clean_.reset();
    notify();
}

void DesignHistory::clear()
{
    lastStepOpen_ = false;
    steps_.clear();
    done_ = 0;
    clean_ = 0;
    open_ = {};
    openIndex_.clear();
    notify();
}

// Whether a change reported now belongs to the open step. A change outside
// any step, other than the history's own and the unrecorded ones, would be
// lost to undo: a fault of the caller.
bool DesignHistory::recording()
{
    if (applying_ || unrecorded_ > 0)
        return false;
    assert(depth_ > 0 && "a change of the design outside an undo step");
    // In a release build a change outside any step is not kept.
    return depth_ > 0;
}

void DesignHistory::record(const ComponentRecord& before, const ComponentRecord& after)
{
    if (!recording())
        return;
    // The first report of a number in the step fixes its before; later ones only replace its
    // after, so moving component 5 twice keeps its original place as before and the second move as
    // after.
    const auto [found, added] = openIndex_.try_emplace(after.number, open_.components.size());
    if (added)
        open_.components.push_back({before, after});
    else
        open_.components[found->second].after = after;
}

void DesignHistory::componentAdded(const ComponentRecord& record)
{
    // Undoing a placement deletes what was placed; its number stays taken.
    ComponentRecord deleted = record;
    // The before is the same record marked deleted, so undoing writes it back deleted through
    // setComponent.
    deleted.deleted = true;
    this->record(deleted, record);
}

void DesignHistory::componentChanged(const ComponentRecord& before, const ComponentRecord& after)
{
    record(before, after);
}

void DesignHistory::windowChanged(const WindowRecord& before, const WindowRecord& after)
{
    if (!recording())
        return;
    // As for components, the first report keeps the window's before and later ones replace only
    // the after.
    if (open_.window)
        open_.window->after = after;
    else
        open_.window = WindowChange{before, after};
}

void DesignHistory::designCleared()
{
    clear();
}

void DesignHistory::notify()
{
    if (onChanged)
        onChanged();
}
