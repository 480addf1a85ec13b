/*
 * Turns a FileFault into one line of text, in English through englishLine or in Chinese through
 * chineseLine, by switching on the fault's kind and filling in the path, line, column, number,
 * quoted input and detail it carries. The helpers above them supply the shared pieces: a byte
 * count in megabytes, the wording of each Expected value, the "path: problem" form in each
 * language, joined lists of component kind words, and a phrase table that turns the JSON parser's
 * English reason for a syntax error into Chinese. The English wording is kept byte for byte, so
 * scripts can match it. When the Chinese line has no translation for a syntax reason, it shows the
 * parser's English words instead.
 */
#include "files/file_fault.h"

#include "document/component_kind.h"
#include "files/design_file_format.h"
#include "files/design_file_loading.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// Divides by 1024 * 1024 and prints one decimal, so 1572864 bytes gives "1.5 MB".
std::string megabytes(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

std::uint64_t fileSize(const FileFault& fault)
{
    // A size is held in a signed field; zero or a negative value reads as 0 rather than being cast
    // to a huge unsigned number such as 18446744073709551615 for -1.
    return fault.number > 0 ? static_cast<std::uint64_t>(fault.number) : 0;
}

// ---- English: the reader's words since its first version, which
// quillform-gen prints and scripts may look for, byte for byte.

std::string_view expectation(Expected expected)
{
    // Each enumerator has its own words; only a value outside the listed ones reaches the empty
    // return below.
    switch (expected) {
    case Expected::Document: return "expected a JSON object";
    case Expected::Object: return "expected an object";
    case Expected::Array: return "expected an array";
    case Expected::Text: return "expected a string";
    case Expected::Integer: return "expected a 32-bit integer";
    case Expected::Flag: return "expected 0 or 1";
    case Expected::Boolean: return "expected true or false";
    case Expected::EventFlags: return "expected an array of 16 integers";
    case Expected::Texts: return "expected an array of strings";
    }
    return {};
}

// A problem with the field the path names; the input as a whole without one.
std::string inEnglishAt(const FileFault& fault, std::string_view problem)
{
    // With a path the problem follows it, as in "components[3].width: missing"; with an empty path
    // the whole input is named, as in "input: not valid JSON".
    return (fault.path.empty() ? std::string("input") : fault.path) + ": " + std::string(problem);
}

// ---- Chinese: what the tool says, keeping the path, the line and column
// and the quoted input as they are.

std::string_view expectationInChinese(Expected expected)
{
    switch (expected) {
    case Expected::Document: return "应为一个 JSON 对象";
    case Expected::Object: return "应为对象";
    case Expected::Array: return "应为数组";
    case Expected::Text: return "应为字符串";
    case Expected::Integer: return "应为 32 位整数";
    case Expected::Flag: return "应为 0 或 1";
    case Expected::Boolean: return "应为 true 或 false";
    case Expected::EventFlags: return "应为由 16 个整数组成的数组";
    case Expected::Texts: return "应为由字符串组成的数组";
    }
    return {};
}

std::string inChineseAt(const FileFault& fault, std::string_view problem)
{
    // Same form as the English one, but with a full-width colon and a Chinese word for the file
    // when there is no path.
    return (fault.path.empty() ? std::string("文件") : fault.path) + "：" + std::string(problem);
}

// 标签、编辑框、按钮、单选框或复选框: the kinds of the format (0: this
// tool's), or the containers among them.
std::string kindWordsInChinese(std::int64_t format, bool containersOnly = false)
{
    // A format of 0 or less admits every kind; otherwise only the kinds whose first format is at
    // most the file's, so the list names just what that format could hold. containersOnly also
    // drops every kind that is not a container.
    std::vector<std::string_view> kinds;
    for (const ComponentKind kind : allComponentKinds)
        if ((format <= 0 || firstFormatOf(kind) <= format) && (!containersOnly || isContainerKind(kind)))
            kinds.push_back(kindWord(kind));
    std::string words;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            words += i + 1 == kinds.size() ? "或" : "、";
        words += kinds[i];
    }
    return words;
}

// 框架 or 分组框
std::string containerWordsInEnglish()
{
    // The container kinds in the order of allComponentKinds, joined as an English list.
    std::vector<std::string_view> kinds;
    for (const ComponentKind kind : allComponentKinds)
        if (isContainerKind(kind))
            kinds.push_back(kindWord(kind));
    std::string words;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            words += i + 1 == kinds.size() ? (kinds.size() > 2 ? ", or " : " or ") : ", ";
        words += kinds[i];
    }
    return words;
}

// The JSON parser's tokens, as its reasons name them.
std::string tokenInChinese(std::string_view token)
{
    // Maps the token names that appear inside the parser's reasons to Chinese. Any token that is
    // neither listed nor a quoted punctuation mark is returned unchanged.
    struct Name {
        std::string_view english;
        std::string_view chinese;
    };
    static constexpr Name names[] = {
        {"end of input", "输入的结尾"}, {"'[', '{', or a literal", "一个值"}, {"string literal", "字符串"},
        {"number literal", "数字"},     {"true literal", "true"},            {"false literal", "false"},
        {"null literal", "null"},
    };
    for (const Name& name : names)
        if (token == name.english)
            return std::string(name.chinese);
    // A punctuation mark: '[' becomes “[”.
    if (token.size() == 3 && token.front() == '\'' && token.back() == '\'')
        return "“" + std::string(token.substr(1, 1)) + "”";
    // Neither a listed name nor a single quoted mark, so the parser's words are kept as they are.
    return std::string(token);
}

// The JSON parser's reason for a syntax error (nlohmann-json's words, as the
// English line quotes them) in Chinese; empty for a reason this does not know.
std::string syntaxReasonInChinese(std::string_view reason)
{
    // Tries three shapes of reason in turn: a prefix from the table, a control character in a
    // string, and "unexpected X; expected Y". Whatever follows the matched part may add an
    // "expected" clause. Trace: "unexpected '}'; expected string literal" matches no table entry
    // and no control character. It takes the third branch, with token "'}'", which gives
    // "这里不应出现“}”". The rest "; expected string literal" then appends "，应是字符串".
    struct Phrase {
        std::string_view english;
        std::string_view chinese;
    };
    // Longest first where one begins another.
    static constexpr Phrase phrases[] = {
        {"invalid string: ill-formed UTF-8 byte", "不是合法的 UTF-8 编码"},
        {"invalid string: missing closing quote", "字符串缺少结尾的引号"},
        {"invalid string: '\\u' must be followed by 4 hex digits", "\\u 后面应是 4 位十六进制数字"},
        {"invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF",
         "代理项 U+D800..U+DBFF 后面必须紧跟 U+DC00..U+DFFF"},
        {"invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF",
         "代理项 U+DC00..U+DFFF 前面必须是 U+D800..U+DBFF"},
        {"invalid string: forbidden character after backslash", "反斜杠后面不是可用的转义字符"},
        {"invalid number; expected digit after '-'", "负号后面应是数字"},
        {"invalid number; expected digit after '.'", "小数点后面应是数字"},
        {"invalid number; expected '+', '-', or digit after exponent", "指数的 e 后面应是 +、- 或数字"},
        {"invalid number; expected digit after exponent sign", "指数的正负号后面应是数字"},
        {"invalid literal", "无法识别的内容"},
        {"invalid BOM", "字节顺序标记不完整"},
        {"number out of range", "数字超出范围"},
        {"unexpected end of input", "内容意外结束"},
    };
    // Table order matters: the first prefix that matches wins. The fixed prefixes of the two
    // branches below are checked only when the table found nothing.
    constexpr std::string_view controlCharacter = "invalid string: control character ";
    constexpr std::string_view unexpected = "unexpected ";
    constexpr std::string_view expected = "; expected ";

    std::string chinese;
    std::string_view rest;
    // "unexpected end of input" is caught here, before the general "unexpected" branch, and any ";
    // expected ..." after it is still translated below.
    for (const Phrase& phrase : phrases) {
        if (reason.starts_with(phrase.english)) {
            chinese = phrase.chinese;
            rest = reason.substr(phrase.english.size());
            break;
        }
    }
    if (chinese.empty() && reason.starts_with(controlCharacter)) {
        // "U+0009 (HT) must be escaped to ...": the code point is what matters.
        const std::string_view character = reason.substr(controlCharacter.size(), 6);
        chinese = "字符串中的控制字符 " + std::string(character) + " 必须写成转义形式";
        rest = {};
    } else if (chinese.empty() && reason.starts_with(unexpected)) {
        // With no ';' in the reason, find gives npos and the huge length is clamped by substr. The
        // token is then the whole remainder, and rest below comes out empty.
        const std::string_view token = reason.substr(unexpected.size(), reason.find(';') - unexpected.size());
        chinese = "这里不应出现" + tokenInChinese(token);
        rest = reason.substr(unexpected.size() + token.size());
    }
    // An unknown reason yields an empty string, which chineseLine treats as "show the English
    // detail".
    if (chinese.empty())
        return {};
    if (rest.starts_with(expected)) {
        const std::string_view token = rest.substr(expected.size());
        // An expected "end of input" reads as "the JSON should end here"; any other expected token
        // is translated like the unexpected one.
        chinese += token == "end of input" ? "，JSON 应在这里结束" : "，应是" + tokenInChinese(token);
    }
    return chinese;
}

}  // namespace

// The file-system kinds and the recovery-copy kinds are whole sentences without a path. The format
// and parent kinds go through inEnglishAt, so they start with the field path or "input". Every
// enumerator returns here, so the empty return at the end is reached only by a value outside them.
std::string englishLine(const FileFault& fault)
{
    switch (fault.kind) {
    case FaultKind::NoSuchFile: return "no such file";
    case FaultKind::PathThroughFile: return "a part of the path is not a folder";
    case FaultKind::NoPermission: return "no permission to read the file";
    case FaultKind::TooManyLinks: return "too many levels of symbolic links";
    case FaultKind::NameTooLong: return "file name too long";
    case FaultKind::CannotOpen: return "cannot open the file (" + fault.detail + ")";
    case FaultKind::Folder: return "a folder, not a design file";
    case FaultKind::NotPlainFile: return "not a plain file (a device, pipe or socket), not a design file";
    case FaultKind::Empty: return "the file is empty (0 bytes), not a design file";
    case FaultKind::TooLarge:
        // Both sizes go through megabytes, so a file of 10485760 bytes reads "the file is 10.0 MB,
        // over the design file limit of ...".
        return "the file is " + megabytes(fileSize(fault)) + ", over the design file limit of " +
               megabytes(designFileSizeLimit) + "; not read";
    case FaultKind::ReadError:
        return inEnglishAt(fault,
                           fault.detail.empty() ? "could not be read" : "could not be read (" + fault.detail + ")");
    case FaultKind::Syntax:
        // The line and column come from the fault as found; the parser's reason goes between
        // parentheses and the escaped input after "near".
        return "input at line " + std::to_string(fault.line) + ", column " + std::to_string(fault.column) +
               ": not valid JSON (" + fault.detail + ") near " + fault.quoted;
    case FaultKind::NotJson: return inEnglishAt(fault, "not valid JSON");
    case FaultKind::WrongType: return inEnglishAt(fault, expectation(fault.expected));
    case FaultKind::NotAnInteger:
        return inEnglishAt(fault, std::string(expectation(Expected::Integer)) + ", got " + fault.quoted);
    case FaultKind::UnknownField: return inEnglishAt(fault, "unknown field " + fault.quoted);
    case FaultKind::DuplicateField: return inEnglishAt(fault, "duplicate field " + fault.quoted);
    case FaultKind::NotTogether: return inEnglishAt(fault, "not allowed together with " + fault.quoted);
    case FaultKind::MissingField: return inEnglishAt(fault, "missing");
    case FaultKind::UnknownKind: return inEnglishAt(fault, "unknown kind " + fault.quoted);
    case FaultKind::ControlCharacter: return inEnglishAt(fault, "holds a control character or line break");
    case FaultKind::NotAFlag:
        return inEnglishAt(fault, std::string(expectation(Expected::Flag)) + ", got " + fault.quoted);
    case FaultKind::NotAColour:
        return inEnglishAt(fault, "not a Tk colour " + fault.quoted + " (a colour name or #RRGGBB)");
    case FaultKind::MinimumAboveMaximum:
        // The fault's number here is the maximum that the field's minimum exceeds.
        return inEnglishAt(fault, "above the maximum (" + std::to_string(fault.number) + ")");
    case FaultKind::NewerFormat:
        return inEnglishAt(fault, std::to_string(fault.number) + " is newer than this tool reads (" +
                                      std::to_string(designFileFormat) + ")");
    case FaultKind::NotAFormat:
        return inEnglishAt(fault, std::to_string(fault.number) + " is not a format number (1 and up)");
    case FaultKind::NoSuchParent:
        return inEnglishAt(fault, std::to_string(fault.number) +
                                      " is no component's number (0 is the window, 1 the first component)");
    case FaultKind::OwnParent: return inEnglishAt(fault, "the component's own number");
    case FaultKind::ParentNotContainer:
        return inEnglishAt(fault, "component " + std::to_string(fault.number) + " is not a container (" +
                                      containerWordsInEnglish() + ")");
    case FaultKind::ParentRing:
        return inEnglishAt(fault, "a ring of containers, each inside the next");
    case FaultKind::DeletedParent:
        return inEnglishAt(fault, "container " + std::to_string(fault.number) +
                                      " is deleted, and this component is not");
    case FaultKind::NotRecoveryCopy: return "not a recovery copy (no \"quillform-recovery 1\" line)";
    case FaultKind::NoFileLine: return "recovery copy: no \"file:\" line";
    case FaultKind::BadFileLine: return "recovery copy: bad \"file:\" line";
    case FaultKind::BadFileEscape: return "recovery copy: bad escape in the \"file:\" line";
    }
    return {};
}

// The same kinds as englishLine in Chinese. Two differences: ReadError carries no path here, and
// the Syntax, UnknownKind and ParentNotContainer lines add a translated reason or a list of
// accepted kinds.
std::string chineseLine(const FileFault& fault)
{
    switch (fault.kind) {
    case FaultKind::NoSuchFile: return "文件不存在";
    case FaultKind::PathThroughFile: return "路径中有一段不是文件夹";
    case FaultKind::NoPermission: return "没有读取这个文件的权限";
    case FaultKind::TooManyLinks: return "符号链接太多层";
    case FaultKind::NameTooLong: return "文件名太长";
    case FaultKind::CannotOpen: return "无法打开文件 (" + fault.detail + ")";
    case FaultKind::Folder: return "这是一个文件夹，不是设计文件";
    case FaultKind::NotPlainFile: return "这不是普通文件（设备、管道或套接字），不是设计文件";
    case FaultKind::Empty: return "文件是空的 (0 字节)，不是设计文件";
    case FaultKind::TooLarge:
        return "文件有 " + megabytes(fileSize(fault)) + "，超过了设计文件的上限 " + megabytes(designFileSizeLimit) +
               "，没有读取";
    case FaultKind::ReadError: return fault.detail.empty() ? "读取文件时出错" : "读取文件时出错 (" + fault.detail + ")";
    case FaultKind::Syntax: {
        // Falls back to the parser's English detail when syntaxReasonInChinese does not know the
        // reason.
        const std::string reason = syntaxReasonInChinese(fault.detail);
        return "第 " + std::to_string(fault.line) + " 行第 " + std::to_string(fault.column) + " 列：JSON 语法错误（" +
               (reason.empty() ? fault.detail : reason) + "），附近是 " + fault.quoted;
    }
    case FaultKind::NotJson: return inChineseAt(fault, "不是有效的 JSON");
    case FaultKind::WrongType: return inChineseAt(fault, expectationInChinese(fault.expected));
    case FaultKind::NotAnInteger:
        return inChineseAt(fault, std::string(expectationInChinese(Expected::Integer)) + "，实际为 " + fault.quoted);
    case FaultKind::UnknownField: return inChineseAt(fault, "未知字段 " + fault.quoted);
    case FaultKind::DuplicateField: return inChineseAt(fault, "字段 " + fault.quoted + " 重复出现");
    case FaultKind::NotTogether: return inChineseAt(fault, "不能与 " + fault.quoted + " 同时出现");
    case FaultKind::MissingField: return inChineseAt(fault, "缺少这个字段");
    case FaultKind::UnknownKind:
        // The fault's number is the file's format when it was read, else 0. The list names only
        // the kinds that format admits, or every kind when it is 0.
        return inChineseAt(fault, "未知的组件种类 " + fault.quoted + "（应为" + kindWordsInChinese(fault.number) + "）");
    case FaultKind::ControlCharacter: return inChineseAt(fault, "含有控制字符或换行符");
    case FaultKind::NotAFlag:
        return inChineseAt(fault, std::string(expectationInChinese(Expected::Flag)) + "，实际为 " + fault.quoted);
    case FaultKind::NotAColour:
        return inChineseAt(fault, fault.quoted + " 不是 Tk 的颜色（应为颜色名称或 #RRGGBB）");
    case FaultKind::MinimumAboveMaximum:
        return inChineseAt(fault, "最小值大于最大值 (" + std::to_string(fault.number) + ")");
    case FaultKind::NewerFormat:
        return inChineseAt(fault, "格式 " + std::to_string(fault.number) + " 太新，本工具最高只能读取格式 " +
                                      std::to_string(designFileFormat));
    case FaultKind::NotAFormat:
        return inChineseAt(fault, std::to_string(fault.number) + " 不是有效的格式编号（应为 1 或更大）");
    case FaultKind::NoSuchParent:
        return inChineseAt(fault, "没有编号为 " + std::to_string(fault.number) +
                                      " 的组件（0 是窗口，1 是第一个组件）");
    case FaultKind::OwnParent: return inChineseAt(fault, "是这个组件自己的编号");
    case FaultKind::ParentNotContainer:
        // Format 0 admits every kind, and true keeps only the containers.
        return inChineseAt(fault, std::to_string(fault.number) + " 号组件不是容器（应为" +
                                      kindWordsInChinese(0, true) + "）");
    case FaultKind::ParentRing:
        return inChineseAt(fault, "容器互相包含，形成了环");
    case FaultKind::DeletedParent:
        return inChineseAt(fault, "容器 " + std::to_string(fault.number) + " 已删除，而这个组件没有删除");
    case FaultKind::NotRecoveryCopy: return "不是恢复副本（没有 \"quillform-recovery 1\" 这一行）";
    case FaultKind::NoFileLine: return "恢复副本缺少 \"file:\" 这一行";
    case FaultKind::BadFileLine: return "恢复副本的 \"file:\" 行格式不对";
    case FaultKind::BadFileEscape: return "恢复副本的 \"file:\" 行里有无效的 % 转义";
    }
    return {};
}
