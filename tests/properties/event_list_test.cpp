// The event list: ticks follow the current entry; a tick by the user stores
// a flag, except the window's left click.

#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects the ticked rows in ascending order by asking the host about each row from 0 to
// eventRowCount - 1. An empty vector means no row is ticked on the entry being shown.
std::vector<int> tickedRows(const MemoryHost& host)
{
    std::vector<int> rows;
    for (int row = 0; row < eventRowCount; ++row)
        if (host.isRowTicked(row))
            rows.push_back(row);
    return rows;
}

// Counts the changes the document reports.
struct ChangeCount final : DesignObserver {
    // Every callback below adds one to this count. A test that only shows entries expects it to
    // end at 0.
    int changes = 0;
    void componentAdded(const ComponentRecord&) override { ++changes; }
    void componentChanged(const ComponentRecord&, const ComponentRecord&) override { ++changes; }
    void windowChanged(const WindowRecord&, const WindowRecord&) override { ++changes; }
    void designCleared() override { ++changes; }
};

// On the window entry, row 0 is refused completely: the host row, the window record and the undo
// history all stay unchanged. Row 11 on the same entry is still taken.
TEST(EventList, WindowLeftClickIsRefused)
{
    MemoryWorkbench bench;
    bench.tick(0, true);
    EXPECT_FALSE(bench.host.isRowTicked(0));
    EXPECT_FALSE(bench.document.window().events.ticked(0));
    EXPECT_FALSE(bench.surface.history().canUndo());

    bench.tick(11, true);
    EXPECT_TRUE(bench.host.isRowTicked(11));
    EXPECT_TRUE(bench.document.window().events.ticked(11));
}

// Both -1 and eventRowCount lie just outside 0..eventRowCount-1. Neither the label, which is
// current, nor the window gets a flag.
TEST(EventList, OutOfRangeRowsAreIgnored)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(ComponentKind::Label);
    // The count is taken after the label is placed, so only the two out-of-range calls could add
    // steps.
    const std::size_t steps = bench.surface.history().undoCount();
    bench.surface.eventRowChanged(-1, true);
    bench.surface.eventRowChanged(eventRowCount, true);
    EXPECT_FALSE(bench.record(label).events.any());
    EXPECT_FALSE(bench.document.window().events.any());
    EXPECT_EQ(bench.surface.history().undoCount(), steps);
}

TEST(EventList, TicksAreKeptPerEntry)
{
    MemoryWorkbench bench;
    const std::int32_t label = bench.place(ComponentKind::Label);
    bench.tick(0, true);
    bench.tick(7, true);
    // Placing the edit box makes it the current entry, so the list now shows its own flags.
    const std::int32_t box = bench.place(ComponentKind::EditBox, 100, 10);
    // A new component starts with nothing ticked.
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{});
    bench.tick(15, true);
    bench.pickWindow();
    bench.tick(3, true);

    bench.pick(label);
    EXPECT_EQ(tickedRows(bench.host), (std::vector<int>{0, 7}));
    bench.pick(box);
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{15});
    bench.pickWindow();
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{3});
    // The window's row 3 is unticked, and then the test moves to the label and back. This shows
    // the removal was stored and not only drawn.
    bench.tick(3, false);
    bench.pick(label);
    bench.pickWindow();
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{});
}

// Showing entries reads the design and never writes it.
TEST(EventList, ShowingEntriesChangesNothing)
{
    MemoryWorkbench bench;
    const std::int32_t button = bench.place(ComponentKind::Button);
    bench.tick(4, true);
    bench.pickWindow();
    bench.tick(9, true);
    // The observer is added only after the ticks, so only the picks and the refresh below are
    // counted.
    ChangeCount count;
    bench.document.addObserver(count);
    bench.pick(button);
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{4});
    bench.pickWindow();
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{9});
    bench.surface.refresh();
    // Here bench outlives count because it is declared first. Removing the observer keeps the
    // document from holding a reference to a destroyed local.
    bench.document.removeObserver(count);
    EXPECT_EQ(count.changes, 0);
}

// Each tick is a step of its own; undoing it shows the entry it was made on.
TEST(EventList, EachTickIsOneUndoStep)
{
    MemoryWorkbench bench;
    const std::int32_t check = bench.place(ComponentKind::CheckBox);
    bench.tick(1, true);
    bench.tick(2, true);
    // The test moves to the window first, so the undo must switch the list back to the check box.
    bench.pickWindow();

    ASSERT_TRUE(bench.surface.undo());
    EXPECT_EQ(bench.surface.entry(), check);
    EXPECT_EQ(tickedRows(bench.host), std::vector<int>{1});
    // The second undo removes row 1 as well. The two redos then bring back both rows, and a third
    // finds nothing left.
    ASSERT_TRUE(bench.surface.undo());
    EXPECT_FALSE(bench.record(check).events.any());
    ASSERT_TRUE(bench.surface.redo());
    ASSERT_TRUE(bench.surface.redo());
    EXPECT_EQ(tickedRows(bench.host), (std::vector<int>{1, 2}));
    EXPECT_FALSE(bench.surface.redo());
}

}  // namespace
