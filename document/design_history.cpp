#include "document/design_history.h"

#include <iterator>

DesignHistory::DesignHistory(DesignDocument& document, std::size_t limit) : document_(document), limit_(limit)
{
    document_.addObserver(*this);
}

DesignHistory::~DesignHistory()
{
    document_.removeObserver(*this);
}

void DesignHistory::beginStep(DesignView before)
{
    if (depth_++ > 0)
        return;
    open_ = {};
    open_.viewBefore = before;
    openIndex_.clear();
}

void DesignHistory::endStep(DesignView after)
{
    if (depth_ == 0 || --depth_ > 0)
        return;
    // A value changed and changed back within the step is no change.
    std::erase_if(open_.components, [](const ComponentChange& change) { return change.before == change.after; });
    if (open_.window && open_.window->before == open_.window->after)
        open_.window.reset();
    if (open_.components.empty() && !open_.window)
        return;
    open_.viewAfter = after;
    // The steps that could have been redone go, and with them a saved state
    // among them.
    steps_.resize(done_);
    if (clean_ && *clean_ > done_)
        clean_.reset();
    if (steps_.size() >= limit_) {
        const std::size_t dropped = steps_.size() - limit_ + 1;
        steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
        if (clean_)
            clean_ = *clean_ >= dropped ? std::optional(*clean_ - dropped) : std::nullopt;
    }
    steps_.push_back(std::move(open_));
    done_ = steps_.size();
    open_ = {};
    notify();
}

std::optional<DesignView> DesignHistory::undo()
{
    if (!canUndo() || inStep())
        return std::nullopt;
    const Step& step = steps_[--done_];
    applying_ = true;
    if (step.window)
        document_.setWindow(step.window->before);
    for (auto change = step.components.rbegin(); change != step.components.rend(); ++change)
        document_.setComponent(change->before);
    applying_ = false;
    notify();
    return step.viewBefore;
}

std::optional<DesignView> DesignHistory::redo()
{
    if (!canRedo() || inStep())
        return std::nullopt;
    const Step& step = steps_[done_++];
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
    steps_.clear();
    done_ = 0;
    clean_ = 0;
    open_ = {};
    openIndex_.clear();
    notify();
}

void DesignHistory::record(const ComponentRecord& before, const ComponentRecord& after)
{
    if (applying_ || depth_ == 0)
        return;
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
    deleted.deleted = true;
    this->record(deleted, record);
}

void DesignHistory::componentChanged(const ComponentRecord& before, const ComponentRecord& after)
{
    record(before, after);
}

void DesignHistory::windowChanged(const WindowRecord& before, const WindowRecord& after)
{
    if (applying_ || depth_ == 0)
        return;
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
