// A design file's fault in both languages: the English line quillform-gen
// prints and the Chinese line the tool shows, each keeping the path, the
// line and column and the quoted input as they are.

#include "files/design_file_reader.h"
#include "files/file_fault.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two lines expected for one fault; each is compared whole, so any extra or missing text in
// either language fails the case.
struct Said {
    // The English line: a fault not tied to a field begins "input", and a field fault begins with
    // its path, such as components[0].events[15], made of field names joined by dots and array
    // indices in brackets.
    std::string english;
    // The Chinese line: it puts 文件 where the English line says "input", uses a full-width colon
    // after the path, and keeps paths, numbers and quoted text exactly as the English line has
    // them.
    std::string chinese;
};

// Checks both renderings of one fault with EXPECT rather than ASSERT, so a wrong English line
// still lets the Chinese line be checked and reported. The context is streamed after each failure
// to name the case; for read faults it is the input text itself.
void expectSaid(const FileFault& fault, const Said& said, const std::string& context)
{
    EXPECT_EQ(englishLine(fault), said.english) << context;
    EXPECT_EQ(chineseLine(fault), said.chinese) << context;
}

// Every kind of fault the reader finds, and every reason the JSON parser
// gives, from an input that has it.
TEST(FileFault, TheReadersFaultsInBothLanguages)
{
    // An opened array of fifteen zeros, indices 0 to 14, left unclosed so a case can append a
    // sixteenth element and the closing brackets. With 4294967296 appended, the array has the
    // sixteen entries the reader asks for, and the bad one sits at index 15. 4294967296 is 2 to
    // the 32nd, one past even the unsigned 32-bit maximum, so it fails the 32-bit check.
    const std::string events15 = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Each row pairs an input with both expected lines. Raw string literals keep backslashes as
    // text, so the caption "C:\data" reaches the parser with one real backslash. Ordinary literals
    // are used where the input needs a real tab, newline or raw byte. The quoted input in the
    // expected lines is escaped: a quote shows as \", that backslash as \\, the tab as \t, the
    // newline as \n and the lone byte \xff as \xff. UTF-8 text such as 按钮 is shown as written.
    const struct {
        std::string json;
        Said said;
    } cases[] = {
        // Syntax: the line and column, the parser's reason, the input there.
        {"",
         {R"(input at line 1, column 1: not valid JSON (unexpected end of input; expected '[', '{', or a literal) near "")",
          R"(第 1 行第 1 列：JSON 语法错误（内容意外结束，应是一个值），附近是 "")"}},
        {"not json",
         {R"(input at line 1, column 2: not valid JSON (invalid literal) near "not json")",
          R"(第 1 行第 2 列：JSON 语法错误（无法识别的内容），附近是 "not json")"}},
        {R"({"window": {"caption": "C:\data"}})",
         {R"(input at line 1, column 28: not valid JSON (invalid string: forbidden character after backslash) near "{\"window\": {\"caption\": \"C:\\data\"}}")",
          R"(第 1 行第 28 列：JSON 语法错误（反斜杠后面不是可用的转义字符），附近是 "{\"window\": {\"caption\": \"C:\\data\"}}")"}},
        {"{\"window\": {\"caption\": \"a\tb\"}}",
         {R"(input at line 1, column 26: not valid JSON (invalid string: control character U+0009 (HT) must be escaped to \u0009 or \t) near "{\"window\": {\"caption\": \"a\tb\"}}")",
          R"(第 1 行第 26 列：JSON 语法错误（字符串中的控制字符 U+0009 必须写成转义形式），附近是 "{\"window\": {\"caption\": \"a\tb\"}}")"}},
        {R"({"window": {"caption": "\ud800x"}})",
         {R"(input at line 1, column 31: not valid JSON (invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF) near "{\"window\": {\"caption\": \"\\ud800x\"}}")",
          R"(第 1 行第 31 列：JSON 语法错误（代理项 U+D800..U+DBFF 后面必须紧跟 U+DC00..U+DFFF），附近是 "{\"window\": {\"caption\": \"\\ud800x\"}}")"}},
        {R"({"window": {"name": "a\udc00"}})",
         {R"(input at line 1, column 28: not valid JSON (invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF) near "{\"window\": {\"name\": \"a\\udc00\"}}")",
          R"(第 1 行第 28 列：JSON 语法错误（代理项 U+DC00..U+DFFF 前面必须是 U+D800..U+DBFF），附近是 "{\"window\": {\"name\": \"a\\udc00\"}}")"}},
        {"{\"window\": {\"caption\": \"\xff\"}}",
         {R"(input at line 1, column 25: not valid JSON (invalid string: ill-formed UTF-8 byte) near "{\"window\": {\"caption\": \"\xff\"}}")",
          R"(第 1 行第 25 列：JSON 语法错误（不是合法的 UTF-8 编码），附近是 "{\"window\": {\"caption\": \"\xff\"}}")"}},
        {R"({"window": {"caption": "abc)",
         {R"(input at line 1, column 28: not valid JSON (invalid string: missing closing quote) near "{\"window\": {\"caption\": \"abc")",
          R"(第 1 行第 28 列：JSON 语法错误（字符串缺少结尾的引号），附近是 "{\"window\": {\"caption\": \"abc")"}},
        {R"({"window": {"caption": "\u12"}})",
         {R"(input at line 1, column 29: not valid JSON (invalid string: '\u' must be followed by 4 hex digits) near "{\"window\": {\"caption\": \"\\u12\"}}")",
          R"(第 1 行第 29 列：JSON 语法错误（\u 后面应是 4 位十六进制数字），附近是 "{\"window\": {\"caption\": \"\\u12\"}}")"}},
        {"{} x",
         {R"(input at line 1, column 4: not valid JSON (invalid literal; expected end of input) near "{} x")",
          R"(第 1 行第 4 列：JSON 语法错误（无法识别的内容，JSON 应在这里结束），附近是 "{} x")"}},
        {"{}\n{}",
         {R"(input at line 2, column 1: not valid JSON (unexpected '{'; expected end of input) near "{}\n{}")",
          R"(第 2 行第 1 列：JSON 语法错误（这里不应出现“{”，JSON 应在这里结束），附近是 "{}\n{}")"}},
        {R"({"window": {"outerWidth": 1.}})",
         {R"(input at line 1, column 29: not valid JSON (invalid number; expected digit after '.') near "{\"window\": {\"outerWidth\": 1.}}")",
          R"(第 1 行第 29 列：JSON 语法错误（小数点后面应是数字），附近是 "{\"window\": {\"outerWidth\": 1.}}")"}},
        {R"({"window": {"outerWidth": -Infinity}})",
         {R"(input at line 1, column 28: not valid JSON (invalid number; expected digit after '-') near "{\"window\": {\"outerWidth\": -Infinity}}")",
          R"(第 1 行第 28 列：JSON 语法错误（负号后面应是数字），附近是 "{\"window\": {\"outerWidth\": -Infinity}}")"}},
        {R"({"window": {"left": 1e}})",
         {R"(input at line 1, column 23: not valid JSON (invalid number; expected '+', '-', or digit after exponent) near "{\"window\": {\"left\": 1e}}")",
          R"(第 1 行第 23 列：JSON 语法错误（指数的 e 后面应是 +、- 或数字），附近是 "{\"window\": {\"left\": 1e}}")"}},
        {R"({"window": {"left": 1e+}})",
         {R"(input at line 1, column 24: not valid JSON (invalid number; expected digit after exponent sign) near "{\"window\": {\"left\": 1e+}}")",
          R"(第 1 行第 24 列：JSON 语法错误（指数的正负号后面应是数字），附近是 "{\"window\": {\"left\": 1e+}}")"}},
        {R"({"window": {"outerWidth": 1e999}})",
         {R"(input at line 1, column 31: not valid JSON (number out of range) near "{\"window\": {\"outerWidth\": 1e999}}")",
          R"(第 1 行第 31 列：JSON 语法错误（数字超出范围），附近是 "{\"window\": {\"outerWidth\": 1e999}}")"}},
        {R"({"window": {"outerWidth": 012}})",
         {R"(input at line 1, column 29: not valid JSON (unexpected number literal; expected '}') near "{\"window\": {\"outerWidth\": 012}}")",
          R"(第 1 行第 29 列：JSON 语法错误（这里不应出现数字，应是“}”），附近是 "{\"window\": {\"outerWidth\": 012}}")"}},
        {R"({"components": [{"kind": "按钮"},]})",
         {R"(input at line 1, column 32: not valid JSON (unexpected ']'; expected '[', '{', or a literal) near "{\"components\": [{\"kind\": \"按钮\"},]}")",
          R"(第 1 行第 32 列：JSON 语法错误（这里不应出现“]”，应是一个值），附近是 "{\"components\": [{\"kind\": \"按钮\"},]}")"}},
        {"{\"window\": {}, // note\n}",
         {R"(input at line 1, column 16: not valid JSON (invalid literal; expected string literal) near "{\"window\": {}, // note\n}")",
          R"(第 1 行第 16 列：JSON 语法错误（无法识别的内容，应是字符串），附近是 "{\"window\": {}, // note\n}")"}},
        {R"({"window" 1})",
         {R"(input at line 1, column 11: not valid JSON (unexpected number literal; expected ':') near "{\"window\" 1}")",
          R"(第 1 行第 11 列：JSON 语法错误（这里不应出现数字，应是“:”），附近是 "{\"window\" 1}")"}},
        {R"({"window": {"left": 1 "top": 2}})",
         {R"(input at line 1, column 27: not valid JSON (unexpected string literal; expected '}') near "{\"window\": {\"left\": 1 \"top\": 2}}")",
          R"(第 1 行第 27 列：JSON 语法错误（这里不应出现字符串，应是“}”），附近是 "{\"window\": {\"left\": 1 \"top\": 2}}")"}},
        {"\xef\xbb{}",
         {R"(input at line 1, column 2: not valid JSON (invalid BOM; must be 0xEF 0xBB 0xBF if given) near "\xef\xbb{}")",
          R"(第 1 行第 2 列：JSON 语法错误（字节顺序标记不完整），附近是 "\xef\xbb{}")"}},
        // Values of the wrong type, one of each expectation.
        {"[1]", {"input: expected a JSON object", "文件：应为一个 JSON 对象"}},
        {R"({"window": 3})", {"window: expected an object", "window：应为对象"}},
        {R"({"components": {}})", {"components: expected an array", "components：应为数组"}},
        {R"({"components": [1]})", {"components[0]: expected an object", "components[0]：应为对象"}},
        {R"({"window": {"caption": 7}})", {"window.caption: expected a string", "window.caption：应为字符串"}},
        {R"({"window": {"left": "3"}})", {"window.left: expected a 32-bit integer", "window.left：应为 32 位整数"}},
        {R"({"components": [{"kind": "按钮", "visible": 1}]})",
         {"components[0].visible: expected true or false", "components[0].visible：应为 true 或 false"}},
        {R"({"window": {"events": [1,2]}})",
         {"window.events: expected an array of 16 integers", "window.events：应为由 16 个整数组成的数组"}},
        {R"({"components": [{"kind": "按钮", "events": [[0]]}]})",
         {"components[0].events[0]: expected a 32-bit integer", "components[0].events[0]：应为 32 位整数"}},
        // Numbers that are not 32-bit integers, quoted as written.
        {R"({"window": {"outerWidth": 16.0}})",
         {R"(window.outerWidth: expected a 32-bit integer, got "16.0")", R"(window.outerWidth：应为 32 位整数，实际为 "16.0")"}},
        {R"({"components": [{"kind": "按钮", "events": )" + events15 + ",4294967296]}]}",
         {R"(components[0].events[15]: expected a 32-bit integer, got "4294967296")",
          R"(components[0].events[15]：应为 32 位整数，实际为 "4294967296")"}},
        // The format.
        {R"({"format": 3})", {"format: 3 is newer than this tool reads (2)", "format：格式 3 太新，本工具最高只能读取格式 2"}},
        {R"({"format": 0})", {"format: 0 is not a format number (1 and up)", "format：0 不是有效的格式编号（应为 1 或更大）"}},
        {R"({"format": 1.0})",
         {R"(format: expected a 32-bit integer, got "1.0")", R"(format：应为 32 位整数，实际为 "1.0")"}},
        // Keys.
        {R"({"comp": []})", {R"(input: unknown field "comp")", R"(文件：未知字段 "comp")"}},
        {R"({"window": {"a\r\nb": 1}})", {R"(window: unknown field "a\r\nb")", R"(window：未知字段 "a\r\nb")"}},
        {R"({"format": 1, "format": 1})", {R"(input: duplicate field "format")", R"(文件：字段 "format" 重复出现)"}},
        {R"({"components": [{"kind": "按钮", "left": 1, "left": 2}]})",
         {R"(components[0]: duplicate field "left")", R"(components[0]：字段 "left" 重复出现)"}},
        {R"({"components": [{"kind": "按钮"}, {"visible": true, "kind": "按钮", "deleted": false}]})",
         {R"(components[1].deleted: not allowed together with "visible")",
          R"(components[1].deleted：不能与 "visible" 同时出现)"}},
        // Kinds and names.
        {R"({"components": [{"kind": "按钮"}, {}]})", {"components[1].kind: missing", "components[1].kind：缺少这个字段"}},
        {R"({"components": [{"kind": "窗口"}]})",
         {R"(components[0].kind: unknown kind "窗口")",
          R"(components[0].kind：未知的组件种类 "窗口"（应为标签、编辑框、按钮、单选框、复选框、框架、分组框、列表框、组合框、微调框、滑块、进度条或画布）)"}},
        {R"({"format": 1, "components": [{"kind": "窗口"}]})",
         {R"(components[0].kind: unknown kind "窗口")",
          R"(components[0].kind：未知的组件种类 "窗口"（应为标签、编辑框、按钮、单选框或复选框）)"}},
        {R"({"window": {"name": "a\nimport os"}})",
         {"window.name: holds a control character or line break", "window.name：含有控制字符或换行符"}},
    };
    // Every input in the table must fail. ASSERT stops the test at the first one that reads
    // cleanly, before *fault would be dereferenced.
    for (const auto& c : cases) {
        // A fresh document for each case, so nothing from an earlier read is carried into the
        // next.
        DesignDocument document;
        // The reader returns its fault rather than throwing, and the document is only scratch
        // here. The unknown-kind rows show that the Chinese list of allowed kinds follows the
        // format number: without a format field all thirteen kinds are listed, and with "format":
        // 1 only five are.
        const std::optional<FileFault> fault = readDesignFile(c.json, document);
        ASSERT_TRUE(fault) << c.json;
        expectSaid(*fault, c.said, c.json);
    }
}

// Faults no design text gives: the file as the system has it, a stream that
// fails, the recovery copy's first lines, and an array of texts.
TEST(FileFault, FaultsOfTheFileAndTheCopyInBothLanguages)
{
    // Faults built field by field with designated initializers, for kinds that no design text
    // produces: states of the file in the file system, stream failures, faults in a recovery
    // copy's first lines, and the array-of-strings expectation. Fields that are not named keep
    // their defaults. So a ReadError without detail prints no parentheses, while one with detail
    // adds it in parentheses, untranslated, in both languages, as CannotOpen does.
    const struct {
        // TooLarge carries the size in bytes in number. 300 << 20 is 314572800 bytes and shows as
        // 300.0 MB. (64 << 20) + 1 is 67108865 bytes, one byte over the 64 MB limit, yet it still
        // shows as 64.0 MB, because one decimal place cannot show the extra byte.
        FileFault fault;
        // In the last case the detail is a reason the Chinese side has no wording for, so both
        // lines carry it as given. The quoted field already holds its quotes and is printed as
        // held, giving near "x".
        Said said;
    } cases[] = {
        {{.kind = FaultKind::NoSuchFile}, {"no such file", "文件不存在"}},
        {{.kind = FaultKind::PathThroughFile}, {"a part of the path is not a folder", "路径中有一段不是文件夹"}},
        {{.kind = FaultKind::NoPermission}, {"no permission to read the file", "没有读取这个文件的权限"}},
        {{.kind = FaultKind::TooManyLinks}, {"too many levels of symbolic links", "符号链接太多层"}},
        {{.kind = FaultKind::NameTooLong}, {"file name too long", "文件名太长"}},
        {{.kind = FaultKind::CannotOpen, .detail = "Too many open files"},
         {"cannot open the file (Too many open files)", "无法打开文件 (Too many open files)"}},
        {{.kind = FaultKind::Folder}, {"a folder, not a design file", "这是一个文件夹，不是设计文件"}},
        {{.kind = FaultKind::NotPlainFile},
         {"not a plain file (a device, pipe or socket), not a design file",
          "这不是普通文件（设备、管道或套接字），不是设计文件"}},
        {{.kind = FaultKind::Empty}, {"the file is empty (0 bytes), not a design file", "文件是空的 (0 字节)，不是设计文件"}},
        {{.kind = FaultKind::TooLarge, .number = std::int64_t{300} << 20},
         {"the file is 300.0 MB, over the design file limit of 64.0 MB; not read",
          "文件有 300.0 MB，超过了设计文件的上限 64.0 MB，没有读取"}},
        {{.kind = FaultKind::TooLarge, .number = (std::int64_t{64} << 20) + 1},
         {"the file is 64.0 MB, over the design file limit of 64.0 MB; not read",
          "文件有 64.0 MB，超过了设计文件的上限 64.0 MB，没有读取"}},
        {{.kind = FaultKind::ReadError}, {"input: could not be read", "读取文件时出错"}},
        {{.kind = FaultKind::ReadError, .detail = "Input/output error"},
         {"input: could not be read (Input/output error)", "读取文件时出错 (Input/output error)"}},
        {{.kind = FaultKind::NotJson}, {"input: not valid JSON", "文件：不是有效的 JSON"}},
        {{.kind = FaultKind::NotRecoveryCopy},
         {R"(not a recovery copy (no "quillform-recovery 1" line))", R"(不是恢复副本（没有 "quillform-recovery 1" 这一行）)"}},
        {{.kind = FaultKind::NoFileLine}, {R"(recovery copy: no "file:" line)", R"(恢复副本缺少 "file:" 这一行)"}},
        {{.kind = FaultKind::BadFileLine}, {R"(recovery copy: bad "file:" line)", R"(恢复副本的 "file:" 行格式不对)"}},
        {{.kind = FaultKind::BadFileEscape},
         {R"(recovery copy: bad escape in the "file:" line)", R"(恢复副本的 "file:" 行里有无效的 % 转义)"}},
        {{.kind = FaultKind::WrongType, .path = "components[2].items", .expected = Expected::Texts},
         {"components[2].items: expected an array of strings", "components[2].items：应为由字符串组成的数组"}},
        // A reason of the parser's this does not know keeps its words.
        {{.kind = FaultKind::Syntax, .line = 3, .column = 7, .quoted = R"("x")", .detail = "something new"},
         {R"(input at line 3, column 7: not valid JSON (something new) near "x")",
          R"(第 3 行第 7 列：JSON 语法错误（something new），附近是 "x")"}},
    };
    // A built fault has no input text, so its English line serves as the context.
    for (const auto& c : cases)
        expectSaid(c.fault, c.said, c.said.english);
}

}  // namespace
