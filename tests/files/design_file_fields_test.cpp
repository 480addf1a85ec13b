// The field table carries every kind of value the format needs, an array of
// texts too (a list box's items) before any field of the format has one:
// here a row of that kind stands beside the format's own.

#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

// The items, held for the test in the caption, one line each.
const ComponentField itemsRow = {
    "items", FieldType::Texts,
    [](ComponentRecord& record, FieldValue&& value) {
        record.caption.clear();
        for (const std::string& item : std::get<std::vector<std::string>>(value))
            record.caption += item + "\n";
    },
    [](const ComponentRecord& record) -> FieldView {
        thread_local std::vector<std::string> items;
        items.clear();
        for (std::size_t at = 0, end; (end = record.caption.find('\n', at)) != std::string::npos; at = end + 1)
            items.push_back(record.caption.substr(at, end - at));
        return std::span<const std::string>(items);
    }};

struct WithItems {
    WithItems()
    {
        const DesignFileFields& format = designFileFields();
        rows.assign(format.component.begin(), format.component.end());
        rows.push_back(itemsRow);
        fields = {format.window, rows};
    }
    std::vector<ComponentField> rows;
    DesignFileFields fields;
};

TEST(DesignFileFields, AnArrayOfTextsIsWrittenOnOneLineAndReadBack)
{
    const WithItems table;
    DesignDocument design;
    ComponentRecord box = design.freshComponent(ComponentKind::Label);
    box.caption = "甲\n乙 \"引号\"\n\n";
    design.addComponent(box);

    const std::string text = designFileText(design.window(), design.components(), table.fields);
    EXPECT_NE(text.find("      \"events\": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\n"
                        "      \"items\": [\"甲\", \"乙 \\\"引号\\\"\", \"\"]\n    }"),
              std::string::npos)
        << text;
    DesignDocument read;
    ASSERT_EQ(readDesignFile(text, read, table.fields), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, box.caption);

    ASSERT_EQ(readDesignFile(R"({"components": [{"items": [], "kind": "标签"}]})", read, table.fields), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, "");
    // The format itself has no such field.
    EXPECT_EQ(englishOf(readDesignFile(R"({"components": [{"kind": "标签", "items": []}]})", read)),
              R"(components[0]: unknown field "items")");
}

TEST(DesignFileFields, AnArrayOfTextsTakesStringsOnly)
{
    const WithItems table;
    const struct {
        std::string items;
        std::string fault;
    } cases[] = {
        {R"("a")", "components[0].items: expected an array of strings"},
        {"7", "components[0].items: expected an array of strings"},
        {"null", "components[0].items: expected an array of strings"},
        {"[1]", "components[0].items[0]: expected a string"},
        {R"(["a", null])", "components[0].items[1]: expected a string"},
        {R"(["a", "b", ["c"]])", "components[0].items[2]: expected a string"},
        {R"([{}])", "components[0].items[0]: expected a string"},
        {R"(["a", true])", "components[0].items[1]: expected a string"},
    };
    for (const auto& c : cases) {
        DesignDocument read;
        EXPECT_EQ(englishOf(readDesignFile(R"({"components": [{"kind": "标签", "items": )" + c.items + "}]}", read,
                                           table.fields)),
                  c.fault)
            << c.items;
    }
}

}  // namespace
