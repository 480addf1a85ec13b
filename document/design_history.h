#pragma once

#include "document/design_document.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <deque>
#include <unordered_map>
#include <vector>

// What the user was looking at around a step: the entry shown in the sheet
// (0 for the window) and the label carrying the border (0 for none). An undo
// returns to the view before its step, a redo to the view after it.
struct DesignView {
    std::int32_t entry = 0;
    std::int32_t borderedLabel = 0;
    friend bool operator==(const DesignView&, const DesignView&) = default;
};

// The undo history: every change the document reports between beginStep and
// endStep is one step, kept as the values before and after it. A step that
// changed nothing is dropped; a new step drops the steps that could have
// been redone. Numbers are never reused: undoing a placement deletes the
// component, and redoing it brings the same component back.
class DesignHistory final : public DesignObserver {
public:
    static constexpr std::size_t defaultLimit = 10'000;

    explicit DesignHistory(DesignDocument& document, std::size_t limit = defaultLimit);
    ~DesignHistory() override;
    DesignHistory(const DesignHistory&) = delete;
    DesignHistory& operator=(const DesignHistory&) = delete;

    // Steps nest: only the outermost pair makes a step.
    void beginStep(DesignView before);
    void endStep(DesignView after);
    bool inStep() const { return depth_ > 0; }

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    std::size_t undoCount() const { return done_; }
    std::size_t redoCount() const { return steps_.size() - done_; }

    // Puts the design back as it was before the last step, or forward to how
    // it was after the next one; returns the view to show, or none when
    // there is nothing to undo or redo (or a step is open).
    std::optional<DesignView> undo();
    std::optional<DesignView> redo();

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
        DesignView viewBefore;
        DesignView viewAfter;
    };

    void record(const ComponentRecord& before, const ComponentRecord& after);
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
};
