// Which names the generated program can use, which it cannot tell apart,
// and which are never stored.

#include "document/names.h"
#include "document/program_names.h"
#include "document/vocabulary.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

// gtest prints a failed NameProblem through this; the array is indexed by the enum's value, so it
// reads Unusable, SameName and ProgramName as 0, 1 and 2.
void PrintTo(const NameProblem& problem, std::ostream* out)
{
    static constexpr const char* kinds[] = {"Unusable", "SameName", "ProgramName"};
    *out << kinds[static_cast<int>(problem.kind)] << " at entry " << problem.entry << " '" << problem.name
         << "' meets '" << problem.other << "'";
}

namespace {

using K = ComponentKind;

// Encodes any value up to 0x10FFFF without a range check; U+00E9 takes the two-byte branch, where
// 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving 0xA9.
std::string utf8(char32_t c)
{
    // Surrogates too: their bytes are what a malformed text holds.
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Prefixing an ASCII letter tests a character in a place where it only continues a name, for
// characters that cannot start one.
std::string afterA(char32_t c)
{
    return utf8(c).insert(0, 1, 'a');
}

// Refused keywords are matched exactly and case-sensitively, so class and None fail while Class
// passes; any invalid UTF-8 or an embedded NUL fails the whole name.
TEST(UsableName, PythonIdentifiersThatAreNotKeywords)
{
    const struct {
        std::string name;
        bool usable;
    } cases[] = {
        {"按钮1", true},   {"_x", true},        {"a1", true},     {"Name_2", true}, {"π", true},
        {"ｘ", true},      {"self", true},      {"", false},      {"1a", false},    {"a b", false},
        {"a-b", false},    {"名字，", false},   {"名字。", false}, {"a.b", false},   {"class", false},
        {"None", false},   {"True", false},     {"lambda", false}, {"async", false}, {"Class", true},
        {"\xff", false},   {"a\xe4\xb8", false},
        // Soft keywords are names.
        {"match", true}, {"case", true}, {"_", true}, {"type", true},
        // Full-width letters and digits; a digit never comes first.
        {"ｉｆ", true}, {"按钮１", true}, {"１按钮", false}, {"Ａ１", true},
        // Ideographs, the first extension plane's too.
        {"龘", true}, {"\xf0\xa0\x80\x80", true}, {"㐀", true},
        // The soak's finds: unassigned, private use, a combining mark first
        // (taken after a letter), a circled ideograph number.
        {utf8(0x7DF8B), false}, {afterA(0x7DF8B), false}, {utf8(0xF11F3), false}, {utf8(0xE000), false},
        {utf8(0x0670), false}, {afterA(0x0670), true}, {utf8(0x32C2), false}, {utf8(0x7A97) + utf8(0x32C2), false},
        // Continue-only characters: the middle dot, combining marks.
        {"a·b", true}, {"·a", false}, {"e\xcc\x81", true},
        // Newer than Unicode 14.0 (15.0: Nag Mundari, Kawi), and characters
        // a later Unicode made name characters (15.1): not taken.
        {utf8(0x1E4D0), false}, {afterA(0x11F00), false}, {afterA(0x30FB), false}, {"a\xe2\x80\x8d", false},
        // Malformed: overlong, a surrogate, cut short, a stray continuation.
        {"\xc0\xaf", false}, {"a\xed\xa0\x80", false}, {"\xe6\x8c", false}, {"a\x80", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUsableName(c.name), c.usable) << '"' << c.name << '"';
}

// pythonNameForm folds full-width letters and digits, ligatures and a letter with a combining
// accent into the one form the program sees, so names that differ only there collide; invalid
// UTF-8 and the empty text come back as they are.
TEST(UsableName, ThePythonNameForm)
{
    const struct {
        std::string name;
        std::string form;
    } cases[] = {
        {"按钮1", "按钮1"}, {"按钮１", "按钮1"}, {"ｓｅｌｆ", "self"}, {"ﬁle", "file"},
        {"ascii_name", "ascii_name"}, {"e\xcc\x81", "\xc3\xa9"}, {"\xff\xfe", "\xff\xfe"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pythonNameForm(c.name), c.form) << '"' << c.name << '"';
}

// The program's own names are names, and what it adds to a name keeps the
// name's form: the check compares a name's form with the suffix added.
TEST(UsableName, TheProgramsOwnNamesAreNamesInTheirForm)
{
    using namespace programNames;
    // Each suffix is tested appended to a letter, the way the program appends it, and must fold to
    // itself so that a name plus a suffix keeps the name's form.
    for (std::string_view suffix : {captionSuffix, contentSuffix, checkedSuffix, horizontalBarSuffix,
                                    verticalBarSuffix, threadSuffix}) {
        EXPECT_TRUE(isUsableName(std::string("a").append(suffix))) << suffix;
        EXPECT_EQ(pythonNameForm(suffix), suffix);
    }
    // Handler suffixes must be usable names even on their own and must be unchanged by folding.
    for (const EventRow& row : eventRows) {
        EXPECT_TRUE(isUsableName(row.handlerSuffix)) << row.handlerSuffix;
        EXPECT_EQ(pythonNameForm(row.handlerSuffix), row.handlerSuffix);
    }
    // Names the program declares on its own are held to the same two rules.
    for (std::string_view name : {constructor, messageBoxMethod, clickFlag, radioVariable, className}) {
        EXPECT_TRUE(isUsableName(name)) << name;
        EXPECT_EQ(pythonNameForm(name), name);
    }
}

// Python's own answer for every code point, first and after a letter, from
// the python3 the rig runs Tk programs with, in one run. Ours may differ only
// by refusing a character newer than Unicode 14.0.
TEST(UsableName, AsTheSystemsPythonSaysForEveryCodePoint)
{
    // The interpreter path is fixed at build time; an empty path or one ending in NOTFOUND skips
    // the test instead of failing it.
    const std::string python = QUILLFORM_TK_PYTHON;
    if (python.empty() || python.ends_with("NOTFOUND"))
        GTEST_SKIP() << "no python3 with tkinter (Debian: python3-tk): Python's answers cannot be asked";
    // The path is single-quoted for the shell; the script writes one byte per code point, '0' plus
    // 1 if the character alone is a usable name plus 2 if it is usable after a, so a digit, usable
    // only after a letter, gives '2'.
    const std::string command = "'" + python + "'" +
                                " -c \"import sys, keyword\n"
                                "def usable(s):\n"
                                "    return s.isidentifier() and not keyword.iskeyword(s)\n"
                                "out = bytearray()\n"
                                "for c in range(0x110000):\n"
                                "    out.append(48 + usable(chr(c)) + 2 * usable('a' + chr(c)))\n"
                                "sys.stdout.buffer.write(out)\"";
    // pclose as the deleter closes the pipe and waits for the child on every exit path, a failing
    // ASSERT included.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::string answers;
    char buffer[65536];
    // fread returns 0 at the end of output and on a read error alike; the size check after the
    // loop catches a short answer either way.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        answers.append(buffer, n);
    ASSERT_EQ(answers.size(), 0x110000u) << python << " gave no answer for every code point";

    // u_charAge gives the Unicode version that assigned a character, so only characters assigned
    // after 14.0 can be excused.
    const auto newerThanOldestPython = [](char32_t c) {
        UVersionInfo age{};
        u_charAge(static_cast<UChar32>(c), age);
        return age[0] > 14 || (age[0] == 14 && age[1] > 0);
    };
    std::ostringstream differences;
    int count = 0;
    for (char32_t c = 0; c < 0x110000; ++c) {
        // Bit 1 holds Python's answer for the character alone, and bit 2 its answer for the
        // character after a.
        const int answer = answers[c] - '0';
        const bool pythonFirst = answer & 1, pythonSecond = answer & 2;
        const bool oursFirst = isUsableName(utf8(c)), oursSecond = isUsableName(afterA(c));
        // A difference is excused only when ours refuses the newer character in both places; ours
        // accepting what Python refuses is never excused.
        const bool allowed = newerThanOldestPython(c) && !oursFirst && !oursSecond;
        // count keeps rising past 20, so the final check sees every difference while only the
        // first 20 are listed.
        if ((oursFirst != pythonFirst || oursSecond != pythonSecond) && !allowed && ++count <= 20)
            differences << std::hex << " U+" << static_cast<std::uint32_t>(c) << " (ours " << oursFirst << oursSecond
                        << ", Python's " << pythonFirst << pythonSecond << ")";
    }
    EXPECT_EQ(count, 0) << "first 20:" << differences.str();
}

// Controls count wherever they stand, multibyte line breaks as well as ASCII ones, and invalid
// bytes before a control do not hide it; a plain space, and invalid bytes alone, are no control.
TEST(ControlCharacters, LineBreaksAndControlsAnywhereInAName)
{
    const struct {
        const char* name;
        bool control;
    } cases[] = {
        {"按钮1", false},         {"a b", false},        {"\xff\xfe", false},  {"", false},
        {"a\nb", true},          {"a\rb", true},       {"\t", true},         {"x\x7f", true},
        {"\xc2\x85", true},     {"a\xe2\x80\xa8", true}, {"\xe2\x80\xa9" "b", true}, {"\x1b[0m", true},
        {"\xff\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasControlCharacter(c.name), c.control) << '"' << c.name << '"';
    // The explicit length carries the NUL into the view, and a NUL counts as a control.
    EXPECT_TRUE(hasControlCharacter(std::string_view("a\0b", 3)));
}

// --- names that meet ------------------------------------------------------------

struct Part {
    // One part per component, in creation order; scroll bars matter only for an edit box, since
    // its bars decide which extra names the program declares.
    ComponentKind kind;
    std::string name;
    bool deleted = false;
    std::vector<int> ticked = {};
    std::string_view scrollBars = vocabulary::scrollNone;
};

struct Design {
    // Entry 0 is the window, named here, and its ticked rows decide which window handlers exist.
    std::string window = "启动窗口";
    std::vector<Part> parts;
    std::vector<int> windowTicked = {};
};

// Writes the window first, then adds each part as its kind's fresh record with the given fields,
// so parts get numbers 1, 2, 3 in list order, the entries the expected problems use.
void build(const Design& design, DesignDocument& document)
{
    WindowRecord window = document.window();
    window.name = design.window;
    for (int row : design.windowTicked)
        window.events.set(row, true);
    document.setWindow(window);
    for (const Part& part : design.parts) {
        ComponentRecord record = document.freshComponent(part.kind);
        record.name = part.name;
        record.deleted = part.deleted;
        for (int row : part.ticked)
            record.events.set(row, true);
        // Other kinds keep their own scroll-bar default, so the field is copied only for edit
        // boxes.
        if (part.kind == K::EditBox)
            record.scrollBars = part.scrollBars;
        document.addComponent(record);
    }
}

// Expected problems: entry is the number at fault, name is its name as written and other is the
// name it met as written; an unusable name meets nothing.
std::optional<NameProblem> same(std::int32_t entry, std::string name, std::string other)
{
    return NameProblem{NameProblemKind::SameName, entry, std::move(name), std::move(other)};
}
std::optional<NameProblem> program(std::int32_t entry, std::string name, std::string other)
{
    return NameProblem{NameProblemKind::ProgramName, entry, std::move(name), std::move(other)};
}
std::optional<NameProblem> unusable(std::int32_t entry, std::string name)
{
    return NameProblem{NameProblemKind::Unusable, entry, std::move(name), {}};
}

// Row indices used in the cases below; which handlers and threads they bring is set by the
// program's event rows.
constexpr int leftClick = 0, leftPress = 1, focusIn = 9;

// firstNameProblem checks the window, then the components in creation order, and returns the first
// fault of any kind: an earlier collision beats a later unusable name, and the window's unusable
// name beats a component's keyword.
TEST(NameProblems, TheFirstInTheDesign)
{
    const struct {
        const char* what;
        Design design;
        // The entry at fault is the one whose name equals a generated name, even when the owner of
        // that name comes later; other keeps the earlier name as written, or the program's own
        // name in its folded form.
        std::optional<NameProblem> problem;
    } cases[] = {
        {"fresh names", {"启动窗口", {{K::Button, "按钮1"}, {K::RadioButton, "单选框2"}, {K::CheckBox, "多选框3"}}},
         std::nullopt},
        {"a component named as the window", {"启动窗口", {{K::Label, "标签1"}, {K::Button, "启动窗口"}}},
         same(2, "启动窗口", "启动窗口")},
        {"two radio buttons of one name", {"启动窗口", {{K::RadioButton, "单选框1"}, {K::RadioButton, "单选框1"}}},
         same(2, "单选框1", "单选框1")},
        {"a full-width digit", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮１"}}}, same(2, "按钮１", "按钮1")},
        {"a mangled name beside its mangled form", {"启动窗口", {{K::Button, "__x"}, {K::Label, "_Quillform__x"}}},
         same(2, "_Quillform__x", "__x")},
        {"another's caption variable, after it", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮1_标题"}}},
         program(2, "按钮1_标题", "按钮1_标题")},
        {"another's caption variable, before it", {"启动窗口", {{K::Label, "按钮1_标题"}, {K::Button, "按钮1"}}},
         program(1, "按钮1_标题", "按钮1_标题")},
        {"a one-line edit box's content", {"启动窗口", {{K::EditBox, "编辑框1"}, {K::Label, "编辑框1_内容"}}},
         program(2, "编辑框1_内容", "编辑框1_内容")},
        {"an edit box with bars has no content variable",
         {"启动窗口", {{K::EditBox, "编辑框1", false, {}, vocabulary::scrollVertical}, {K::Label, "编辑框1_内容"}}},
         std::nullopt},
        {"but its bar",
         {"启动窗口", {{K::EditBox, "编辑框1", false, {}, vocabulary::scrollBoth}, {K::Label, "编辑框1_滚动条_横"}}},
         program(2, "编辑框1_滚动条_横", "编辑框1_滚动条_横")},
        {"a check box's mark", {"启动窗口", {{K::Label, "多选框1_是否选中"}, {K::CheckBox, "多选框1"}}},
         program(1, "多选框1_是否选中", "多选框1_是否选中")},
        {"a ticked handler", {"启动窗口", {{K::Button, "按钮1", false, {leftClick}}, {K::Label, "按钮1_被鼠标左键单击"}}},
         program(2, "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击")},
        {"its thread's method",
         {"启动窗口", {{K::Button, "按钮1", false, {leftClick}}, {K::Label, "按钮1_被鼠标左键单击_线程"}}},
         program(2, "按钮1_被鼠标左键单击_线程", "按钮1_被鼠标左键单击_线程")},
        {"an unticked handler", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮1_被鼠标左键单击"}}},
         std::nullopt},
        {"a handler without a thread",
         {"启动窗口", {{K::Button, "按钮1", false, {leftPress}}, {K::Label, "按钮1_被鼠标左键按下_线程"}}},
         std::nullopt},
        {"the window's handler", {"启动窗口", {{K::Label, "启动窗口_获得焦点"}}, {focusIn}},
         program(1, "启动窗口_获得焦点", "启动窗口_获得焦点")},
        {"the message box method", {"启动窗口", {{K::Button, "按钮1"}, {K::Button, "信息框"}}},
         program(2, "信息框", "信息框")},
        {"the click flag", {"启动窗口", {{K::CheckBox, "点击记录"}}}, program(1, "点击记录", "点击记录")},
        {"the constructor", {"启动窗口", {{K::Label, "__init__"}}}, program(1, "__init__", "__init__")},
        {"an object's own attribute", {"启动窗口", {{K::Label, "__class__"}}}, program(1, "__class__", "__class__")},
        {"the radio group without radio buttons", {"启动窗口", {{K::Label, "单选框选中变量"}}}, std::nullopt},
        {"the radio group after", {"启动窗口", {{K::RadioButton, "单选框1"}, {K::Label, "单选框选中变量"}}},
         program(2, "单选框选中变量", "单选框选中变量")},
        {"the radio group before", {"启动窗口", {{K::Label, "单选框选中变量"}, {K::RadioButton, "单选框2"}}},
         program(1, "单选框选中变量", "单选框选中变量")},
        {"a deleted radio button has no group",
         {"启动窗口", {{K::RadioButton, "单选框1", true}, {K::Label, "单选框选中变量"}}}, std::nullopt},
        {"a window named self", {"self", {}}, program(0, "self", "self")},
        {"in full width", {"ｓｅｌｆ", {}}, program(0, "ｓｅｌｆ", "self")},
        {"a window named tk", {"tk", {}}, program(0, "tk", "tk")},
        {"a window named messagebox", {"messagebox", {}}, program(0, "messagebox", "messagebox")},
        {"a component may be tk or self", {"启动窗口", {{K::Label, "tk"}, {K::Label, "self"}}}, std::nullopt},
        {"a window named as the message box", {"信息框", {}}, program(0, "信息框", "信息框")},
        {"deleted components are not in the program",
         {"启动窗口", {{K::Button, "按钮1", true}, {K::Button, "按钮1"}, {K::Label, "启动窗口", true}}},
         std::nullopt},
        {"the first problem in creation order",
         {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "a b"}, {K::Button, "按钮1"}}}, unusable(2, "a b")},
        {"the window first", {"1窗口", {{K::Button, "class"}}}, unusable(0, "1窗口")},
        {"a collision before an unusable name",
         {"启动窗口", {{K::Button, "按钮1"}, {K::Button, "按钮1"}, {K::Label, "for"}}}, same(2, "按钮1", "按钮1")},
    };
    // A new document per case, so numbering starts at 1 each time.
    for (const auto& c : cases) {
        DesignDocument document;
        build(c.design, document);
        EXPECT_EQ(firstNameProblem(document), c.problem) << c.what;
    }
}

// One entry against the program and every other entry, as the sheet checks
// the entry it commits. The entry at fault may be the other.
TEST(NameProblems, OneEntryAgainstTheRest)
{
    // A problem between two other entries is ignored, but one the committed entry causes is
    // reported under the entry at fault, which may be the other one; deleted and unknown entries
    // report nothing.
    const struct {
        const char* what;
        Design design;
        std::int32_t entry;
        std::optional<NameProblem> problem;
    } cases[] = {
        {"its name is another's", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮1"}}}, 1,
         same(1, "按钮1", "按钮1")},
        {"the window's", {"按钮1", {{K::Button, "按钮1"}}}, 0, same(0, "按钮1", "按钮1")},
        {"its name is the program's", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮1_标题"}}}, 2,
         program(2, "按钮1_标题", "按钮1_标题")},
        {"its caption variable is another's name", {"启动窗口", {{K::Button, "按钮1"}, {K::Label, "按钮1_标题"}}}, 1,
         program(2, "按钮1_标题", "按钮1_标题")},
        {"its handler is another's name",
         {"启动窗口", {{K::Label, "按钮1_被鼠标左键单击_线程"}, {K::Button, "按钮1", false, {leftClick}}}}, 2,
         program(1, "按钮1_被鼠标左键单击_线程", "按钮1_被鼠标左键单击_线程")},
        {"the one radio button brings the group",
         {"启动窗口", {{K::Label, "单选框选中变量"}, {K::RadioButton, "单选框2"}}}, 2,
         program(1, "单选框选中变量", "单选框选中变量")},
        {"radio buttons share the group", {"启动窗口", {{K::RadioButton, "单选框1"}, {K::RadioButton, "单选框2"}}}, 2,
         std::nullopt},
        {"others' problems are theirs",
         {"启动窗口", {{K::Button, "按钮1"}, {K::Button, "按钮1"}, {K::Label, "信息框"}, {K::Label, "标签4"}}}, 4,
         std::nullopt},
        {"a deleted one meets nothing", {"启动窗口", {{K::Button, "按钮1", true}, {K::Button, "按钮1"}}}, 2,
         std::nullopt},
        {"a deleted entry has no problem", {"启动窗口", {{K::Button, "按钮1", true}, {K::Button, "按钮1"}}}, 1,
         std::nullopt},
        {"an unknown entry neither", {"启动窗口", {}}, 7, std::nullopt},
        {"unusable", {"启动窗口", {{K::Button, "按钮 1"}}}, 1, unusable(1, "按钮 1")},
        {"the window's parameter", {"threading", {}}, 0, program(0, "threading", "threading")},
    };
    for (const auto& c : cases) {
        DesignDocument document;
        build(c.design, document);
        EXPECT_EQ(entryNameProblem(document, c.entry), c.problem) << c.what;
    }
}

// The hint shows only the entry's own name, cut to 40 code points plus an ellipsis; forty
// ideographs, 120 bytes, stay whole, so the cut counts characters, not bytes.
TEST(NameProblems, StatusTexts)
{
    EXPECT_EQ(nameProblemHint(*unusable(1, "a b")), unusableNameHint);
    // The other name, here a full-width spelling, never appears in the hint.
    EXPECT_EQ(nameProblemHint(*same(1, "按钮1", "按钮１")), " 注意：类名 按钮1 与其他组件或窗口重名,生成的代码将无法正常运行");
    EXPECT_EQ(nameProblemHint(*program(1, "信息框", "信息框")),
              " 注意：类名 信息框 与生成的代码所用的名称冲突,生成的代码将无法正常运行");
    const std::string longName(41, 'a');
    EXPECT_EQ(nameProblemHint(*same(1, longName, longName)),
              " 注意：类名 " + std::string(40, 'a') + "… 与其他组件或窗口重名,生成的代码将无法正常运行");
    const std::string fortyIdeographs = [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "名";
        return s;
    }();
    EXPECT_EQ(nameProblemHint(*program(1, fortyIdeographs, "x")),
              " 注意：类名 " + fortyIdeographs + " 与生成的代码所用的名称冲突,生成的代码将无法正常运行");
}

}  // namespace
