// Copying a design into the live one, as opening a file does, with the
// progress a long copy shows.

#include "document/design_copy.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(DesignCopy, ProgressCountsEveryComponentUpToTheTotal)
{
    DesignDocument from;
    for (int i = 0; i < 7; ++i)
        from.addComponent(allComponentKinds[static_cast<std::size_t>(i) % allComponentKinds.size()]);
    from.setDeleted(3, true);

    DesignDocument to;
    to.addComponent(ComponentKind::Label);
    std::vector<std::pair<std::int32_t, std::int32_t>> told;
    copyDesign(from, to, [&](std::int32_t copied, std::int32_t total) {
        told.emplace_back(copied, total);
        // The component counted is in the live design by now.
        EXPECT_EQ(to.createdCount(), copied);
    });
    ASSERT_EQ(told.size(), 7u);
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i], std::make_pair(static_cast<std::int32_t>(i + 1), 7));
    EXPECT_EQ(to.window(), from.window());
    EXPECT_TRUE(to.components() == from.components());

    told.clear();
    const DesignDocument empty;
    copyDesign(empty, to, [&](std::int32_t copied, std::int32_t total) { told.emplace_back(copied, total); });
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(to.createdCount(), 0);
}

}  // namespace
