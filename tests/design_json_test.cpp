/*
 * Tests loading a design from JSON. loadDesignJson builds a document and an in-memory host from
 * text and returns an error message, empty on success, while readDesignJson hands each window and
 * component field set to a sink before any design exists. The first tests check that missing
 * fields take defaults, that record values reach the controls, that texts keep every character,
 * and that integers accept the whole signed 32-bit range. A table then breaks each rule of the
 * format once and checks that the one-line message starts with the field path or the place of a
 * syntax error. The last tests cut a golden file at every length and read a large input in chunks
 * from a temporary file.
 */
#include "codegen/generate_program.h"
#include "tools/design_json.h"
#include "tools/design_json_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Only the message matters to the table tests, so the loaded design is thrown away.
std::string loadError(const std::string& json)
{
    LoadedDesign design;
    return loadDesignJson(json, design);
}

const std::string bom = "\xef\xbb\xbf";

// Components are numbered in file order across all kinds, while names count within a kind: the
// third component, the second edit box, gets the name suffix 2 but the tag "3". The values it was
// never given are checked on its control.
TEST(DesignJson, MissingFieldsTakeTheDefaultsOfAFreshWidget)
{
    LoadedDesign design;
    ASSERT_EQ(loadDesignJson(R"({"components": [{"kind": "编辑框"}, {"kind": "标签"}, {"kind": "编辑框"}]})", design),
              "");
    const DesignDocument& document = design.document;
    EXPECT_EQ(document.windowName, "启动窗口");
    EXPECT_EQ(document.createdCount, 3);
    EXPECT_EQ(document.kindTags[kindIndex(ComponentKind::EditBox)], (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(document.componentRecords[2].name, "编辑框2");
    EXPECT_EQ(document.componentRecords[2].inputMode, "正常输入");
    const ControlRef box = design.host.findByTag("3");
    ASSERT_TRUE(box);
    EXPECT_EQ(design.host.caption(box), "*");
    EXPECT_EQ(design.host.bounds(box), (Rect{0, 0, 120, 20}));
    EXPECT_EQ(design.host.fontName(box), "微软雅黑");
    EXPECT_EQ(design.host.fontSize(box), 9);
    EXPECT_TRUE(design.host.isVisible(box));
    EXPECT_EQ(design.host.designWindowOuterSize(), (Size{347, 250}));
}

TEST(DesignJson, ControlStateFollowsTheRecordLikeASheetEdit)
{
    LoadedDesign design;
    // The host shows what each record implies rather than echoing raw fields. The first edit box
    // shows several lines though only its scroll bars are set, the second box's scroll-bar and
    // alignment values show as none and left, and a checked value marks the check box but not the
    // button.
    ASSERT_EQ(loadDesignJson(R"({"components": [
        {"kind": "编辑框", "scrollBars": "横", "alignment": "居中", "inputMode": "密码输入"},
        {"kind": "编辑框", "multiline": "真", "scrollBars": "斜", "alignment": "其他"},
        {"kind": "复选框", "checked": "真"},
        {"kind": "按钮", "checked": "真"}]})",
                             design),
              "");
    const MemoryHost& host = design.host;
    EXPECT_TRUE(host.isMultiline(host.findByTag("1")));
    EXPECT_EQ(host.scrollBars(host.findByTag("1")), ScrollBarSetting::Horizontal);
    EXPECT_EQ(host.alignment(host.findByTag("1")), TextAlignment::Center);
    EXPECT_TRUE(host.isPassword(host.findByTag("1")));
    EXPECT_TRUE(host.isMultiline(host.findByTag("2")));
    EXPECT_EQ(host.scrollBars(host.findByTag("2")), ScrollBarSetting::None);
    EXPECT_EQ(host.alignment(host.findByTag("2")), TextAlignment::Left);
    EXPECT_TRUE(host.isChecked(host.findByTag("3")));
    EXPECT_FALSE(host.isChecked(host.findByTag("4")));
}

TEST(DesignJson, WindowLeftClickIsNeverTicked)
{
    LoadedDesign design;
    // All sixteen flags are given as 1, yet the window's event 0 is stored as 0 while the others
    // keep their value.
    ASSERT_EQ(loadDesignJson(R"({"window": {"events": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]}})", design), "");
    EXPECT_EQ(design.document.windowRecord.events[0], 0);
    EXPECT_EQ(design.document.windowRecord.events[1], 1);
}

TEST(DesignJson, TextsKeepEveryCharacter)
{
    LoadedDesign design;
    ASSERT_EQ(loadDesignJson(bom + R"({"window": {"name": ")" + bom + R"(窗", "caption": "\ufeff标题"},
        "components": [{"kind": "标签", "caption": "\uFEFF按钮", "name": ")" + bom + R"(名"},
                       {"kind": "编辑框", "caption": "C:\\data\u0000\ud83d\ude00", "fontName": "\"F\"/\/"}]})",
                             design),
              "");
    EXPECT_EQ(design.document.windowName, bom + "窗");
    EXPECT_EQ(design.host.designWindowCaption(), bom + "标题");
    EXPECT_EQ(design.host.caption(design.host.findByTag("1")), bom + "按钮");
    EXPECT_EQ(design.document.componentRecords[0].name, bom + "名");
    EXPECT_EQ(design.host.caption(design.host.findByTag("2")), std::string("C:\\data\0😀", 12));
    // In JSON, \" gives a quote and \/ gives a plain slash, so the value read is F in quotes
    // followed by two slashes.
    EXPECT_EQ(design.host.fontName(design.host.findByTag("2")), "\"F\"//");
    // The generated program must carry the name and captions that start with the mark through
    // unchanged, inside the single-quoted strings it writes.
    const std::string program = generateProgram(design.document, design.host);
    EXPECT_NE(program.find("self." + bom + "名_标题.set('" + bom + "按钮')"), std::string::npos);
    EXPECT_NE(program.find(".title('" + bom + "标题')"), std::string::npos);
}

TEST(DesignJson, IntegersTakeTheWholeSigned32BitRange)
{
    LoadedDesign design;
    // Both ends of the signed 32-bit range load and -0 gives 0. The height, never given, takes the
    // button's default, and an event flag may be negative.
    ASSERT_EQ(loadDesignJson(R"({"components": [{"kind": "按钮", "left": -2147483648, "top": 2147483647,
                                                   "width": -0, "events": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-7]}]})",
                             design),
              "");
    EXPECT_EQ(design.host.bounds(design.host.findByTag("1")), (Rect{-2147483648, 2147483647, 0, 32}));
    EXPECT_EQ(design.document.componentRecords[0].events[15], -7);
}

// Every rule of the format, each broken once. The message must start with
// the field (or the place of a syntax error) and contain the problem.
TEST(DesignJson, BadInputGivesOneLineNamingTheField)
{
    // This is fifteen zeros with no closing bracket, so appending ",0,0]" gives 17 entries, while
    // appending ",x]" gives 16 with x at index 15.
    const std::string events15 = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Each case pairs an input with the prefix its message must start with and a fragment it must
    // contain. The field is a dotted path with array indexes, or "input" with a line and column
    // for syntax errors. Columns count characters from 1 and point at the offending one: in
    // {"window": {"caption": "C:\data"}} the backslash is column 27 and the forbidden d is column
    // 28.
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
    // rfind from position 0 tests for a prefix. Every message must begin with its field and ": ",
    // contain the problem, hold no line break and stay under 400 characters, even for the inputs
    // over a million characters long, whose offending text the cases expect cut to 80 or 160
    // characters followed by "...".
    for (const auto& c : cases) {
        const std::string error = loadError(c.json);
        // Only the first 120 characters of an input go into failure output, since some inputs are
        // over a million characters long.
        const std::string shown = c.json.substr(0, 120);
        EXPECT_EQ(error.rfind(c.field + ": ", 0), 0u) << shown << "\n gave: " << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << shown << "\n gave: " << error;
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << shown;
        EXPECT_LT(error.size(), 400u) << shown;
    }
}

TEST(DesignJson, EveryCutOfAGoodDesignIsRejected)
{
    // Binary mode keeps the file's bytes exactly as stored, line endings included.
    std::ifstream file(std::filesystem::path(QUILLFORM_GOLDEN_DIR) / "escaping.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string json = text.str();
    // Trailing newlines and spaces are dropped so that every shorter prefix lacks real content;
    // otherwise a prefix that stops inside the trailing whitespace would be the whole valid design
    // and load without error.
    while (!json.empty() && (json.back() == '\n' || json.back() == ' '))
        json.pop_back();
    // The whole text must load first, so any error below comes from the cut alone.
    ASSERT_EQ(loadError(json), "");
    // Every proper prefix, the empty one included, must fail as a syntax error that names a line,
    // never as a field error, because no cut leaves a complete object.
    for (std::size_t length = 0; length < json.size(); ++length) {
        const std::string error = loadError(json.substr(0, length));
        EXPECT_EQ(error.rfind("input at line ", 0), 0u) << length << ": " << error;
        EXPECT_EQ(error.find_first_of("\r\n"), std::string::npos) << length;
    }
}

// What the reader hands on, before any design is built from it.
TEST(DesignJsonReader, DeliversEachObjectsFieldsAsRead)
{
    std::vector<WindowFields> windows;
    std::vector<ComponentFields> components;
    // The sink takes one callback for the window and one for each component, each receiving the
    // fields as read.
    const DesignFieldSink sink{[&](WindowFields&& w) { windows.push_back(std::move(w)); },
                               [&](ComponentFields&& c) { components.push_back(std::move(c)); }};
    // The window object comes after the components in the text, and the sink still receives it.
    ASSERT_EQ(readDesignJson(R"({"components": [{"kind": "复选框", "visible": false, "top": 5},
                                                {"kind": "标签", "events": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,2]}],
                                 "window": {"caption": "", "outerHeight": 70}})",
                             sink),
              "");
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].kind, ComponentKind::CheckBox);
    EXPECT_EQ(components[0].visible, false);
    EXPECT_EQ(components[0].top, 5);
    // Absent fields stay empty optionals instead of taking defaults; the defaults seen in the
    // first test appear only once a design is built.
    EXPECT_FALSE(components[0].left || components[0].caption || components[0].events || components[0].checked);
    EXPECT_EQ(components[1].kind, ComponentKind::Label);
    ASSERT_TRUE(components[1].events);
    EXPECT_EQ((*components[1].events)[1], 1);
    EXPECT_EQ((*components[1].events)[15], 2);
    ASSERT_EQ(windows.size(), 1u);
    // An empty caption counts as present, unlike one that is missing.
    EXPECT_EQ(windows[0].caption, "");
    EXPECT_EQ(windows[0].outerHeight, 70);
    EXPECT_FALSE(windows[0].name || windows[0].outerWidth || windows[0].events);
}

// A stream is read in chunks; a place far into it is still found exactly.
TEST(DesignJsonReader, StreamFindsTheLineAndColumnPastTheFirstChunks)
{
    std::string json = "{\"components\": [\n";
    for (int i = 0; i < 5000; ++i)
        json += "  {\"kind\": \"按钮\", \"caption\": \"第" + std::to_string(i) + "个\"},\n";
    const std::string good = json + "  {\"kind\": \"标签\"}]}";
    // The bad input differs only in its last component, whose caption ends in the escape \d that
    // JSON forbids.
    const std::string bad = json + "  {\"kind\": \"标签\", \"caption\": \"尾\\d\"}]}";
    // The input is made larger than three 64 KiB blocks so the error lies well past the first
    // reads.
    ASSERT_GT(bad.size(), 3u * 64 * 1024);

    for (const std::string* input : {&good, &bad}) {
        // This overload reads from a FILE*; the temporary file is rewound after writing so that
        // reading starts at its first byte.
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(input->data(), 1, input->size(), file);
        std::rewind(file);
        int count = 0;
        const std::string error =
            readDesignJson(file, {[](WindowFields&&) {}, [&count](ComponentFields&&) { ++count; }});
        std::fclose(file);
        if (input == &good) {
            EXPECT_EQ(error, "");
            // The count is the 5000 buttons plus the final label.
            EXPECT_EQ(count, 5001);
        } else {
            // Column 32 counts characters: in "  {"kind": "标签", "caption": "尾\d" the d after the
            // backslash is the 32nd character. Counting bytes would give 38, since each of those
            // three characters takes three bytes in UTF-8.
            EXPECT_EQ(error.rfind("input at line 5002, column 32: not valid JSON (", 0), 0u) << error;
            // The message quotes the text around the error up to the end of input, with quotes,
            // backslashes and the newline written as escapes.
            EXPECT_NE(error.find("near \"ption\\\": \\\"第4999个\\\"},\\n  {\\\"kind\\\": \\\"标签\\\", "
                                 "\\\"caption\\\": \\\"尾\\\\d\\\"}]}\""),
                      std::string::npos)
                << error;
            // Reading the same bytes from a string must give the identical message, so chunked
            // reading changes neither the place reported nor the quoted text.
            EXPECT_EQ(error, readDesignJson(bad, {[](WindowFields&&) {}, [](ComponentFields&&) {}}));
        }
    }
}

}  // namespace
