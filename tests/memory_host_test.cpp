#include "host/memory_host.h"

#include <gtest/gtest.h>

namespace {

// Tags that are the creation numbers in order are found by position, all
// others through the hash; either way only the exact tag matches.
TEST(MemoryHost, FindsEveryTagExactlyWhateverItsShape)
{
    const std::vector<std::string> tags = {"1", "2", "9", "x", "04", "6", "", "3"};
    MemoryHost host;
    for (const std::string& tag : tags) {
        MemoryControl control;
        control.tag = tag;
        control.caption = "control " + tag;
        host.addControl(std::move(control));
    }
    for (const std::string& tag : tags) {
        const ControlRef found = host.findByTag(tag);
        ASSERT_TRUE(found) << '"' << tag << '"';
        EXPECT_EQ(host.caption(found), "control " + tag);
        EXPECT_EQ(host.tag(found), tag);
    }
    for (const char* absent : {"4", "5", "7", "8", "0", "01", "+1", " 1", "1 ", "X", "18446744073709551617"})
        EXPECT_FALSE(host.findByTag(absent)) << '"' << absent << '"';
}

}  // namespace
