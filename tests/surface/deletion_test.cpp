// Deleting a widget by a key: any key on a focused edit box, button, radio
// button or check box, the Delete key for the current label; modifiers and
// shortcuts delete nothing; a deletion is one undo step.

#include "tests/design_invariants.h"
#include "tests/support/kind_names.h"
#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

constexpr ComponentKind focusedKinds[] = {K::EditBox, K::Button, K::RadioButton, K::CheckBox};

TEST(DeleteByKey, AnyKeyOnAFocusedControlDeletesIt)
{
    for (ComponentKind kind : focusedKinds) {
        for (MemoryHost::Key key : {MemoryHost::Key::Other, MemoryHost::Key::Delete}) {
            MemoryWorkbench bench;
            const std::int32_t keep = bench.place(K::Label);
            const std::int32_t victim = bench.place(kind, 100, 10);
            const std::string at = kindTitle(kind) + (key == MemoryHost::Key::Delete ? " Delete" : " another key");
            bench.host.pressKey(key);
            EXPECT_FALSE(bench.host.isVisible(bench.control(victim))) << at;
            EXPECT_TRUE(bench.host.isVisible(bench.control(keep))) << at;
            EXPECT_EQ(bench.host.itemCount(), 2) << at;
            EXPECT_EQ(bench.host.currentIndex(), 0) << at;
            EXPECT_EQ(bench.host.sheetRowCount(), 8) << at;
            EXPECT_TRUE(bench.host.shapeBoxHasFocus()) << at;
            EXPECT_EQ(bench.document.deletedCount(), 1) << at;
            // The focus has gone to the grey frame: the next key deletes nothing.
            bench.host.pressKey(key);
            EXPECT_EQ(bench.document.deletedCount(), 1) << at;
            // A label has no key of its own; only the Delete key deletes it.
            bench.clickOn(keep);
            bench.host.pressKey(MemoryHost::Key::Other);
            EXPECT_TRUE(bench.host.isVisible(bench.control(keep))) << at;
            EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "") << at;
        }
    }
}

// Shift, Ctrl, Alt, Meta and Caps Lock alone, and chords with Ctrl or Alt
// (Ctrl+X, Alt+X, Ctrl+Delete) belong to the shortcuts: the host reports them
// as such, and they delete no focused widget. A key's release deletes nothing
// either: it was pressed somewhere else.
TEST(DeleteByKey, ModifiersChordsAndReleasesDeleteNothing)
{
    const struct {
        const char* title;
        MemoryHost::Key key;
        bool modifierOrChord;
        KeyState state;
    } cases[] = {
        {"a modifier alone", MemoryHost::Key::Other, true, KeyState::Pressed},
        {"a modifier held", MemoryHost::Key::Other, true, KeyState::Held},
        {"Ctrl+Delete", MemoryHost::Key::Delete, true, KeyState::Pressed},
        {"a key released", MemoryHost::Key::Other, false, KeyState::Released},
    };
    for (ComponentKind kind : focusedKinds) {
        for (const auto& c : cases) {
            MemoryWorkbench bench;
            const std::int32_t number = bench.place(kind);
            const std::size_t steps = bench.surface.history().undoCount();
            bench.host.pressKey(c.key, c.modifierOrChord, c.state);
            const std::string at = kindTitle(kind) + ": " + c.title;
            EXPECT_FALSE(bench.record(number).deleted) << at;
            EXPECT_TRUE(bench.host.hasFocus(bench.control(number))) << at;
            EXPECT_EQ(bench.surface.entry(), number) << at;
            EXPECT_EQ(bench.surface.history().undoCount(), steps) << at;
        }
    }
}

// Undone, the component comes back whole at its place in the selector, as
// the current entry; redone, it goes again.
TEST(DeleteUndo, TheComponentComesBackWhole)
{
    for (ComponentKind kind : allComponentKinds) {
        MemoryWorkbench bench;
        bench.place(K::Button, 200, 10);
        const std::int32_t number = bench.place(kind, 10, 10);
        bench.place(K::CheckBox, 200, 100);
        bench.clickOn(number);
        bench.type("宽度", "77");
        bench.tick(6, true);
        const ComponentRecord before = bench.record(number);
        const bool byDeleteKey = traitsOf(kind).deletedBy == DeletedBy::DeleteKeyWhileCurrent;
        bench.host.pressKey(byDeleteKey ? MemoryHost::Key::Delete : MemoryHost::Key::Other);
        ASSERT_TRUE(bench.record(number).deleted) << kindTitle(kind);

        ASSERT_TRUE(bench.surface.undo()) << kindTitle(kind);
        EXPECT_EQ(bench.record(number), before) << kindTitle(kind);
        EXPECT_TRUE(bench.host.isVisible(bench.control(number))) << kindTitle(kind);
        EXPECT_EQ(bench.host.itemText(2), entryText(before.name, kind)) << kindTitle(kind);
        EXPECT_EQ(bench.surface.entry(), number) << kindTitle(kind);
        EXPECT_TRUE(bench.host.isRowTicked(6)) << kindTitle(kind);
        EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "") << kindTitle(kind);

        ASSERT_TRUE(bench.surface.redo()) << kindTitle(kind);
        EXPECT_FALSE(bench.host.isVisible(bench.control(number))) << kindTitle(kind);
        EXPECT_EQ(bench.surface.entry(), 0) << kindTitle(kind);
        EXPECT_EQ(designInvariantFault(bench.surface, bench.host), "") << kindTitle(kind);
    }
}

// The Delete key deletes the current label wherever the focus is, except in
// a text being edited; with another entry current it deletes no label.
TEST(DeleteLabelByKey, DeleteKeyDeletesTheCurrentLabel)
{
    const struct {
        const char* title;
        bool labelCurrent;
        bool focusOnLabel;  // else on the grey frame
        MemoryHost::Key key;
        bool editingText;
        bool deleted;
        bool chord = false;
    } cases[] = {
        {"on the label", true, true, MemoryHost::Key::Delete, false, true},
        {"with the focus elsewhere", true, false, MemoryHost::Key::Delete, false, true},
        {"another key", true, true, MemoryHost::Key::Other, false, false},
        {"while typing", true, false, MemoryHost::Key::Delete, true, false},
        {"button current", false, false, MemoryHost::Key::Delete, false, false},
        {"Ctrl+Delete", true, true, MemoryHost::Key::Delete, false, false, true},
    };
    for (const auto& c : cases) {
        MemoryWorkbench bench;
        const std::int32_t label = bench.place(K::Label);
        const std::int32_t button = bench.place(K::Button, 100, 10);
        bench.clickOn(label);
        if (!c.focusOnLabel)
            bench.host.focusShapeBox();
        if (!c.labelCurrent)
            bench.pick(button);
        bench.host.editingText = c.editingText;
        bench.host.pressKey(c.key, c.chord);
        EXPECT_EQ(bench.record(label).deleted, c.deleted) << c.title;
        EXPECT_FALSE(bench.record(button).deleted) << c.title;
        EXPECT_EQ(bench.host.itemCount(), c.deleted ? 2 : 3) << c.title;
        if (c.deleted) {
            EXPECT_EQ(bench.host.currentIndex(), 0) << c.title;
            EXPECT_EQ(bench.surface.borderedLabel(), 0) << c.title;
            EXPECT_EQ(bench.host.labelBorder(bench.control(label)), LabelBorder::None) << c.title;
            EXPECT_TRUE(bench.host.shapeBoxHasFocus()) << c.title;
        }
    }
}

TEST(DeleteLabelByKey, HeldAndReleasedReportsDeleteOnlyOnce)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Label);
    const std::int32_t second = bench.place(K::Label, 100, 10);
    for (KeyState state : {KeyState::Pressed, KeyState::Held, KeyState::Released})
        bench.host.pressKey(MemoryHost::Key::Delete, false, state);
    EXPECT_FALSE(bench.host.isVisible(bench.control(second)));
    EXPECT_TRUE(bench.host.isVisible(bench.control(first)));
    EXPECT_EQ(bench.document.deletedCount(), 1);
    EXPECT_EQ(bench.surface.history().undoCount(), 3u);
}

// After deleting the bordered label, the next label pressed takes the border.
TEST(DeleteLabelByKey, NextPressedLabelIsBordered)
{
    MemoryWorkbench bench;
    const std::int32_t first = bench.place(K::Label);
    bench.place(K::Label, 100, 10);
    bench.host.pressKey(MemoryHost::Key::Delete);
    bench.clickOn(first);
    EXPECT_EQ(bench.host.labelBorder(bench.control(first)), LabelBorder::SingleLine);
    EXPECT_EQ(bench.host.currentIndex(), 1);
}

}  // namespace
