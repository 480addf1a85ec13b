#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The components the user has selected, in the order they were selected,
// and the current one among them: the one the sheet shows alone and the
// commands line the others up with. Nothing selected: the window is current.
struct Selection {
    std::vector<std::int32_t> numbers;
    std::int32_t current = 0;

    // One component alone, or for 0 the window.
    static Selection of(std::int32_t number) { return number == 0 ? Selection{} : Selection{{number}, number}; }

    bool empty() const { return numbers.empty(); }
    std::size_t size() const { return numbers.size(); }
    bool contains(std::int32_t number) const { return std::find(numbers.begin(), numbers.end(), number) != numbers.end(); }

    friend bool operator==(const Selection&, const Selection&) = default;
};

// What the user was looking at around a step: the selection, and the label
// carrying the single-line border (0 for none), which a press on a button
// leaves where it was. An undo returns to the view before its step, a redo
// to the view after it.
struct ViewState {
    Selection selection;
    std::int32_t borderedLabel = 0;
    friend bool operator==(const ViewState&, const ViewState&) = default;
};
