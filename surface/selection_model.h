#pragma once

#include "document/selection.h"

#include <cstdint>
#include <functional>

// The design page's view of the design: what is selected, which of it is
// current, and which label carries the single-line border. The tools change
// it; the page redraws what it shows once an input is handled.
class SelectionModel {
public:
    const ViewState& view() const { return view_; }
    const Selection& selection() const { return view_.selection; }
    std::int32_t current() const { return view_.selection.current; }
    bool isSelected(std::int32_t number) const { return view_.selection.contains(number); }

    // Replaces the selection; its current one must be one of its numbers,
    // or 0 when it is empty.
    void select(Selection selection);
    // One component alone, or for 0 the window.
    void selectOnly(std::int32_t number) { select(Selection::of(number)); }
    // Ctrl+press: in if out, out if in. What goes in becomes current; when
    // the current one goes out, the one selected last before it is.
    void toggle(std::int32_t number);
    // Shift+press: in, and current.
    void add(std::int32_t number);
    // A selected component becomes the current one.
    void makeCurrent(std::int32_t number);
    // Drops components no longer shown, keeping the order of the rest.
    template <typename IsLive>
    void keepLive(IsLive isLive)
    {
        Selection kept = view_.selection;
        std::erase_if(kept.numbers, [&](std::int32_t number) { return !isLive(number); });
        if (!kept.contains(kept.current))
            kept.current = kept.empty() ? 0 : kept.numbers.back();
        if (!isLive(view_.borderedLabel))
            view_.borderedLabel = 0;
        select(std::move(kept));
    }

    void setBorderedLabel(std::int32_t number);
    void restore(ViewState view);

    // Told after every change.
    std::function<void()> onChanged;

private:
    void changed();

    ViewState view_;
};
