// The text a copy puts on the clipboard: the window and the chosen
// components alone, an ordinary design file that the reader takes into a
// scratch document as it takes any other.

#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/design_edits.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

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

}  // namespace
