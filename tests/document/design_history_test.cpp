// Undo and redo of the design's steps.

#include "document/design_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using K = ComponentKind;

struct History : testing::Test {
    DesignDocument document;
    DesignHistory history{document};

    // One user action: whatever change runs inside it is one step.
    template <typename Change>
    void step(Change change, ViewState after = {}, std::string name = {})
    {
        history.beginStep(view);
        history.nameStep(std::move(name));
        change();
        history.endStep(after);
        view = after;
    }

    std::vector<ComponentRecord> records() const { return {document.components().begin(), document.components().end()}; }

    ViewState view;
};

TEST_F(History, EachStepUndoesToTheDesignBeforeItAndRedoesToTheOneAfter)
{
    std::vector<std::vector<ComponentRecord>> designs{records()};
    std::vector<WindowRecord> windows{document.window()};
    std::int32_t number = 0;
    step([&] { number = document.addComponent(K::RadioButton); }, {Selection::of(1), 0});
    step([&] {
        ComponentRecord record = *document.component(number);
        record.bounds = {10, 20, 30, 40};
        record.checked = "真";
        document.setComponent(record);
        document.setEventFlag(number, 3, true);
    });
    step([&] {
        WindowRecord window = document.window();
        window.clientSize = {500, 400};
        window.name = "登录";
        document.setWindow(window);
    });
    step([&] { document.setDeleted(number, true); });
    designs.push_back(records());
    windows.push_back(document.window());

    std::vector<std::vector<ComponentRecord>> undone;
    while (history.canUndo()) {
        ASSERT_TRUE(history.undo());
        undone.push_back(records());
    }
    // Back at the start but for the undone placement, which is now a deletion.
    ASSERT_EQ(document.createdCount(), 1);
    EXPECT_TRUE(document.component(1)->deleted);
    EXPECT_EQ(document.component(1)->bounds, (Rect{0, 0, 64, 20}));
    EXPECT_EQ(document.window(), windows.front());

    while (history.canRedo())
        ASSERT_TRUE(history.redo());
    EXPECT_EQ(records(), designs.back());
    EXPECT_EQ(document.window(), windows.back());
    EXPECT_EQ(history.undoCount(), 4u);
}

TEST_F(History, AnUndoReturnsTheViewBeforeItsStepAndARedoTheViewAfter)
{
    view = {};
    const ViewState first{Selection::of(1), 1};
    const ViewState second{{{1, 2}, 2}, 1};
    step([&] { document.addComponent(K::Label); }, first);
    step([&] { document.addComponent(K::Button); }, second);
    EXPECT_EQ(history.undo(), first);
    EXPECT_EQ(history.undo(), ViewState{});
    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(history.redo(), first);
}

TEST_F(History, AStepThatChangesNothingIsNoStepAndNestedStepsAreOne)
{
    std::int32_t number = 0;
    {
        const DesignHistory::Unrecorded unrecorded(history);
        number = document.addComponent(K::Button);  // not undoable
    }
    int told = 0;
    history.onChanged = [&] { ++told; };
    step([&] { document.setComponent(*document.component(number)); });
    step([&] {
        document.setDeleted(number, true);
        document.setDeleted(number, false);  // and back
    });
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(told, 0);

    step([&] {
        history.beginStep({});
        document.setEventFlag(number, 1, true);
        history.endStep({});
        document.setEventFlag(number, 2, true);
    });
    EXPECT_EQ(history.undoCount(), 1u);
    history.undo();
    EXPECT_FALSE(document.component(number)->events.any());
    EXPECT_EQ(told, 2);
}

TEST_F(History, ANewStepDropsWhatCouldHaveBeenRedone)
{
    step([&] { document.addComponent(K::Label); });
    step([&] { document.addComponent(K::Label); });
    history.undo();
    ASSERT_TRUE(history.canRedo());
    step([&] { document.addComponent(K::Label); });
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoCount(), 2u);
    // Numbers are never reused: the undone placement keeps number 2.
    EXPECT_EQ(document.createdCount(), 3);
    EXPECT_EQ(document.component(3)->name, "标签3");
}

TEST_F(History, KeepsTheNewestStepsUpToItsLimitAndForgetsOnClear)
{
    DesignDocument small;
    DesignHistory limited(small, 1000);
    {
        const DesignHistory::Unrecorded unrecorded(limited);
        small.addComponent(K::Button);
    }
    for (int i = 1; i <= 1005; ++i) {
        limited.beginStep({});
        small.setEventFlag(1, i % 16, i % 32 < 16);
        limited.endStep({});
    }
    EXPECT_EQ(limited.undoCount(), 1000u);
    while (limited.undo()) {
    }
    EXPECT_FALSE(limited.canUndo());

    step([&] { document.addComponent(K::Label); });
    document.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
}

TEST_F(History, KnowsWhetherTheDesignIsTheSavedOne)
{
    EXPECT_TRUE(history.isClean());
    step([&] { document.addComponent(K::Label); });
    EXPECT_FALSE(history.isClean());
    history.setClean();  // saved here
    step([&] { document.addComponent(K::Button); });
    EXPECT_FALSE(history.isClean());
    history.undo();
    EXPECT_TRUE(history.isClean());
    history.undo();
    EXPECT_FALSE(history.isClean());
    history.redo();
    EXPECT_TRUE(history.isClean());
    // A new step below the saved state drops it: it can never come back.
    history.undo();
    step([&] { document.addComponent(K::CheckBox); });
    history.undo();
    EXPECT_FALSE(history.isClean());
    history.clear();
    EXPECT_TRUE(history.isClean());

    DesignDocument small;
    DesignHistory limited(small, 3);
    {
        const DesignHistory::Unrecorded unrecorded(limited);
        small.addComponent(K::Button);
    }
    const auto tick = [&](int row) {
        limited.beginStep({});
        small.setEventFlag(1, row, true);
        limited.endStep({});
    };
    tick(1);
    limited.setClean();
    tick(2);
    tick(3);
    EXPECT_FALSE(limited.isClean());
    limited.undo();
    limited.undo();
    EXPECT_TRUE(limited.isClean());
    limited.redo();
    limited.redo();
    tick(4);  // the saved state is now where the oldest step left starts
    limited.undo();
    limited.undo();
    limited.undo();
    EXPECT_TRUE(limited.isClean());
    limited.redo();
    limited.redo();
    limited.redo();
    tick(5);  // and now it falls off the history
    while (limited.undo()) {
    }
    EXPECT_FALSE(limited.isClean());
}

// A design brought back from a recovery copy was never saved as it stands,
// and no undo or redo leads to a saved one.
TEST_F(History, ASavedStateCanBeMadeUnreachable)
{
    history.setCleanUnreachable();
    EXPECT_FALSE(history.isClean());
    step([&] { document.addComponent(K::Label); });
    history.undo();
    EXPECT_FALSE(history.isClean());
    history.redo();
    EXPECT_FALSE(history.isClean());
    history.setClean();
    EXPECT_TRUE(history.isClean());

    int told = 0;
    history.onChanged = [&] { ++told; };
    history.setCleanUnreachable();
    EXPECT_EQ(told, 1) << "the unsaved mark must follow";
    EXPECT_FALSE(history.isClean());
    history.clear();
    EXPECT_TRUE(history.isClean());
}

// The undo button names the step it takes back: the name the step was
// given last, its own after an undo and a redo.
TEST_F(History, EachStepKeepsItsName)
{
    EXPECT_EQ(history.undoName(), "");
    step([&] { document.addComponent(K::Label); }, {}, "放置 标签1");
    step(
        [&] {
            history.nameStep("早先的名字");
            document.addComponent(K::Button);
        },
        {}, "放置 按钮1");
    EXPECT_EQ(history.undoName(), "早先的名字");
    history.undo();
    EXPECT_EQ(history.undoName(), "放置 标签1");
    EXPECT_EQ(history.redoName(), "早先的名字");
}

// Consecutive steps with one key are one step: undone at once, back to
// before the first. Anything between them keeps them apart: another key, an
// undo, a save.
TEST_F(History, StepsWithOneKeyJoin)
{
    std::int32_t number = 0;
    step([&] { number = document.addComponent(K::Button); });
    const auto nudge = [&](const std::string& key) {
        history.beginStep({});
        history.setMergeKey(key);
        history.nameStep("微调 按钮1");
        ComponentRecord record = *document.component(number);
        record.bounds.left += 1;
        document.setComponent(record);
        history.endStep({});
    };
    const auto left = [&] { return document.component(number)->bounds.left; };
    nudge("右");
    nudge("右");
    nudge("右");
    EXPECT_EQ(history.undoCount(), 2u);
    EXPECT_EQ(left(), 3);
    history.undo();
    EXPECT_EQ(left(), 0);
    history.redo();
    EXPECT_EQ(left(), 3);

    nudge("下");
    EXPECT_EQ(history.undoCount(), 3u) << "another key is another step";
    history.undo();
    nudge("下");
    EXPECT_EQ(history.undoCount(), 3u);
    history.setClean();
    nudge("下");
    EXPECT_EQ(history.undoCount(), 4u) << "a save keeps the saved step whole";
    history.undo();
    EXPECT_TRUE(history.isClean());
}

// A change outside any step would be lost to undo: a debug build stops there.
TEST(HistoryDeathTest, AChangeOutsideAStepStopsADebugBuild)
{
    DesignDocument document;
    DesignHistory history(document);
    EXPECT_DEBUG_DEATH(document.addComponent(K::Label), "outside an undo step");
}

}  // namespace
