#pragma once

#include "document/event_rows.h"

#include <cstdint>

// Which of the event rows are ticked for one entry; row 0 is the
// left click.
class EventFlags {
public:
    bool ticked(int row) const { return inRange(row) && (bits_ >> row & 1u) != 0; }
    void set(int row, bool ticked)
    {
        if (!inRange(row))
            return;
        const auto bit = static_cast<std::uint32_t>(1u << row);
        bits_ = static_cast<std::uint32_t>(ticked ? bits_ | bit : bits_ & ~bit);
    }
    bool any() const { return bits_ != 0; }

    friend bool operator==(EventFlags, EventFlags) = default;

private:
    static bool inRange(int row) { return row >= 0 && row < eventRowCount; }

    std::uint32_t bits_ = 0;
};

static_assert(eventRowCount <= 32, "EventFlags holds one bit a row");
