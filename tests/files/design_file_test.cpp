// The design file reader: what it builds, and every way it refuses input.
#include "base/design_frame.h"
#include "codegen/generate_program.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/design_edits.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace {

using K = ComponentKind;

// Reads the text into a throwaway document and gives the fault's English line, so a clean read
// yields the empty string that later checks compare against.
std::string loadError(const std::string& json)
{
    DesignDocument document;
    return englishOf(readDesignFile(json, document));
}

const std::string bom = "\xef\xbb\xbf";

// The tool's line for a syntax error: one line, with the parser's reason in
// Chinese words rather than its own.
void expectChineseSyntaxLine(const FileFault& fault, const std::string& context)
{
    // The check is textual: the line must open with "第 ", hold no CR or LF, and must not carry the
    // parser's own detail wrapped in full-width brackets.
    const std::string chinese = chineseLine(fault);
    EXPECT_TRUE(chinese.starts_with("第 ")) << context << "\n gave: " << chinese;
    EXPECT_EQ(chinese.find_first_of("\r\n"), std::string::npos) << context;
    EXPECT_EQ(chinese.find("（" + fault.detail + "）"), std::string::npos) << context << "\n gave: " << chinese;
}

TEST(DesignFile, MissingFieldsTakeTheDefaultsOfAFreshWidget)
{
    // A file that names only kinds and no window, so every other field must come out as a fresh
    // widget's would.
    DesignDocument document;
    ASSERT_EQ(readDesignFile(R"({"components": [{"kind": "编辑框"}, {"kind": "标签"}, {"kind": "编辑框"}]})", document),
              std::nullopt);
    // With no window object at all, the window stays exactly as a fresh design's.
    EXPECT_EQ(document.window(), initialWindow());
    EXPECT_EQ(document.createdCount(), 3);
    // Numbers are 1-based positions in the file, so the two edit boxes at positions one and three
    // are numbered 1 and 3.
    EXPECT_EQ(document.numbersOf(K::EditBox), (std::vector<std::int32_t>{1, 3}));
    // Builds the same three kinds through addComponent so each record can be compared whole, field
    // by field, with what the reader made.
    DesignDocument fresh;
    for (const K kind : {K::EditBox, K::Label, K::EditBox})
        fresh.addComponent(kind);
    for (std::int32_t number = 1; number <= 3; ++number)
        EXPECT_EQ(*document.component(number), *fresh.component(number)) << number;
    // The third component is the second edit box, so the naming counter gives it the suffix 2, and
    // it gets the default 120 by 20 bounds at the origin.
    EXPECT_EQ(document.component(3)->name, "编辑框2");
    EXPECT_EQ(document.component(3)->bounds, (Rect{0, 0, 120, 20}));
}

// The file names every field the document holds; an older file's fields
// mean what they meant.
TEST(DesignFile, FieldsGoToTheirRecords)
{
    DesignDocument document;
    // No format number means format 1. The label's "visible": false is format 1's way of saying
    // deleted, and its events array has a 2 in the last row.
    ASSERT_EQ(readDesignFile(R"({"format": 1, "components": [
        {"kind": "复选框", "deleted": true, "top": 5, "checked": "真", "name": "勾"},
        {"kind": "标签", "visible": false, "events": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,2]},
        {"kind": "按钮", "deleted": false, "fontName": "宋体", "fontSize": 12}],
        "window": {"caption": "", "outerWidth": 107, "outerHeight": 70, "left": -3, "top": 2147483647,
                   "name": "主窗", "resizable": "真"}})",
                             document),
              std::nullopt);
    EXPECT_EQ(document.createdCount(), 3);
    // Two are deleted: the check box through "deleted": true, and the label through "visible":
    // false, read as its opposite.
    EXPECT_EQ(document.deletedCount(), 2);
    const ComponentRecord& box = *document.component(1);
    EXPECT_EQ(box.kind, K::CheckBox);
    EXPECT_TRUE(box.deleted);
    // Only top comes from the file; left, width and height keep the check box defaults.
    EXPECT_EQ(box.bounds, (Rect{0, 5, 64, 20}));
    EXPECT_EQ(box.checked, "真");
    EXPECT_EQ(box.name, "勾");
    const ComponentRecord& label = *document.component(2);
    EXPECT_TRUE(label.deleted);
    EXPECT_TRUE(label.events.ticked(1));
    EXPECT_FALSE(label.events.ticked(15));  // only a 1 ticks a row
    const ComponentRecord& button = *document.component(3);
    EXPECT_FALSE(button.deleted);
    EXPECT_EQ(button.fontName, "宋体");
    EXPECT_EQ(button.fontSize, 12);
    const WindowRecord& window = document.window();
    EXPECT_EQ(window.name, "主窗");
    EXPECT_EQ(window.caption, "");
    // The file stores outer sizes; the reader subtracts designFrame, so 107 by 70 outside becomes
    // 107 minus the frame width by 70 minus the frame height.
    EXPECT_EQ(window.clientSize, (Size{107 - designFrame.width, 70 - designFrame.height}));
    EXPECT_EQ(window.left, -3);
    // Window position is kept as read even at INT32_MAX; only the size is held to what the window
    // system shows, as the range test below also shows.
    EXPECT_EQ(window.top, 2147483647);
    EXPECT_EQ(window.resizable, "真");
    // The next of a kind follows every one read, deleted ones included.
    EXPECT_EQ(document.component(document.addComponent(K::CheckBox))->name, "复选框2");
}

TEST(DesignFile, ReadingStartsFromAnEmptyDesign)
{
    DesignDocument document;
    // Puts content into the document first; after the read, none of it may survive.
    document.addComponent(K::Button);
    editWindow(document, [](WindowRecord& w) { w.caption = "旧"; });
    ASSERT_EQ(readDesignFile(R"({"components": [{"kind": "按钮"}]})", document), std::nullopt);
    // One, not two: the earlier button is gone, and the window caption is back to its initial
    // value.
    EXPECT_EQ(document.createdCount(), 1);
    EXPECT_EQ(document.window(), initialWindow());
}

TEST(DesignFile, WindowLeftClickIsNeverTicked)
{
    DesignDocument document;
    // Every one of the 16 rows is set to 1, yet row 0 of the window must still come out unticked
    // while row 1 ticks.
    ASSERT_EQ(readDesignFile(R"({"window": {"events": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}})", document), std::nullopt);
    EXPECT_FALSE(document.window().events.ticked(0));
    EXPECT_TRUE(document.window().events.ticked(1));
}

TEST(DesignFile, TextsKeepEveryCharacter)
{
    DesignDocument document;
    ASSERT_EQ(readDesignFile(bom + R"({"window": {"name": ")" + bom + R"(窗", "caption": "\ufeff标题"},
        "components": [{"kind": "标签", "caption": "\uFEFF按钮", "name": ")" + bom + R"(名"},
                       {"kind": "编辑框", "caption": "C:\\data\u0000\ud83d\ude00", "fontName": "\"F\"/\/"}]})",
                             document),
              std::nullopt);
    EXPECT_EQ(document.window().name, bom + "窗");
    EXPECT_EQ(document.window().caption, bom + "标题");
    EXPECT_EQ(document.component(1)->caption, bom + "按钮");
    EXPECT_EQ(document.component(1)->name, bom + "名");
    // The explicit length 12 is needed because the embedded NUL would end a C string: "C:\data" is
    // 7 bytes, the NUL 1, and the surrogate pair joined into one 4-byte UTF-8 character makes 12.
    EXPECT_EQ(document.component(2)->caption, std::string("C:\\data\0😀", 12));
    // An escaped quote decodes to a quote and the escaped slash "\/" to a plain slash.
    EXPECT_EQ(document.component(2)->fontName, "\"F\"//");
    // The kept BOMs must reach the generated program unchanged, in the component's variable name
    // and in the window title.
    const std::string program = generateProgram(document);
    EXPECT_NE(program.find("self." + bom + "名_标题.set('" + bom + "按钮')"), std::string::npos);
    EXPECT_NE(program.find(".title('" + bom + "标题')"), std::string::npos);
}

// The file takes any 32-bit integer; the design holds geometry to what the
// window system shows, as it does for any edit.
TEST(DesignFile, IntegersTakeTheWholeSigned32BitRange)
{
    DesignDocument document;
    // Each extreme is accepted by the reader. Width is written as -0 and the last event row holds
    // -7.
    ASSERT_EQ(readDesignFile(R"({"window": {"outerWidth": -2147483648, "outerHeight": 2147483647, "left": -2147483648},
                                 "components": [{"kind": "按钮", "left": -2147483648, "top": 2147483647,
                                                 "width": -0, "fontSize": -2147483648,
                                                 "events": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-7]}]})",
                             document),
              std::nullopt);
    // Geometry is held afterwards: left -2147483648 becomes -32767, top 2147483647 becomes 32767,
    // and -0 reads as width 0.
    EXPECT_EQ(document.component(1)->bounds, (Rect{-32767, 32767, 0, 32}));
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so negating
    // it would not give an int; fontSize itself is kept unheld.
    EXPECT_EQ(document.component(1)->fontSize, -2147483647 - 1);
    // -7 is read as a valid integer but does not tick the row.
    EXPECT_FALSE(document.component(1)->events.ticked(15));
    // Outer width -2147483648 minus the frame is held to 0, and the largest outer height is held
    // to 32767.
    EXPECT_EQ(document.window().clientSize, (Size{0, 32767}));
    EXPECT_EQ(document.window().left, -2147483647 - 1);
}

// Every rule of the format, each broken once. The message must start with
// the field (or the place of a syntax error) and contain the problem.
TEST(DesignFile, BadInputGivesOneLineNamingTheField)
{
    // Fifteen zeros with no closing bracket; cases append ",x]" to test the 16th element, or
    // ",0,0]" to make 17 elements.
    const std::string events15 = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const struct {
        std::string json;
        std::string field;
        std::string problem;
    } cases[] = {
        // Syntax, as nlohmann's strict parser finds it.
        {"", "input at line 1, column 1", "not valid JSON (unexpected end of input"},
        {"not json", "input at line 1, column 2", "invalid literal"},
        {R"({"window": {"caption": "C:\data"}})", "input at line 1, column 28", "forbidden character after backslash"},
        {"{\"window\": {\"caption\": \"a\tb\"}}", "input at line 1, column 26", "control character U+0009"},
        {"{\"window\": {\"caption\": \"a\nb\"}}", "input at line 1, column 26", "control character U+000A"},
        {R"({"window": {"caption": "\ud800x"}})", "input at line 1, column 31", "surrogate U+D800..U+DBFF"},
        {R"({"window": {"caption": "\uDBFF"}})", "input at line 1, column 31", "surrogate U+D800..U+DBFF"},
        {R"({"window": {"name": "a\udc00"}})", "input at line 1, column 28", "surrogate U+DC00..U+DFFF"},
        {"{\"window\": {\"caption\": \"\xff\"}}", "input at line 1, column 25", "ill-formed UTF-8"},
        {"{\"window\": {\"caption\": \"\xed\xa0\x80\"}}", "input at line 1, column 25", "ill-formed UTF-8"},
        {"{\"window\": {\"caption\": \"\xc0\xaf\"}}", "input at line 1, column 25", "ill-formed UTF-8"},
        {"{} x", "input at line 1, column 4", "expected end of input"},
        {"{}\n{}", "input at line 2, column 1", "expected end of input"},
        {R"({"window": {"outerWidth": 1.}})", "input at line 1, column 29", "expected digit after '.'"},
        {R"({"window": {"outerWidth": 012}})", "input at line 1, column 29", "unexpected number literal"},
        {R"({"window": {"outerWidth": -01}})", "input at line 1, column 29", "unexpected number literal"},
        {R"({"window": {"outerWidth": NaN}})", "input at line 1, column 27", "invalid literal"},
        {R"({"window": {"outerWidth": Infinity}})", "input at line 1, column 27", "invalid literal"},
        {R"({"window": {"outerWidth": -Infinity}})", "input at line 1, column 28", "invalid number"},
        {R"({"window": {"outerWidth": 1e999}})", "input at line 1, column 31", "number out of range"},
        {R"({"components": [{"kind": "按钮"},]})", "input at line 1, column 32", "unexpected ']'"},
        {"{\"window\": {}, // note\n}", "input at line 1, column 16", "invalid literal"},
        // Structure and types.
        {"[1]", "input", "expected a JSON object"},
        {R"("text")", "input", "expected a JSON object"},
        {R"({"window": 3})", "window", "expected an object"},
        {R"({"window": null})", "window", "expected an object"},
        {R"({"components": {}})", "components", "expected an array"},
        {R"({"components": [1]})", "components[0]", "expected an object"},
        {R"({"components": [{"kind": "按钮"}, []]})", "components[1]", "expected an object"},
        {R"({"window": {"caption": 7}})", "window.caption", "expected a string"},
        {R"({"window": {"resizable": true}})", "window.resizable", "expected a string"},
        {R"({"components": [{"kind": "按钮", "disabled": true}]})", "components[0].disabled", "expected a string"},
        {R"({"components": [{"kind": "按钮", "name": ["a"]}]})", "components[0].name", "expected a string"},
        {R"({"components": [{"kind": "按钮", "visible": 1}]})", "components[0].visible", "expected true or false"},
        {R"({"components": [{"kind": "按钮", "visible": null}]})", "components[0].visible", "expected true or false"},
        {R"({"components": [{"kind": 1}]})", "components[0].kind", "expected a string"},
        // Integers: 32-bit, no fraction, no exponent.
        {R"({"components": [{"kind": "按钮", "left": "16"}]})", "components[0].left", "expected a 32-bit integer"},
        {R"({"window": {"outerWidth": 16.0}})", "window.outerWidth", "expected a 32-bit integer, got \"16.0\""},
        {R"({"window": {"outerWidth": 3.5}})", "window.outerWidth", "expected a 32-bit integer, got \"3.5\""},
        {R"({"window": {"outerHeight": 1e2}})", "window.outerHeight", "expected a 32-bit integer, got \"1e2\""},
        {R"({"window": {"outerHeight": 1E+2}})", "window.outerHeight", "got \"1E+2\""},
        {R"({"window": {"outerHeight": 2147483648}})", "window.outerHeight", "got \"2147483648\""},
        {R"({"window": {"outerHeight": -2147483649}})", "window.outerHeight", "got \"-2147483649\""},
        {R"({"window": {"outerHeight": 18446744073709551615}})", "window.outerHeight", "got \"18446744073709551615\""},
        {R"({"window": {"outerHeight": 99999999999999999999999}})", "window.outerHeight",
         "got \"99999999999999999999999\""},
        {R"({"components": [{"kind": "按钮", "fontSize": 9.0}]})", "components[0].fontSize", "expected a 32-bit"},
        // Events: exactly 16 integers.
        {R"({"window": {"events": [1,2]}})", "window.events", "expected an array of 16 integers"},
        {R"({"window": {"events": []}})", "window.events", "expected an array of 16 integers"},
        {R"({"window": {"events": 1}})", "window.events", "expected an array of 16 integers"},
        {R"({"components": [{"kind": "按钮", "events": )" + events15 + ",0,0]}]}", "components[0].events",
         "expected an array of 16 integers"},
        {R"({"components": [{"kind": "按钮", "events": )" + events15 + ",\"1\"]}]}", "components[0].events[15]",
         "expected a 32-bit integer"},
        {R"({"components": [{"kind": "按钮", "events": )" + events15 + ",1.0]}]}", "components[0].events[15]",
         "got \"1.0\""},
        {R"({"components": [{"kind": "按钮", "events": [[0]]}]})", "components[0].events[0]", "expected a 32-bit"},
        {R"({"components": [{"kind": "按钮", "events": )" + events15 + ",4294967296]}]}",
         "components[0].events[15]", "got \"4294967296\""},
        // The format: this tool's or an older one.
        {R"({"format": 3, "window": {"title": "x"}})", "format", "3 is newer than this tool reads (2)"},
        {R"({"window": {}, "format": 2147483647})", "format", "2147483647 is newer than this tool reads (2)"},
        {R"({"format": 0})", "format", "0 is not a format number (1 and up)"},
        {R"({"format": -1})", "format", "-1 is not a format number"},
        {R"({"format": "1"})", "format", "expected a 32-bit integer"},
        {R"({"format": 1.0})", "format", "expected a 32-bit integer, got \"1.0\""},
        {R"({"format": 4294967296})", "format", "got \"4294967296\""},
        {R"({"format": 1, "format": 1})", "input", "duplicate field \"format\""},
        {R"({"window": {"format": 1}})", "window", "unknown field \"format\""},
        {R"({"window": {"left": "3"}})", "window.left", "expected a 32-bit integer"},
        {R"({"window": {"top": 2147483648}})", "window.top", "got \"2147483648\""},
        // Deleted, or in older files visible: one of them.
        {R"({"components": [{"kind": "按钮", "deleted": 0}]})", "components[0].deleted", "expected true or false"},
        {R"({"components": [{"kind": "按钮"}, {"visible": true, "kind": "按钮", "deleted": false}]})",
         "components[1].deleted", "not allowed together with \"visible\""},
        {R"({"components": [{"deleted": true, "visible": false, "kind": "按钮"}]})", "components[0].visible",
         "not allowed together with \"deleted\""},
        // Names: no control character or line break, which would break out
        // of the program line the name stands in.
        {R"({"window": {"name": "a\nimport os"}})", "window.name", "holds a control character or line break"},
        {R"({"components": [{"kind": "按钮"}, {"kind": "按钮"}, {"kind": "标签", "name": "x\r"}]})",
         "components[2].name", "holds a control character or line break"},
        {R"({"components": [{"name": "a\u2028b", "kind": "标签"}]})", "components[0].name", "line break"},
        {R"({"components": [{"kind": "标签", "name": "a\u0085b"}]})", "components[0].name", "line break"},
        {R"({"components": [{"kind": "标签", "name": "\u0000"}]})", "components[0].name", "line break"},
        {R"({"components": [{"kind": "标签", "name": "a\u007f"}]})", "components[0].name", "line break"},
        // Keys: known, once, spelled exactly.
        {R"({"comp": []})", "input", "unknown field \"comp\""},
        {R"({"window": {"title": "x"}})", "window", "unknown field \"title\""},
        {R"({"components": [{"kind": "按钮"}, {"kind": "按钮", "colour": 1}]})", "components[1]",
         "unknown field \"colour\""},
        {R"({"Window": {}})", "input", "unknown field \"Window\""},
        {R"({"components": [{"\ufeffkind": "按钮"}]})", "components[0]", "unknown field \"\\ufeffkind\""},
        {R"({"components": [{")" + bom + R"(kind": "按钮"}]})", "components[0]", "unknown field \"\\ufeffkind\""},
        {R"({"components": [{"kind ": "按钮"}]})", "components[0]", "unknown field \"kind \""},
        {R"({"window": {}, "window": {}})", "input", "duplicate field \"window\""},
        {R"({"components": [], "window": {}, "components": []})", "input", "duplicate field \"components\""},
        {R"({"window": {"name": "a", "name": "a"}})", "window", "duplicate field \"name\""},
        {R"({"components": [{"kind": "按钮", "left": 1, "left": 2}]})", "components[0]", "duplicate field \"left\""},
        {R"({"components": [{"kind": "按钮", "kind": "按钮"}]})", "components[0]", "duplicate field \"kind\""},
        // Kinds: present and spelled exactly.
        {R"({"components": [{"name": "x"}]})", "components[0].kind", "missing"},
        {R"({"components": [{"kind": "按钮"}, {}]})", "components[1].kind", "missing"},
        {R"({"components": [{"kind": "窗口"}]})", "components[0].kind", "unknown kind \"窗口\""},
        {R"({"components": [{"kind": "\ufeff按钮"}]})", "components[0].kind", "unknown kind \"\\ufeff按钮\""},
        {R"({"components": [{"kind": "按钮 "}]})", "components[0].kind", "unknown kind \"按钮 \""},
        {R"({"components": [{"kind": "按钮\u0000"}]})", "components[0].kind", "unknown kind \"按钮\\x00\""},
        // Whatever the offending text holds, the message stays one short line.
        {R"({"components": [{"kind": "按钮", ")" + std::string(1 << 20, 'k') + R"(": 1}]})", "components[0]",
         "unknown field \"" + std::string(80, 'k') + "\"..."},
        {R"({"window": {"a\r\nb\u2028c\u0085": 1}})", "window", "unknown field \"a\\r\\nb\\u2028c\\u0085\""},
        {R"({"components": [{"kind": ")" + std::string(1000, '\\') + R"("}]})", "components[0].kind",
         "unknown kind \"" + std::string(160, '\\') + "\"..."},
        {R"({"window": {"caption": ")" + std::string(1 << 20, 'x') + "\\q\"}}", "input at line 1, column 1048602",
         "near \"" + std::string(59, 'x') + "\\\\q\\\"}}\""},
        {"{\"window\": {\"caption\": \"a\n\x01\"}}", "input at line 1, column 26", "near \"{\\\"window\\\": "},
    };
    // Column numbers point at the character after a bad backslash: with the 24-character prefix
    // {"window": {"caption": ", the d of "C:\data" sits at 28, and after 1<<20 x's the q sits at
    // 1048602.
    for (const auto& c : cases) {
        const std::string error = loadError(c.json);
        // Only the first 120 bytes of the input are printed, so a failure on the megabyte-long
        // cases stays readable.
        const std::string shown = c.json.substr(0, 120);
        // rfind at position 0 succeeds only at the start, so this checks that the message begins
        // with the field path and a colon.
        EXPECT_EQ(error.rfind(c.field + ": ", 0), 0u) << shown << "\n gave: " << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << shown << "\n gave: " << error;
        // Every message stays one line under 400 bytes, even when the offending key or kind is a
        // megabyte long or holds CR, LF, U+2028 or U+0085.
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << shown;
        EXPECT_LT(error.size(), 400u) << shown;
    }
}

// What format 2 brought, each rule broken once: the line quillform-gen
// prints and the line the tool shows.
TEST(DesignFile, LaterKindsAndFieldsAreRefusedInBothLanguages)
{
    // Wraps a component list into a document that declares format 2, where parents, items, ranges,
    // valueChanged and canvas colours are known.
    const auto inFormat2 = [](const std::string& components) {
        return R"({"format": 2, "components": [)" + components + "]}";
    };
    const struct {
        std::string json;
        std::string english;
        std::string chinese;
    } cases[] = {
        // Parents: a container of the file, resolved once all of it is read.
        {inFormat2(R"({"kind": "按钮", "parent": 2})"),
         "components[0].parent: 2 is no component's number (0 is the window, 1 the first component)",
         "components[0].parent：没有编号为 2 的组件（0 是窗口，1 是第一个组件）"},
        {inFormat2(R"({"kind": "框架"}, {"kind": "按钮", "parent": -1})"),
         "components[1].parent: -1 is no component's number (0 is the window, 1 the first component)",
         "components[1].parent：没有编号为 -1 的组件（0 是窗口，1 是第一个组件）"},
        {inFormat2(R"({"kind": "框架"}, {"kind": "框架", "parent": 2})"),
         "components[1].parent: the component's own number", "components[1].parent：是这个组件自己的编号"},
        {inFormat2(R"({"kind": "按钮"}, {"kind": "标签", "parent": 1})"),
         "components[1].parent: component 1 is not a container (框架 or 分组框)",
         "components[1].parent：1 号组件不是容器（应为框架或分组框）"},
        {inFormat2(R"({"kind": "标签", "parent": 2}, {"kind": "画布", "deleted": true})"),
         "components[0].parent: component 2 is not a container (框架 or 分组框)",
         "components[0].parent：2 号组件不是容器（应为框架或分组框）"},
        {inFormat2(R"({"kind": "框架", "parent": 2}, {"kind": "分组框", "parent": 1})"),
         "components[0].parent: a ring of containers, each inside the next",
         "components[0].parent：容器互相包含，形成了环"},
        // A component inside a ring, and the ring named by its first member.
        {inFormat2(R"({"kind": "按钮", "parent": 3}, {"kind": "框架", "parent": 4}, {"kind": "框架", "parent": 2},
                      {"kind": "分组框", "parent": 3})"),
         "components[1].parent: a ring of containers, each inside the next",
         "components[1].parent：容器互相包含，形成了环"},
        {inFormat2(R"({"kind": "框架"}, {"kind": "按钮", "parent": 3}, {"kind": "框架", "deleted": true, "parent": 1})"),
         "components[1].parent: container 3 is deleted, and this component is not",
         "components[1].parent：容器 3 已删除，而这个组件没有删除"},
        // Items: a line each.
        {inFormat2(R"({"kind": "列表框", "items": ["甲", "乙\n丙"]})"),
         "components[0].items[1]: holds a control character or line break",
         "components[0].items[1]：含有控制字符或换行符"},
        {inFormat2(R"({"kind": "组合框", "items": ["\u0000"]})"),
         "components[0].items[0]: holds a control character or line break",
         "components[0].items[0]：含有控制字符或换行符"},
        {inFormat2(R"({"kind": "列表框", "items": ["a", 1]})"), "components[0].items[1]: expected a string",
         "components[0].items[1]：应为字符串"},
        // Ranges: Tk takes no spin box running backwards.
        {inFormat2(R"({"kind": "微调框", "maximum": 5, "minimum": 10})"), "components[0].minimum: above the maximum (5)",
         "components[0].minimum：最小值大于最大值 (5)"},
        {inFormat2(R"({"kind": "微调框", "minimum": 101})"), "components[0].minimum: above the maximum (100)",
         "components[0].minimum：最小值大于最大值 (100)"},
        // The value-changed row: 0 or 1.
        {inFormat2(R"({"kind": "滑块", "valueChanged": 2})"), R"(components[0].valueChanged: expected 0 or 1, got "2")",
         R"(components[0].valueChanged：应为 0 或 1，实际为 "2")"},
        {inFormat2(R"({"kind": "滑块", "valueChanged": -1})"),
         R"(components[0].valueChanged: expected 0 or 1, got "-1")",
         R"(components[0].valueChanged：应为 0 或 1，实际为 "-1")"},
        {inFormat2(R"({"kind": "列表框", "valueChanged": 1.0})"),
         R"(components[0].valueChanged: expected 0 or 1, got "1.0")",
         R"(components[0].valueChanged：应为 0 或 1，实际为 "1.0")"},
        {inFormat2(R"({"kind": "列表框", "valueChanged": true})"), "components[0].valueChanged: expected 0 or 1",
         "components[0].valueChanged：应为 0 或 1"},
        // A canvas's colour as Tk reads it.
        {inFormat2(R"({"kind": "画布", "background": "nocolour"})"),
         R"(components[0].background: not a Tk colour "nocolour" (a colour name or #RRGGBB))",
         R"(components[0].background："nocolour" 不是 Tk 的颜色（应为颜色名称或 #RRGGBB）)"},
        {inFormat2(R"({"kind": "按钮"}, {"kind": "画布", "background": "#12345"})"),
         R"(components[1].background: not a Tk colour "#12345" (a colour name or #RRGGBB))",
         R"(components[1].background："#12345" 不是 Tk 的颜色（应为颜色名称或 #RRGGBB）)"},
        {inFormat2(R"({"kind": "画布", "background": ""})"),
         R"(components[0].background: not a Tk colour "" (a colour name or #RRGGBB))",
         R"(components[0].background："" 不是 Tk 的颜色（应为颜色名称或 #RRGGBB）)"},
        // A format 1 file has format 1's keys and kinds, wherever it says
        // its format, and when it says none.
        {R"({"format": 1, "components": [{"kind": "按钮", "parent": 0}]})", R"(components[0]: unknown field "parent")",
         R"(components[0]：未知字段 "parent")"},
        {R"({"window": {"exportPath": "登录.py"}})", R"(window: unknown field "exportPath")",
         R"(window：未知字段 "exportPath")"},
        {R"({"components": [{"kind": "按钮", "valueChanged": 0}], "format": 1})",
         R"(components[0]: unknown field "valueChanged")", R"(components[0]：未知字段 "valueChanged")"},
        {R"({"components": [{"kind": "按钮"}, {"kind": "按钮", "items": []}, {"kind": "按钮", "step": 1}]})",
         R"(components[1]: unknown field "items")", R"(components[1]：未知字段 "items")"},
        {R"({"format": 1, "components": [{"kind": "画布"}]})", R"(components[0].kind: unknown kind "画布")",
         R"(components[0].kind：未知的组件种类 "画布"（应为标签、编辑框、按钮、单选框或复选框）)"},
        {R"({"components": [{"kind": "按钮"}, {"kind": "框架"}]})", R"(components[1].kind: unknown kind "框架")",
         R"(components[1].kind：未知的组件种类 "框架"（应为标签、编辑框、按钮、单选框或复选框）)"},
        // A fault met while reading comes before one of the whole file.
        {R"({"components": [{"kind": "滑块"}, {"kind": "按钮", "left": "1"}]})",
         "components[1].left: expected a 32-bit integer", "components[1].left：应为 32 位整数"},
        {inFormat2(R"({"kind": "按钮", "parent": 9}, {"kind": "按钮", "name": "a\n"})"),
         "components[1].name: holds a control character or line break", "components[1].name：含有控制字符或换行符"},
        {inFormat2(R"({"kind": "窗口"})"), R"(components[0].kind: unknown kind "窗口")",
         R"(components[0].kind：未知的组件种类 "窗口"（应为标签、编辑框、按钮、单选框、复选框、框架、分组框、列表框、组合框、微调框、滑块、进度条或画布）)"},
    };
    // Unlike the table above, these compare the whole English and Chinese lines exactly, not a
    // prefix and a fragment.
    for (const auto& c : cases) {
        DesignDocument document;
        // Each case must fail; a nullopt here means the reader accepted something format 2
        // forbids.
        const std::optional<FileFault> fault = readDesignFile(c.json, document);
        ASSERT_TRUE(fault) << c.json;
        EXPECT_EQ(englishLine(*fault), c.english) << c.json;
        EXPECT_EQ(chineseLine(*fault), c.chinese) << c.json;
    }
}

// What format 2 takes: a container after what it holds, nesting at any
// depth, deleted components in deleted containers or live ones, a scale
// running backwards, a colour only a canvas is held to.
TEST(DesignFile, ParentsMayComeInAnyOrder)
{
    DesignDocument document;
    // Component 1 names parent 3 before 3 appears, and 3 names 4, which comes later still. A
    // deleted check box sits in a deleted frame, the slider's minimum lies above its maximum, and
    // a button carries a background that is no colour.
    ASSERT_EQ(readDesignFile(R"({"format": 2, "components": [
        {"kind": "按钮", "parent": 3, "left": 4},
        {"kind": "标签", "parent": 3, "deleted": true},
        {"kind": "分组框", "parent": 4},
        {"kind": "框架"},
        {"kind": "复选框", "deleted": true, "parent": 6},
        {"kind": "框架", "deleted": true, "parent": 4},
        {"kind": "滑块", "minimum": 10, "maximum": -10, "valueChanged": 1, "parent": 0},
        {"kind": "按钮", "background": "not a colour", "valueChanged": 1},
        {"kind": "画布", "background": "LightSkyBlue"}]})",
                             document),
              std::nullopt);
    // ASSERT rather than EXPECT, because the lines below dereference component pointers that exist
    // only if all nine were read.
    ASSERT_EQ(document.createdCount(), 9);
    EXPECT_EQ(document.component(1)->parent, 3);
    EXPECT_EQ(document.component(3)->parent, 4);
    EXPECT_EQ(document.component(5)->parent, 6);
    // A slider keeps minimum 10 above maximum -10; only the spin box is refused for that in the
    // table above.
    EXPECT_EQ(document.component(7)->minimum, 10);
    EXPECT_TRUE(document.component(7)->events.ticked(valueChangedRow));
    // The document keeps the value-changed row for the kinds that have it.
    EXPECT_FALSE(document.component(8)->events.ticked(valueChangedRow));
    // The canvas takes a Tk colour name, while the button's "not a colour" passes because only
    // canvases are checked.
    EXPECT_EQ(document.component(9)->background, "LightSkyBlue");
}

TEST(DesignFile, EveryCutOfAGoodDesignIsRejected)
{
    // Reads the golden file as raw bytes from the directory the build passes in as
    // QUILLFORM_GOLDEN_DIR.
    std::ifstream file(std::filesystem::path(QUILLFORM_GOLDEN_DIR) / "escaping.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string json = text.str();
    // Trailing newlines and spaces are stripped; otherwise a prefix cutting only whitespace would
    // still be a whole document and read cleanly, failing the check that every cut is refused.
    while (!json.empty() && (json.back() == '\n' || json.back() == ' '))
        json.pop_back();
    // The whole text must read cleanly, so any fault below comes from the cut alone.
    ASSERT_EQ(loadError(json), "");
    // Tries every strict prefix, from the empty string up to all but the last byte.
    for (std::size_t length = 0; length < json.size(); ++length) {
        const std::string error = loadError(json.substr(0, length));
        // A cut document can only be a syntax fault, so every message must begin with a
        // line-and-column place.
        EXPECT_EQ(error.rfind("input at line ", 0), 0u) << length << ": " << error;
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << length;
        DesignDocument document;
        // Read again to get the fault itself, which the Chinese check needs rather than its
        // English line.
        const std::optional<FileFault> fault = readDesignFile(json.substr(0, length), document);
        ASSERT_TRUE(fault);
        expectChineseSyntaxLine(*fault, std::to_string(length));
    }
}

// A stream is read in chunks; a place far into it is still found exactly.
TEST(DesignFile, StreamFindsTheLineAndColumnPastTheFirstChunks)
{
    std::string json = "{\"components\": [\n";
    for (int i = 0; i < 5000; ++i)
        json += "  {\"kind\": \"按钮\", \"caption\": \"第" + std::to_string(i) + "个\"},\n";
    const std::string good = json + "  {\"kind\": \"标签\"}]}";
    // The bad variant ends with an escaped d after 尾 in its last caption, which JSON does not
    // allow.
    const std::string bad = json + "  {\"kind\": \"标签\", \"caption\": \"尾\\d\"}]}";
    // Over 196608 bytes, so the fault lies past the first three 64 KiB chunks of the stream.
    ASSERT_GT(bad.size(), 3u * 64 * 1024);

    for (const std::string* input : {&good, &bad}) {
        // The file overload reads from the current position, so the bytes are written to a
        // temporary file and rewound before reading.
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(input->data(), 1, input->size(), file);
        std::rewind(file);
        DesignDocument document;
        const std::string error = englishOf(readDesignFile(file, document));
        std::fclose(file);
        if (input == &good) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(document.createdCount(), 5001);
            // Component 5000 is the last button, i = 4999; the label that closes the list is
            // number 5001.
            EXPECT_EQ(document.component(5000)->caption, "第4999个");
        } else {
            // Columns count characters, not bytes: 标签 and 尾 count one each, so the d after the
            // backslash lands at column 32.
            EXPECT_EQ(error.rfind("input at line 5002, column 32: not valid JSON (", 0), 0u) << error;
            // The excerpt is escaped into the message: quotes appear as \", the newline as \n, and
            // the backslash doubled, keeping it on one line.
            EXPECT_NE(error.find("near \"ption\\\": \\\"第4999个\\\"},\\n  {\\\"kind\\\": \\\"标签\\\", "
                                 "\\\"caption\\\": \\\"尾\\\\d\\\"}]}\""),
                      std::string::npos)
                << error;
            // Reading from a stream and reading from a string must give the identical message.
            EXPECT_EQ(error, loadError(bad));
        }
    }
}

// Whatever the bytes, reading ends in a design or in one line; a design read
// from mangled bytes still generates and writes.
TEST(DesignFile, MangledFilesGiveADesignOrOneLine)
{
    DesignDocument source;
    // The source carries a CR, LF and quotes in the window caption, and a set window event row, so
    // that escaping is part of what gets mangled.
    editWindow(source, [](WindowRecord& w) {
        w.caption = "标题\r\n\"q\"";
        w.events.set(4, true);
    });
    // One of each kind, every caption holding a quote, a backslash, an emoji and a tab, with each
    // button marked deleted.
    for (const K kind : allComponentKinds)
        addEdited(source, kind, [](ComponentRecord& r) {
            r.caption = "it's \\ 😀\t";
            r.events.set(0, true);
            r.deleted = r.kind == K::Button;
        });
    const std::string text = designFileText(source);
    // Bytes that matter to JSON syntax, plus two bytes that break UTF-8, so insertions often land
    // on the parser's edge cases.
    const std::string_view alphabet = "{}[]\",:0-1e\\u\xff\x80 tfn";
    // A fixed seed makes the 3000 mutations the same on every run, so a failing input can be found
    // again.
    std::mt19937 random(20261212);
    // Gives a value in [0, n); the insertion point uses bytes.size() + 1 so that appending at the
    // end is possible.
    const auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int read = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes = text;
        // One to three random edits per trial, each chosen from the four kinds below.
        for (int edit = 0, edits = 1 + static_cast<int>(below(3)); edit < edits; ++edit) {
            const std::size_t at = below(bytes.size() + 1);
            switch (below(4)) {
            case 0:
                // Overwriting needs a byte at that position; when at equals the size there is
                // nothing to overwrite.
                if (at < bytes.size())
                    bytes[at] = static_cast<char>(random());
                break;
            // Erases up to 39 bytes; std::string::erase stops at the end when fewer remain.
            case 1: bytes.erase(at, below(40)); break;
            case 2: bytes.insert(at, 1, alphabet[below(alphabet.size())]); break;
            // Copies up to 59 bytes from elsewhere in the text into the insertion point; substr
            // clips at the end.
            default: bytes.insert(at, bytes.substr(below(bytes.size()), below(60))); break;
            }
        }
        DesignDocument document;
        const std::optional<FileFault> fault = readDesignFile(bytes, document);
        const std::string error = englishOf(fault);
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << bytes;
        EXPECT_LT(error.size(), 400u);
        // Only syntax faults have the Chinese line that names a place, so only they get the
        // Chinese syntax check.
        if (fault && fault->kind == FaultKind::Syntax)
            expectChineseSyntaxLine(*fault, bytes);
        // A mangled text that still reads must give a design that generates a program, and whose
        // written text reads back without a fault.
        if (error.empty()) {
            ++read;
            EXPECT_FALSE(generateProgram(document).empty());
            DesignDocument again;
            EXPECT_EQ(readDesignFile(designFileText(document), again), std::nullopt);
        }
    }
    EXPECT_GT(read, 0);  // some changes leave a good file: texts and numbers
}

}  // namespace
