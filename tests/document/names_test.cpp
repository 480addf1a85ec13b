// Which names the generated program can use, and which are never stored.

#include "document/names.h"

#include <gtest/gtest.h>

namespace {

TEST(UsableName, PythonIdentifiersThatAreNotKeywords)
{
    const struct {
        const char* name;
        bool usable;
    } cases[] = {
        {"按钮1", true},   {"_x", true},        {"a1", true},     {"Name_2", true}, {"π", true},
        {"ｘ", true},      {"self", true},      {"", false},      {"1a", false},    {"a b", false},
        {"a-b", false},    {"名字，", false},   {"名字。", false}, {"a.b", false},   {"class", false},
        {"None", false},   {"True", false},     {"lambda", false}, {"async", false}, {"Class", true},
        {"\xff", false},   {"a\xe4\xb8", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUsableName(c.name), c.usable) << '"' << c.name << '"';
}

TEST(ControlCharacters, LineBreaksAndControlsAnywhereInAName)
{
    const struct {
        const char* name;
        bool control;
    } cases[] = {
        {"按钮1", false},         {"a b", false},        {"\xff\xfe", false},  {"", false},
        {"a\nb", true},          {"a\rb", true},       {"\t", true},         {"x\x7f", true},
        {"\xc2\x85", true},     {"a\xe2\x80\xa8", true}, {"\xe2\x80\xa9" "b", true}, {"\x1b[0m", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasControlCharacter(c.name), c.control) << '"' << c.name << '"';
    EXPECT_TRUE(hasControlCharacter(std::string_view("a\0b", 3)));
}

TEST(FirstUnusableName, TheWindowFirstThenLiveComponentsInCreationOrder)
{
    DesignDocument document;
    EXPECT_EQ(firstUnusableName(document), std::nullopt);
    const std::int32_t first = document.addComponent(ComponentKind::Button);
    const std::int32_t second = document.addComponent(ComponentKind::Label);
    ComponentRecord record = *document.component(first);
    record.name = "a b";
    document.setComponent(record);
    record = *document.component(second);
    record.name = "class";
    document.setComponent(record);
    EXPECT_EQ(firstUnusableName(document), "a b");
    document.setDeleted(first, true);
    EXPECT_EQ(firstUnusableName(document), "class");
    WindowRecord window = document.window();
    window.name = "self";
    document.setWindow(window);
    EXPECT_EQ(firstUnusableName(document), "self");
}

}  // namespace
