#pragma once

#include "document/design_document.h"
#include "document/selection.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The undo history: every change the document reports between beginStep and
// endStep is one step, kept as the values before and after it, with a name
// the undo button shows ("粘贴 3 个组件"). A step that changed nothing is
// dropped; a new step drops the steps that could have been redone. Numbers
// are never reused: undoing a placement deletes the component, and redoing
// it brings the same component back. Every change must come inside a step,
// or inside an Unrecorded scope; a debug build stops at any other.
class DesignHistory final : public DesignObserver {
public:
    static constexpr std::size_t defaultLimit = 10'000;

    explicit DesignHistory(DesignDocument& document, std::size_t limit = defaultLimit);
    ~DesignHistory() override;
    DesignHistory(const DesignHistory&) = delete;
    DesignHistory& operator=(const DesignHistory&) = delete;

    // Steps nest: only the outermost pair makes a step.
    void beginStep(ViewState before);
    void endStep(ViewState after);
    bool inStep() const { return depth_ > 0; }
    // Names the open step; the last name given stands.
    void nameStep(std::string name);
    // A step that ends with the same key as the step before it, with
    // nothing undone or saved in between, joins that step: consecutive
    // nudges of one selection in one direction are one step.
    void setMergeKey(std::string key);

    // Changes the history does not keep, as when a whole design is put in
    // place of another: the history is cleared after them.
    class Unrecorded {
    public:
        explicit Unrecorded(DesignHistory& history) : history_(history) { ++history_.unrecorded_; }
        ~Unrecorded() { --history_.unrecorded_; }
        Unrecorded(const Unrecorded&) = delete;
        Unrecorded& operator=(const Unrecorded&) = delete;

    private:
        DesignHistory& history_;
    };

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    std::size_t undoCount() const { return done_; }
    std::size_t redoCount() const { return steps_.size() - done_; }
    // The names of the steps an undo and a redo would take; empty when none.
    std::string_view undoName() const;
    std::string_view redoName() const;

    // Puts the design back as it was before the last step, or forward to how
    // it was after the next one; returns the view to show, or none when
    // there is nothing to undo or redo (or a step is open).
    std::optional<ViewState> undo();
    std::optional<ViewState> redo();

    // Forgets every step: a new or opened design starts without history,
    // and as it was saved.
    void clear();

    // The design as it stands is the one saved (or started, or opened):
    // isClean holds until a step is made, undone or redone away from it,
    // and again when undo or redo comes back to it.
    void setClean();
    bool isClean() const { return clean_ == done_; }
    // No state the history can reach is the saved one, as for a design
    // brought back from a recovery copy: isClean stays false until the next
    // setClean (or clear).
    void setCleanUnreachable();

    // Told whenever what can be undone or redone may have changed.
    std::function<void()> onChanged;

    // DesignObserver
    void componentAdded(const ComponentRecord& record) override;
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override;
    void windowChanged(const WindowRecord& before, const WindowRecord& after) override;
    void designCleared() override;

private:
    struct ComponentChange {
        ComponentRecord before;
        ComponentRecord after;
    };
    struct WindowChange {
        WindowRecord before;
        WindowRecord after;
    };
    struct Step {
        std::vector<ComponentChange> components;  // in the order first changed
        std::optional<WindowChange> window;
        ViewState viewBefore;
        ViewState viewAfter;
        std::string name;
        std::string mergeKey;
    };

    void record(const ComponentRecord& before, const ComponentRecord& after);
    bool recording();
    bool mergeIntoLast();
    void notify();

    DesignDocument& document_;
    std::size_t limit_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;  // steps_[0 .. done_) are applied
    // The number of applied steps the saved design had; none when that
    // design can no longer be reached.
    std::optional<std::size_t> clean_ = 0;
    int depth_ = 0;
    Step open_;
    std::unordered_map<std::int32_t, std::size_t> openIndex_;  // number -> open_.components index
    bool applying_ = false;
    int unrecorded_ = 0;
    // The last step was made just now: nothing undone, redone or saved since.
    bool lastStepOpen_ = false;
};
