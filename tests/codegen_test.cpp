#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/generate_program.h"
#include "codegen/python_literal.h"
#include "tools/design_json.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

std::string generate(const std::string& json)
{
    LoadedDesign design;
    const std::string error = loadDesignJson(json, design);
    EXPECT_EQ(error, "");
    return generateProgram(design.document, design.host);
}

TEST(PythonQuoted, EscapesWhatPythonWouldMisread)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"标签 plain \"double\"", "标签 plain \"double\""},
        {"it's", "it\\'s"},
        {"a\\b", "a\\\\b"},
        {"a\r\nb", "a\\nb"},
        {"a\nb", "a\\nb"},
        {"a\rb", "a\\rb"},
        {"\r\r\n\n", "\\r\\n\\n"},
        {"tab\t", "tab\\t"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x01\x1f\x7f", "\\x01\\x1f\\x7f"},
        {"\xc2\x80\xe2\x80\xa8", "\xc2\x80\xe2\x80\xa8"},  // U+0080 and U+2028 are fine inside quotes
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pythonQuoted(c.in), c.out) << c.in;
}

TEST(CodeText, WriterOwnsIndentationAndLineEnds)
{
    CodeText text;
    text.line("class A:");
    text.indent();
    text.line({"def f(", "self", "):"});
    text.indent();
    text.whitespaceLine();
    text.blankLine();
    text.line("pass");
    text.dedent();
    text.dedent();
    text.line("");
    text.raw("x");
    text.indent();
    text.openIndentation();
    EXPECT_EQ(text.str(), "class A:\r\n    def f(self):\r\n        \r\n\r\n        pass\r\n\r\nx    ");
    EXPECT_EQ(text.size(), text.str().size());
}

TEST(CodeText, BlocksKeepEveryPieceInOrderAndNeverSplitALine)
{
    CodeText text, tail;
    tail.indent();
    std::string expected, expectedTail;
    for (int i = 0; i < 5000; ++i) {
        const std::string piece = std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), 'x');
        if (i % 3) {
            text.line({piece, "|"});
            expected += piece + "|\r\n";
        } else {
            tail.line(piece);
            expectedTail += "    " + piece + "\r\n";
        }
    }
    const std::string large(100000, 'y');  // longer than a block
    text.raw(large);
    expected += large;
    text.append(std::move(tail));
    text.line("end");  // at this text's own level, not the appended one's
    expected += expectedTail + "end\r\n";
    EXPECT_TRUE(tail.empty());
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.str(), expected);
    EXPECT_GT(text.blocks().size(), 3u);
    for (const std::string& block : text.blocks()) {
        if (block != large) {
            EXPECT_TRUE(block.ends_with("\r\n")) << "a line was split across blocks";
        }
    }

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(writeCodeText(text, file));
    std::rewind(file);
    std::string written(expected.size() + 1, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_EQ(written, expected);
}

std::string fileText(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

TEST(CodeText, StreamingWritesFullBlocksAndKeepsOnlyTheLast)
{
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    CodeText text, methods;
    text.streamTo(file);
    std::string expected, expectedMethods;
    for (int i = 0; i < 20000; ++i) {
        const std::string piece(static_cast<std::size_t>(i % 50), static_cast<char>('a' + i % 26));
        text.line(piece);
        expected += piece + "\r\n";
        methods.line({piece, "m"});
        expectedMethods += piece + "m\r\n";
        ASSERT_EQ(text.blocks().size(), 1u);
    }
    text.append(std::move(methods));
    text.openIndentation();
    EXPECT_LT(fileText(file).size(), expected.size());  // the last block is still held
    EXPECT_TRUE(text.flush());
    EXPECT_TRUE(text.blocks().empty());
    EXPECT_EQ(text.size(), expected.size() + expectedMethods.size());
    EXPECT_EQ(fileText(file), expected + expectedMethods);
    std::fclose(file);
}

TEST(CodeText, StreamingReportsAFailedWrite)
{
    std::FILE* readOnly = std::fopen("/dev/null", "r");
    ASSERT_NE(readOnly, nullptr);
    CodeText text;
    text.streamTo(readOnly);
    for (int i = 0; i < 10000; ++i)
        text.line("a line of some length to fill more than one block");
    EXPECT_FALSE(text.flush());
    std::fclose(readOnly);
}

TEST(GenerateProgram, WindowSizeAndResizableFlag)
{
    const struct {
        std::string window;
        std::string sizeLine;
        std::string resizable;
    } cases[] = {
        // The design window is never smaller than its frame.
        {R"("outerWidth": 5, "outerHeight": 0, "resizable": "真")", "(0, 0, (screenwidth - 0) / 2",
         "width=True, height=True"},
        {R"("resizable": "是")", "(340, 220,", "width=False, height=False"},
    };
    for (const auto& c : cases) {
        const std::string program = generate(R"({"window": {)" + c.window + "}}");
        EXPECT_NE(program.find(c.sizeLine), std::string::npos) << c.window;
        EXPECT_NE(program.find(".resizable(" + c.resizable + ")"), std::string::npos) << c.window;
    }
}

TEST(GenerateProgram, RadioGroupVariableStandsBeforeFirstVisibleButton)
{
    const std::string program = generate(R"({"components": [
        {"kind": "单选框", "visible": false, "checked": "真"},
        {"kind": "单选框", "left": 20}]})");
    EXPECT_EQ(count(program, "tk.IntVar()"), 1u);
    EXPECT_EQ(program.find("self.单选框选中变量.set("), std::string::npos);
    EXPECT_NE(program.find("self.单选框选中变量 = tk.IntVar()\r\n        self.单选框2_标题 = tk.StringVar()"),
              std::string::npos);
    EXPECT_EQ(program.find("单选框1"), std::string::npos);
}

TEST(GenerateProgram, KindsComeOutInFixedOrderWhateverTheCreationOrder)
{
    const std::string program = generate(R"({"components": [
        {"kind": "复选框"}, {"kind": "单选框"}, {"kind": "按钮"}, {"kind": "编辑框"}, {"kind": "标签"}]})");
    const std::size_t label = program.find("tk.Label(");
    const std::size_t entry = program.find("tk.Entry(");
    const std::size_t button = program.find("tk.Button(");
    const std::size_t radio = program.find("tk.Radiobutton(");
    const std::size_t check = program.find("tk.Checkbutton(");
    EXPECT_LT(label, entry);
    EXPECT_LT(entry, button);
    EXPECT_LT(button, radio);
    EXPECT_LT(radio, check);
}

TEST(GenerateProgram, TagWithoutRecordIsPassedOver)
{
    // A broken link between tag and record must not be followed.
    DesignDocument document;
    setInitialWindowProperties(document);
    document.kindTags[kindIndex(ComponentKind::Button)] = {"1", "7"};
    document.createdCount = 1;
    document.componentRecords.push_back(defaultRecord(ComponentKind::Button, 1, 1));
    MemoryHost host;
    for (const char* tag : {"1", "7"}) {
        MemoryControl control;
        control.tag = tag;
        control.caption = tag == std::string("1") ? "按钮" : "孤儿";
        host.addControl(control);
    }
    const std::string program = generateProgram(document, host);
    EXPECT_EQ(count(program, "tk.Button("), 1u);
    EXPECT_EQ(program.find("孤儿"), std::string::npos);
}

}  // namespace
