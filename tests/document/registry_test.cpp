// Numbers, tags, names and selector items as components come and go.

#include "document/registry.h"
#include "host/memory_host.h"
#include "tests/support/kind_names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

// The document and host the registry works on, started with the window
// entry listed, as the start-up sequence leaves them.
struct Registry : testing::Test {
    // Each test gets a fresh document and host, so numbering and selector state never carry over
    // between tests.
    Registry()
    {
        setInitialWindowProperties(document);
        // The templates must exist before any component is made; without them createComponent
        // returns an empty ref and records nothing, as RegistryWithoutTemplates checks.
        createDesignTemplates(host);
        // No component exists yet, so this lists the window as item 0 with value 0 and calls show
        // once, which is why a fresh fixture starts with shows at 1.
        listNewestEntry(document, host, show);
    }

    // Creates, shows and lists a component, as placing one does.
    ControlRef create(ComponentKind kind)
    {
        const ControlRef control = createComponent(document, host, kind);
        // The control is made visible before it is listed; RecordDefaults checks that the refresh
        // then runs with the new item current.
        host.setVisible(control, true);
        listNewestEntry(document, host, show);
        return control;
    }

    // Finds the control's selector item from its tag, which holds its number as text. For example,
    // tag "3" after number 2 was deleted gives index 2 (window, 1, 3). It then unlists that item.
    void remove(ControlRef control)
    {
        const int index = itemIndexOfNumber(host, numberFromTag(host.tag(control)));
        // The host fills both host roles that unlistComponent takes.
        unlistComponent(document, host, host, index, control, show);
    }

    // Searches every record, deleted ones included, because records are never removed. A deleted
    // name still finds its hidden control, and the first record with that name wins.
    ControlRef byName(std::string_view name) const
    {
        for (const ComponentRecord& record : document.componentRecords)
            if (record.name == name)
                return host.findByTag(std::to_string(record.number));
        // An empty ref means no record has the name; the Numbering test asserts on this before
        // removing anything.
        return {};
    }

    DesignDocument document;
    MemoryHost host;
    // Counts calls to show, so tests can check that each listing or unlisting refreshes exactly
    // once.
    int shows = 0;
    // What the selector looked like when the refresh ran.
    int currentAtShow = -2;
    // This is declared last but only used in the constructor body, after every member, host
    // included, is initialised.
    ShowSelectedEntry show = [this] {
        ++shows;
        currentAtShow = host.currentIndex();
    };
};

TEST_F(Registry, FreshStartListsOnlyTheWindow)
{
    ASSERT_EQ(host.itemCount(), 1);
    EXPECT_EQ(host.itemText(0), "启动窗口 (窗口)");
    EXPECT_EQ(host.itemValue(0), 0);
    // The window item carries number 0 and no component kind.
    EXPECT_EQ(host.itemKind(0), std::nullopt);
    EXPECT_EQ(host.currentIndex(), 0);
    EXPECT_EQ(shows, 1);
}

// An empty string stands for a property that kind's record leaves blank.
struct DefaultsCase {
    ComponentKind kind;
    const char* name;
    const char* alignment;
    const char* inputMode;
    const char* multiline;
    const char* scrollBars;
    const char* disabled;
    const char* checked;
};

class RecordDefaults : public Registry, public testing::WithParamInterface<DefaultsCase> {};

TEST_P(RecordDefaults, FirstOfItsKind)
{
    const DefaultsCase& c = GetParam();
    const ControlRef control = create(c.kind);

    // The window owns number 0, so the first component gets number 1 and tag "1".
    EXPECT_EQ(host.tag(control), "1");
    ASSERT_EQ(document.componentRecords.size(), 1u);
    const ComponentRecord& record = document.componentRecords[0];
    EXPECT_EQ(record.number, 1);
    EXPECT_EQ(record.name, c.name);
    EXPECT_EQ(record.alignment, c.alignment);
    EXPECT_EQ(record.inputMode, c.inputMode);
    EXPECT_EQ(record.multiline, c.multiline);
    EXPECT_EQ(record.scrollBars, c.scrollBars);
    EXPECT_EQ(record.disabled, c.disabled);
    EXPECT_EQ(record.checked, c.checked);
    EXPECT_EQ(record.events, EventFlags{});

    // Builds the same text the registry writes for the item, for example "标签1 (标签)".
    const std::string text = std::string(c.name) + " (" + std::string(kindWord(c.kind)) + ")";
    EXPECT_EQ(document.selectorTexts.back(), text);
    ASSERT_EQ(host.itemCount(), 2);
    EXPECT_EQ(host.itemText(1), text);
    EXPECT_EQ(host.itemValue(1), 1);
    EXPECT_EQ(host.itemKind(1), c.kind);
    EXPECT_EQ(host.currentIndex(), 1);
    // The new item was already current when the refresh ran, not selected afterwards.
    EXPECT_EQ(currentAtShow, 1);
}

// Test names come from kindTitle, so each instance is named after its kind.
INSTANTIATE_TEST_SUITE_P(
    EachKind, RecordDefaults,
    testing::Values(DefaultsCase{ComponentKind::Label, "标签1", "左对齐", "", "", "", "", ""},
                    DefaultsCase{ComponentKind::EditBox, "编辑框1", "左对齐", "正常输入", "假", "无", "假", ""},
                    DefaultsCase{ComponentKind::Button, "按钮1", "", "", "", "", "假", ""},
                    DefaultsCase{ComponentKind::RadioButton, "单选框1", "", "", "", "", "假", "假"},
                    DefaultsCase{ComponentKind::CheckBox, "复选框1", "", "", "", "", "假", "假"}),
    [](const auto& instance) { return kindTitle(instance.param.kind); });

// A step of a script: create a component of a kind, or delete one by name.
using Step = std::variant<ComponentKind, std::string>;

struct NumberingCase {
    const char* title;
    std::vector<Step> steps;
    // What the last created component gets.
    int number;
    const char* name;
    // This is the selector index of the last component, which depends on how many earlier items
    // were unlisted.
    int itemIndex;
};

class Numbering : public Registry, public testing::WithParamInterface<NumberingCase> {};

// In LabelAfterADeletedLabel, labels get numbers 1 to 3 and number 2 is deleted. The new label
// takes number 4 and name "标签4", neither reused, and its items are window, 1, 3, 4, so its index
// is 3.
TEST_P(Numbering, LastCreatedComponent)
{
    const NumberingCase& c = GetParam();
    ControlRef last;
    for (const Step& step : c.steps) {
        if (const auto* kind = std::get_if<ComponentKind>(&step)) {
            last = create(*kind);
        } else {
            const ControlRef victim = byName(std::get<std::string>(step));
            ASSERT_TRUE(victim) << std::get<std::string>(step);
            remove(victim);
        }
    }
    // Records are never erased, so the back record is the last one created even after deletions.
    const ComponentRecord& record = document.componentRecords.back();
    EXPECT_EQ(host.tag(last), std::to_string(c.number));
    EXPECT_EQ(record.number, c.number);
    EXPECT_EQ(record.name, c.name);
    EXPECT_EQ(host.currentIndex(), c.itemIndex);
    EXPECT_EQ(host.itemValue(c.itemIndex), c.number);
    EXPECT_EQ(host.itemText(c.itemIndex), document.selectorTexts.back());
    // Only unlisted components leave the selector, so items equal the window plus created minus
    // deleted.
    EXPECT_EQ(host.itemCount(), 1 + document.createdCount - document.deletedCount);
}

using K = ComponentKind;
INSTANTIATE_TEST_SUITE_P(
    Scripts, Numbering,
    testing::Values(NumberingCase{"CheckBoxFirst", {K::CheckBox}, 1, "复选框1", 1},
                    NumberingCase{"LabelAfterADeletedLabel",
                                  {K::Label, K::Label, K::Label, std::string("标签2"), K::Label},
                                  4,
                                  "标签4",
                                  3},
                    NumberingCase{"DeletedFirstLabelIsNotReused",
                                  {K::Label, K::Label, std::string("标签1"), K::Label},
                                  3,
                                  "标签3",
                                  2},
                    NumberingCase{"OrdinalsCountPerKind",
                                  {K::Label, K::Button, K::Label, K::EditBox, K::Button},
                                  5,
                                  "按钮2",
                                  5},
                    NumberingCase{"EverythingDeletedBefore",
                                  {K::RadioButton, K::RadioButton, std::string("单选框1"), std::string("单选框2"),
                                   K::RadioButton},
                                  3,
                                  "单选框3",
                                  1},
                    NumberingCase{"DeletionsOfOtherKindsShiftTheIndex",
                                  {K::Button, K::EditBox, std::string("按钮1"), K::CheckBox, std::string("编辑框1"),
                                   K::CheckBox},
                                  4,
                                  "复选框2",
                                  2}),
    [](const auto& instance) { return std::string(instance.param.title); });

TEST_F(Registry, UnlistingHidesTheControlShowsTheWindowAndFocusesTheFrame)
{
    create(ComponentKind::Label);
    const ControlRef button = create(ComponentKind::Button);
    create(ComponentKind::EditBox);
    host.focus(button);
    const int showsBefore = shows;

    // Index 2 is the button's item: window, label, button, edit box.
    unlistComponent(document, host, host, 2, button, show);

    EXPECT_EQ(document.deletedCount, 1);
    EXPECT_EQ(document.createdCount, 3);
    ASSERT_EQ(host.itemCount(), 3);
    EXPECT_EQ(host.itemText(1), "标签1 (标签)");
    EXPECT_EQ(host.itemText(2), "编辑框1 (编辑框)");
    EXPECT_FALSE(host.isVisible(button));
    // After unlisting, the window item becomes current and show runs once with it selected.
    EXPECT_EQ(host.currentIndex(), 0);
    EXPECT_EQ(shows, showsBefore + 1);
    EXPECT_EQ(currentAtShow, 0);
    EXPECT_TRUE(host.shapeBoxHasFocus());
    // The record and tag stay: numbers are never reused.
    EXPECT_EQ(document.componentRecords.size(), 3u);
    EXPECT_EQ(host.findByTag("2"), button);
}

TEST_F(Registry, WindowItemIsNeverUnlisted)
{
    const ControlRef label = create(ComponentKind::Label);
    // Index 0 is refused whatever control is passed, so nothing is counted, removed or hidden.
    unlistComponent(document, host, host, 0, label, show);
    EXPECT_EQ(document.deletedCount, 0);
    EXPECT_EQ(host.itemCount(), 2);
    EXPECT_TRUE(host.isVisible(label));
}

TEST_F(Registry, KindOfANumberHoldsAfterDeletion)
{
    create(ComponentKind::Label);
    const ControlRef radio = create(ComponentKind::RadioButton);
    create(ComponentKind::Label);
    remove(radio);
    // kindOfNumber reads the document, which keeps deleted records, while itemIndexOfNumber reads
    // the selector, which drops them.
    EXPECT_EQ(kindOfNumber(document, 2), ComponentKind::RadioButton);
    EXPECT_EQ(kindOfNumber(document, 1), ComponentKind::Label);
    // Number 4 was never created.
    EXPECT_EQ(kindOfNumber(document, 4), std::nullopt);
    EXPECT_EQ(itemIndexOfNumber(host, 2), -1);
    EXPECT_EQ(itemIndexOfNumber(host, 3), 2);
}

TEST_F(Registry, ItemOfEveryNumberAcrossDeletions)
{
    std::vector<ControlRef> made;
    for (int i = 0; i < 7; ++i)
        made.push_back(create(allComponentKinds[static_cast<std::size_t>(i % componentKindCount)]));
    // Positions 1, 4 and 5 in made are numbers 2, 5 and 6.
    for (int gone : {1, 4, 5})
        remove(made[static_cast<std::size_t>(gone)]);
    // Items: window, 1, 3, 4, 7.
    const std::pair<std::int32_t, int> cases[] = {{0, 0}, {1, 1}, {2, -1}, {3, 2}, {4, 3},
                                                  {5, -1}, {6, -1}, {7, 4}, {8, -1}, {-1, -1}};
    for (const auto& [number, index] : cases)
        EXPECT_EQ(itemIndexOfNumber(host, number), index) << number;
}

// No templates are created here, unlike the fixture.
TEST(RegistryWithoutTemplates, CreatesNothing)
{
    DesignDocument document;
    MemoryHost host;
    setInitialWindowProperties(document);
    EXPECT_FALSE(createComponent(document, host, ComponentKind::Button));
    EXPECT_EQ(document.createdCount, 0);
    EXPECT_TRUE(document.componentRecords.empty());
    // The window's text stays the only selector text.
    EXPECT_EQ(document.selectorTexts.size(), 1u);
}

// After any mix of creations and deletions the document and the selector
// agree with each other.
TEST_F(Registry, InvariantsHoldThroughARandomSession)
{
    // A fixed seed makes the session repeatable, so a failing step recurs.
    std::mt19937 random(20240611);
    std::vector<ControlRef> live;
    std::vector<ControlRef> deleted;
    for (int step = 0; step < 400; ++step) {
        // Removal happens on about one step in three, and only while something is live. The
        // short-circuit skips drawing a number when live is empty.
        if (live.empty() || random() % 3 != 0) {
            live.push_back(create(allComponentKinds[random() % componentKindCount]));
        } else {
            const std::size_t pick = random() % live.size();
            remove(live[pick]);
            deleted.push_back(live[pick]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(pick));
        }

        const std::int32_t created = document.createdCount;
        ASSERT_EQ(document.componentRecords.size(), static_cast<std::size_t>(created));
        for (std::int32_t k = 1; k <= created; ++k)
            ASSERT_EQ(document.componentRecords[static_cast<std::size_t>(k - 1)].number, k);
        std::size_t tags = 0;
        for (const auto& kindTags : document.kindTags)
            tags += kindTags.size();
        ASSERT_EQ(tags, static_cast<std::size_t>(created));
        // Texts are indexed by number, with the window's text at 0, which is what the lookup below
        // relies on.
        ASSERT_EQ(document.selectorTexts.size(), static_cast<std::size_t>(created) + 1);
        ASSERT_EQ(host.itemCount(), 1 + created - document.deletedCount);
        ASSERT_EQ(static_cast<std::size_t>(document.deletedCount), deleted.size());
        for (ControlRef control : live)
            ASSERT_TRUE(host.isVisible(control));
        for (ControlRef control : deleted)
            ASSERT_FALSE(host.isVisible(control));
        // Items stay in creation order, each naming its own component.
        for (int index = 1; index < host.itemCount(); ++index) {
            const int value = host.itemValue(index);
            // Strictly rising values also rule out two items with the same number.
            ASSERT_GT(value, host.itemValue(index - 1));
            ASSERT_EQ(host.itemText(index), document.selectorTexts[static_cast<std::size_t>(value)]);
            ASSERT_EQ(host.itemKind(index), kindOfNumber(document, value));
        }
    }
}

}  // namespace
