// The event list: ticks follow the current entry; a tick by the user stores
// a flag, except the window's left click.

#include "properties/event_list.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> tickedRows(const MemoryHost& host)
{
    std::vector<int> rows;
    for (int row = 0; row < eventRowCount; ++row)
        if (host.isRowTicked(row))
            rows.push_back(row);
    return rows;
}

void tick(MemoryWorkbench& bench, int row, int state)
{
    bench.host.setRowTicked(row, state != 0);  // what the user's click does
    storeEventFlag(bench.page(), row, state);
}

TEST(EventList, StateStoresTheFlag)
{
    const struct {
        int state;
        std::int32_t flag;
    } cases[] = {{1, 1}, {2, 1}, {-1, 1}, {0, 0}};
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const ControlRef button = bench.place(ComponentKind::Button);
        tick(bench, 0, 1);
        tick(bench, 0, c.state);
        EXPECT_EQ(bench.record(button).events[0], c.flag) << c.state;
    }
}

TEST(EventList, WindowLeftClickIsRefused)
{
    MemoryWorkbench bench;
    tick(bench, 0, 1);
    EXPECT_FALSE(bench.host.isRowTicked(0));
    EXPECT_EQ(bench.document.windowRecord.events[0], 0);

    tick(bench, 11, 1);
    EXPECT_TRUE(bench.host.isRowTicked(11));
    EXPECT_EQ(bench.document.windowRecord.events[11], 1);
}

TEST(EventList, OutOfRangeRowsAreIgnored)
{
    MemoryWorkbench bench;
    const ControlRef label = bench.place(ComponentKind::Label);
    storeEventFlag(bench.page(), -1, 1);
    storeEventFlag(bench.page(), eventRowCount, 1);
    EXPECT_EQ(bench.record(label).events, EventFlags{});
    EXPECT_EQ(bench.document.windowRecord.events, EventFlags{});
}

TEST(EventList, TicksAreKeptPerEntry)
{
    MemoryWorkbench bench;
    const ControlRef label = bench.place(ComponentKind::Label);
    tick(bench, 0, 1);
    tick(bench, 7, 1);
    const ControlRef box = bench.place(ComponentKind::EditBox);
    // A new component starts with nothing ticked.
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{});
    tick(bench, 15, 1);
    bench.pickWindow();
    tick(bench, 3, 1);

    bench.pick(label);
    EXPECT_EQ(tickedRows(bench.host), (std::vector<int>{0, 7}));
    bench.pick(box);
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{15});
    bench.pickWindow();
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{3});
    tick(bench, 3, 0);
    bench.pick(label);
    bench.pickWindow();
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{});
}

// Filling the list shows the flags and never writes one, not even the
// window's left-click flag that a design from elsewhere may carry.
TEST(EventList, RefillNeverWritesAFlag)
{
    MemoryWorkbench bench;
    bench.document.windowRecord.events[0] = 1;
    bench.document.windowRecord.events[9] = 1;
    const EventFlags before = bench.document.windowRecord.events;
    bench.host.setRowTicked(0, true);
    refillEventList(bench.page());
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{9});
    EXPECT_EQ(bench.document.windowRecord.events, before);
}

}  // namespace
