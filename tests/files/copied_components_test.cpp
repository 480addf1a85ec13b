// The text a copy puts on the clipboard: the window and the chosen
// components alone, an ordinary design file that the reader takes into a
// scratch document as it takes any other.

#include "document/component_tree.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/design_edits.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

namespace {

using K = ComponentKind;

class CopiedComponents : public testing::Test {
protected:
    void SetUp() override
    {
        addEdited(design, K::Label, [](ComponentRecord& r) { r.caption = "用户名"; });
        addEdited(design, K::EditBox, [](ComponentRecord& r) {
            r.caption = "第一行\r\n第二行";
            r.bounds = {80, 10, 160, 40};
        });
        design.addComponent(K::Button);
        design.setDeleted(3, true);
        addEdited(design, K::RadioButton, [](ComponentRecord& r) {
            r.checked = "真";
            r.events.set(0, true);
        });
        editWindow(design, [](WindowRecord& w) { w.name = "登录"; });
    }

    DesignDocument design;
};

TEST_F(CopiedComponents, HoldTheWindowAndTheChosenComponentsInTheirOrder)
{
    const std::vector<std::int32_t> chosen = {4, 1, 2};
    const std::string text = designFileText(design, chosen);
    // The file of a design holding just those records.
    const std::deque<ComponentRecord> records = {*design.component(4), *design.component(1), *design.component(2)};
    EXPECT_EQ(text, designFileText(design.window(), records));

    DesignDocument scratch;
    ASSERT_EQ(readDesignFile(text, scratch), std::nullopt);
    EXPECT_EQ(scratch.window(), design.window());
    ASSERT_EQ(scratch.createdCount(), 3);
    for (std::int32_t at = 1; at <= 3; ++at) {
        // Read in the scratch document's numbering, every field as copied.
        ComponentRecord read = *scratch.component(at);
        EXPECT_EQ(read.number, at);
        read.number = chosen[static_cast<std::size_t>(at - 1)];
        EXPECT_EQ(read, *design.component(read.number)) << at;
    }
}

TEST_F(CopiedComponents, NoneChosenIsTheWindowAlone)
{
    const std::string text = designFileText(design, std::vector<std::int32_t>{});
    EXPECT_NE(text.find("  \"components\": []\n}\n"), std::string::npos);
    DesignDocument scratch;
    scratch.addComponent(K::Button);
    ASSERT_EQ(readDesignFile(text, scratch), std::nullopt);
    EXPECT_EQ(scratch.window(), design.window());
    EXPECT_EQ(scratch.createdCount(), 0);
}

TEST_F(CopiedComponents, ANumberWithoutAShownComponentIsPassedOver)
{
    EXPECT_EQ(designFileText(design, std::vector<std::int32_t>{0, 2, 3, 99, -1}),
              designFileText(design, std::vector<std::int32_t>{2}));
}

// A frame holding a button and a group box placed after it, the group box
// holding a list box; the button placed before the frame it was dragged into.
class CopiedContainers : public testing::Test {
protected:
    void SetUp() override
    {
        button = addEdited(design, K::Button, [](ComponentRecord& r) { r.bounds = {4, 6, 88, 32}; });
        loose = design.addComponent(K::Label);
        frame = addEdited(design, K::Frame, [](ComponentRecord& r) { r.bounds = {100, 50, 300, 200}; });
        group = addEdited(design, K::GroupBox, [&](ComponentRecord& r) {
            r.parent = frame;
            r.bounds = {10, 40, 200, 120};
        });
        list = addEdited(design, K::ListBox, [&](ComponentRecord& r) {
            r.parent = group;
            r.bounds = {7, 9, 100, 60};
            r.items = {"甲", "乙"};
        });
        design.setComponent([&] {
            ComponentRecord r = *design.component(button);
            r.parent = frame;
            return r;
        }());
        design.setDeleted(addEdited(design, K::Button, [&](ComponentRecord& r) { r.parent = group; }), true);
    }

    // The records a paste reads from the text, in the text's numbers.
    std::vector<ComponentRecord> readBack(const std::vector<std::int32_t>& chosen)
    {
        DesignDocument scratch;
        const std::optional<FileFault> fault = readDesignFile(designFileText(design, chosen), scratch);
        EXPECT_EQ(fault, std::nullopt);
        return {scratch.components().begin(), scratch.components().end()};
    }

    DesignDocument design;
    std::int32_t button = 0, loose = 0, frame = 0, group = 0, list = 0;
};

// A container copied with its contents keeps them, in whatever order they
// are chosen: a parent is the number its container has in the text.
TEST_F(CopiedContainers, KeepTheirContentsByTheirPlacesInTheText)
{
    const std::vector<std::int32_t> orders[] = {
        withContents(design, std::vector<std::int32_t>{frame}),
        {list, button, group, frame},
        {frame, loose, group, button, list},
    };
    for (const std::vector<std::int32_t>& chosen : orders) {
        const std::vector<ComponentRecord> read = readBack(chosen);
        ASSERT_EQ(read.size(), chosen.size());
        const auto placeOf = [&](std::int32_t number) {
            return static_cast<std::int32_t>(std::find(chosen.begin(), chosen.end(), number) - chosen.begin()) + 1;
        };
        for (std::size_t at = 0; at < chosen.size(); ++at) {
            const ComponentRecord& original = *design.component(chosen[at]);
            ComponentRecord expected = original;
            expected.number = static_cast<std::int32_t>(at) + 1;
            expected.parent = original.parent == 0 ? 0 : placeOf(original.parent);
            EXPECT_EQ(read[at], expected) << "component " << chosen[at] << " of " << chosen.size();
        }
    }
}

// A component copied without its container lies on the window, where it
// showed; a copied container holds what it held, deleted contents aside.
TEST_F(CopiedContainers, WithoutTheirContainerLieOnTheWindowWhereTheyShowed)
{
    const std::vector<ComponentRecord> read = readBack({list, group});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].parent, 2);
    EXPECT_EQ(read[0].bounds, design.component(list)->bounds);
    EXPECT_EQ(read[1].parent, 0);
    EXPECT_EQ(read[1].bounds, (Rect{110, 90, 200, 120}));
    EXPECT_EQ(read[1].bounds, absoluteBounds(design, *design.component(group)));

    const std::vector<ComponentRecord> alone = readBack({list});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].parent, 0);
    EXPECT_EQ(alone[0].bounds, (Rect{117, 99, 100, 60}));
    EXPECT_EQ(alone[0].items, design.component(list)->items);
}

}  // namespace
