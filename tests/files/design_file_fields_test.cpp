// The field tables: every kind of value the format needs, an array of texts
// (a list box's items) too, and rows the format does not have yet, tried
// out beside its own by the same reader and writer.

#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

TEST(DesignFileFields, AnArrayOfTextsIsWrittenOnOneLineAndReadBack)
{
    DesignDocument design;
    ComponentRecord box = design.freshComponent(ComponentKind::ListBox);
    box.items = {"甲", "乙 \"引号\" \\", "", "\xF0\x9F\x98\x80"};
    design.addComponent(box);

    const std::string text = designFileText(design);
    EXPECT_NE(text.find("      \"items\": [\"甲\", \"乙 \\\"引号\\\" \\\\\", \"\", \"\xF0\x9F\x98\x80\"],\n"),
              std::string::npos)
        << text;
    DesignDocument read;
    ASSERT_EQ(readDesignFile(text, read), std::nullopt);
    EXPECT_EQ(read.component(1)->items, box.items);

    ASSERT_EQ(readDesignFile(R"({"format": 2, "components": [{"items": [], "kind": "组合框"}]})", read), std::nullopt);
    EXPECT_EQ(read.component(1)->items, std::vector<std::string>{});
}

// Where the program was exported is the window's last field, kept as
// written: a path relative to the design file's folder.
TEST(DesignFileFields, TheExportTargetIsTheWindowsLastField)
{
    DesignDocument read;
    ASSERT_EQ(readDesignFile(R"({"format": 2, "window": {"exportPath": "../程序/登录.py"}})", read), std::nullopt);
    EXPECT_EQ(read.window().exportPath, "../程序/登录.py");
    const std::string text = designFileText(read);
    EXPECT_NE(text.find("    \"exportPath\": \"../程序/登录.py\"\n  },\n"), std::string::npos) << text;

    DesignDocument fresh;
    EXPECT_NE(designFileText(fresh).find("    \"exportPath\": \"\"\n  },\n"), std::string::npos);
}

TEST(DesignFileFields, AnArrayOfTextsTakesLinesOnly)
{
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
        {R"(["a", "b\r"])", "components[0].items[1]: holds a control character or line break"},
        {R"(["\u2028"])", "components[0].items[0]: holds a control character or line break"},
        {R"(["a", "b", "\t"])", "components[0].items[2]: holds a control character or line break"},
    };
    for (const auto& c : cases) {
        DesignDocument read;
        EXPECT_EQ(englishOf(readDesignFile(R"({"format": 2, "components": [{"kind": "列表框", "items": )" + c.items +
                                               "}]}",
                                           read)),
                  c.fault)
            << c.items;
    }
}

// A row of a kind of value the format has, under a key it has not: the
// caption's lines as an array. It is written last, as its row is, and read
// wherever it stands.
const ComponentField linesRow = {
    "lines", FieldType::Texts,
    [](ComponentRecord& record, FieldValue&& value) {
        record.caption.clear();
        for (const std::string& line : std::get<std::vector<std::string>>(value))
            record.caption += line + "|";
    },
    [](const ComponentRecord& record) -> FieldView {
        thread_local std::vector<std::string> lines;
        lines.clear();
        for (std::size_t at = 0, end; (end = record.caption.find('|', at)) != std::string::npos; at = end + 1)
            lines.push_back(record.caption.substr(at, end - at));
        return std::span<const std::string>(lines);
    }};

struct WithLines {
    WithLines()
    {
        const DesignFileFields& format = designFileFields();
        rows.assign(format.component.begin(), format.component.end());
        rows.push_back(linesRow);
        fields = {format.window, rows};
    }
    std::vector<ComponentField> rows;
    DesignFileFields fields;
};

TEST(DesignFileFields, ARowTriedOutIsWrittenAndReadLikeTheFormatsOwn)
{
    const WithLines table;
    DesignDocument design;
    ComponentRecord label = design.freshComponent(ComponentKind::Label);
    label.caption = "甲|乙||";
    design.addComponent(label);

    const std::string text = designFileText(design.window(), design.components(), table.fields);
    EXPECT_NE(text.find("      \"valueChanged\": 0,\n"
                        "      \"lines\": [\"甲\", \"乙\", \"\"]\n    }"),
              std::string::npos)
        << text;
    DesignDocument read;
    ASSERT_EQ(readDesignFile(text, read, table.fields), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, label.caption);

    ASSERT_EQ(readDesignFile(R"({"components": [{"lines": [], "kind": "标签"}]})", read, table.fields), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, "");
    // The format itself has no such field.
    EXPECT_EQ(englishOf(readDesignFile(R"({"format": 2, "components": [{"kind": "标签", "lines": []}]})", read)),
              R"(components[0]: unknown field "lines")");
}

}  // namespace
