/*
 * Tests the code generator in three layers: pythonQuoted escaping of single texts, the CodeText
 * writer that owns indentation, CR LF line ends and the blocks its text is kept in, and
 * generateProgram's whole Python program for a design. CodeText can also stream, handing full
 * blocks to a BlockSink that writes either at once or on a thread of its own; the streaming tests
 * run through both sinks and compare the file with the joined text. The generateProgram tests
 * build designs with addComponent, addEdited and editWindow, then look for fragments that must or
 * must not appear, and check the order of the widgets, their masters and their handler methods.
 */
#include "codegen/code_text.h"
#include "codegen/generate_program.h"
#include "codegen/python_literal.h"
#include "design_edits.h"
#include "document/component_kind.h"
#include "document/component_tree.h"
#include "document/event_rows.h"
#include "document/names.h"
#include "tools/background_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Counts occurrences that do not overlap: each search resumes after the whole match, so "aa" is
// found twice in "aaaa", not three times.
std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The cases show the rules: output is for single quotes, so a single quote and a backslash are
// escaped while a double quote stays; a CR LF pair becomes one \n, while a lone CR becomes \r; NUL
// and other control bytes become \x escapes; bytes from 0x80 up pass through unchanged.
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

// Each level of indent adds four spaces; whitespaceLine writes only the indentation, blankLine
// only the line end, and line("") at level zero a bare line end; raw adds text with no indentation
// or end; openIndentation writes the current indentation without ending the line, which leaves the
// four trailing spaces after "x".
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
    // size() must count exactly the bytes str() joins.
    EXPECT_EQ(text.size(), text.str().size());
}

TEST(CodeText, BlocksKeepEveryPieceInOrderAndNeverSplitALine)
{
    CodeText text;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        // Lengths vary by up to 36 extra characters, so block boundaries fall at many different
        // offsets within lines.
        const std::string piece = std::to_string(i) + std::string(static_cast<std::size_t>(i % 37), 'x');
        // Two lines in three go through the overload taking several pieces; every third goes at
        // one level of indentation, which prefixes it with four spaces.
        if (i % 3) {
            text.line({piece, "|"});
            expected += piece + "|\r\n";
        } else {
            text.indent();
            text.line(piece);
            text.dedent();
            expected += "    " + piece + "\r\n";
        }
    }
    // Every block must end in CR LF unless it is exactly this raw text, which stands alone as one
    // block.
    const std::string large(100000, 'y');  // longer than a block
    text.raw(large);
    text.line("end");
    expected += large + "end\r\n";
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_EQ(text.str(), expected);
    EXPECT_GT(text.blocks().size(), 3u);
    for (const std::string& block : text.blocks()) {
        if (block != large) {
            EXPECT_TRUE(block.ends_with("\r\n")) << "a line was split across blocks";
        }
    }

    // Writes the whole buffered text in one call; the read asks for one byte more than expected,
    // so a file that is too long shows as a mismatch.
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(writeCodeText(text, file));
    std::rewind(file);
    std::string written(expected.size() + 1, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_EQ(written, expected);
}

// Rewinds first, so the same file can be read again after more has been written; reads in
// 4096-byte pieces until fread returns zero.
std::string fileText(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// The sinks a streaming text writes through: at once, and on a thread of
// its own.
std::unique_ptr<BlockSink> directSink(std::FILE* file) { return std::make_unique<FileBlockSink>(file); }
std::unique_ptr<BlockSink> threadSink(std::FILE* file) { return std::make_unique<BackgroundWriter>(file); }
using SinkMaker = std::unique_ptr<BlockSink> (*)(std::FILE*);
// Each streaming test loops over this table, so both sinks must behave alike.
constexpr SinkMaker sinkMakers[] = {directSink, threadSink};

TEST(CodeText, StreamingWritesFullBlocksAndKeepsOnlyTheLast)
{
    // While streaming, the text hands every full block to the sink, and the assertion inside the
    // loop shows it never holds more than one.
    for (const SinkMaker makeSink : sinkMakers) {
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        const std::unique_ptr<BlockSink> sink = makeSink(file);
        CodeText text;
        text.streamTo(*sink);
        std::string expected;
        for (int i = 0; i < 20000; ++i) {
            // Lines run from 0 to 49 characters, each one letter repeated.
            const std::string piece(static_cast<std::size_t>(i % 50), static_cast<char>('a' + i % 26));
            text.line(piece);
            expected += piece + "\r\n";
            ASSERT_EQ(text.blocks().size(), 1u);
        }
        // Ends on open indentation with no line end, so the final bytes sit in the held block
        // until flush.
        text.indent();
        text.openIndentation();
        expected += "    ";
        // Only the direct sink is checked here: the block still held keeps the file shorter than
        // the text.
        if (makeSink == directSink) {
            EXPECT_LT(fileText(file).size(), expected.size());  // the last block is still held
        }
        // After flush no block is held, yet size() still counts every byte written.
        EXPECT_TRUE(text.flush());
        EXPECT_TRUE(text.blocks().empty());
        EXPECT_EQ(text.size(), expected.size());
        EXPECT_EQ(fileText(file), expected);
        std::fclose(file);
    }
}

// A file opened only for reading refuses every write, and flush must report false whichever sink
// wrote.
TEST(CodeText, StreamingReportsAFailedWrite)
{
    for (const SinkMaker makeSink : sinkMakers) {
        std::FILE* readOnly = std::fopen("/dev/null", "r");
        ASSERT_NE(readOnly, nullptr);
        const std::unique_ptr<BlockSink> sink = makeSink(readOnly);
        CodeText text;
        text.streamTo(*sink);
        // Enough lines to fill more than one block, so blocks go to the sink before flush as well.
        for (int i = 0; i < 10000; ++i)
            text.line("a line of some length to fill more than one block");
        EXPECT_FALSE(text.flush());
        std::fclose(readOnly);
    }
}

using K = ComponentKind;

bool contains(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// Sizes are clamped to 0 through 32767 on both axes before the centring expression; only the first
// case's stored text makes the window resizable, while the second case's text and the empty text
// both leave it fixed.
TEST(GenerateProgram, WindowSizeAndResizableFlag)
{
    const struct {
        Size clientSize;
        std::string resizable;
        std::string sizeLine;
        std::string resizableLine;
    } cases[] = {
        {{-5, 0}, "真", "(0, 0, (screenwidth - 0) / 2, (screenheight - 0) / 2)", "width=True, height=True"},
        {{340, 220}, "是", "(340, 220, (screenwidth - 340) / 2", "width=False, height=False"},
        {{40000, 32767}, "", "(32767, 32767,", "width=False, height=False"},
    };
    for (const auto& c : cases) {
        DesignDocument document;
        editWindow(document, [&](WindowRecord& w) {
            w.clientSize = c.clientSize;
            w.resizable = c.resizable;
        });
        const std::string program = generateProgram(document);
        EXPECT_TRUE(contains(program, "size = '%dx%d+%d+%d' % " + c.sizeLine)) << c.resizable;
        EXPECT_TRUE(contains(program, ".resizable(" + c.resizableLine + ")")) << c.resizable;
    }
}

// Each value comes from the record as the design control shows it: stored
// texts other than the tool's own words count as the first choice.
TEST(GenerateProgram, WidgetsFollowTheStoredTexts)
{
    const struct {
        K kind;
        void (*edit)(ComponentRecord&);
        std::string present;
        std::string absent;
    } cases[] = {
        {K::EditBox, [](ComponentRecord& r) { r.scrollBars = "横"; }, "tk.Text(", "tk.Entry("},
        {K::EditBox, [](ComponentRecord& r) { r.multiline = "真"; }, "tk.Text(self.启动窗口,wrap=tk.NONE", "tk.Entry("},
        {K::EditBox, [](ComponentRecord& r) { r.multiline = "是"; r.scrollBars = "斜"; }, "tk.Entry(", "tk.Text("},
        {K::EditBox, [](ComponentRecord& r) { r.inputMode = "密码输入"; }, ",show='*'", ",state="},
        {K::EditBox, [](ComponentRecord& r) { r.inputMode = "密码"; }, "_内容,justify=tk.LEFT", ",show="},
        {K::EditBox, [](ComponentRecord& r) { r.alignment = "居中"; }, ",justify=tk.CENTER", ",justify=tk.LEFT"},
        {K::EditBox, [](ComponentRecord& r) { r.alignment = "右"; }, ",justify=tk.LEFT", ",justify=tk.RIGHT"},
        {K::Label, [](ComponentRecord& r) { r.alignment = "右对齐"; }, ",anchor=tk.E", ",anchor=tk.W"},
        {K::CheckBox, [](ComponentRecord& r) { r.checked = "真"; }, "_是否选中.set(1)", "_是否选中.set(0)"},
        {K::CheckBox, [](ComponentRecord& r) { r.checked = "是"; }, "_是否选中.set(0)", "_是否选中.set(1)"},
        {K::RadioButton, [](ComponentRecord& r) { r.checked = "真"; }, "单选框选中变量.set('单选框1')", "state="},
        {K::Button, [](ComponentRecord& r) { r.disabled = "真"; }, ", state='disabled'", ",command="},
        {K::Button,
         [](ComponentRecord& r) {
             r.fontName = "O'Font";
             // A negative font size passes through as written, and the caption's CR LF must never
             // reach the program raw.
             r.fontSize = -3;
             r.caption = "a\r\nb";
         },
         "font=('O\\'Font', -3))", "a\r\nb"},
        {K::Button, [](ComponentRecord& r) { r.bounds = {-40000, 5, 40000, 0}; },
         ".place(x=-32767,y=5,width=32767,height=0)", "40000"},
        {K::Frame, [](ComponentRecord& r) { r.relief = "凸"; }, "tk.Frame(self.启动窗口,relief=tk.RAISED,borderwidth=2)",
         "tk.GROOVE"},
        {K::Frame, [](ComponentRecord& r) { r.relief = "凹凸"; }, "tk.Frame(self.启动窗口)\r\n", "relief="},
        {K::ListBox, [](ComponentRecord& r) { r.multiple = "真"; }, ",selectmode=tk.EXTENDED", "Scrollbar"},
        {K::ListBox, [](ComponentRecord& r) { r.multiple = "是"; r.scrollBars = "斜"; }, "tk.Listbox(", "selectmode"},
        {K::ListBox,
         [](ComponentRecord& r) {
             r.items = {"a'b", ""};
             r.disabled = "真";
         },
         ".insert(tk.END,'a\\'b')\r\n        self.列表框1.insert(tk.END,'')\r\n        self.列表框1.config(state='disabled')",
         "state='disabled',"},
        {K::ComboBox, [](ComponentRecord& r) { r.readonly = "真"; r.disabled = "真"; }, ",state='disabled'",
         "readonly"},
        {K::ComboBox, [](ComponentRecord& r) { r.readonly = "是"; r.items = {"x\ty"}; }, ",values=['x\\ty'], font",
         "state="},
        {K::SpinBox, [](ComponentRecord& r) { r.minimum = 7; r.maximum = -7; r.step = 0; },
         "(self.启动窗口,from_=7,to=7,increment=0, font", "-7"},
        {K::Scale, [](ComponentRecord& r) { r.orientation = "竖"; r.caption = "x"; },
         "(self.启动窗口,label='x',from_=0,to=100,orient=tk.HORIZONTAL)", "font="},
        {K::Scale, [](ComponentRecord& r) { r.orientation = "纵"; r.minimum = 9; r.maximum = -9; },
         "(self.启动窗口,from_=9,to=-9,orient=tk.VERTICAL)", "label="},
        {K::ProgressBar, [](ComponentRecord& r) { r.orientation = "纵"; r.value = 150; },
         "ttk.Progressbar(self.启动窗口,maximum=100,value=150,orient=tk.VERTICAL)", "font="},
        {K::Canvas, [](ComponentRecord& r) { r.background = "#A0b0C0"; }, "tk.Canvas(self.启动窗口,bg='#A0b0C0')",
         "white"},
    };
    // The edits are lambdas that cannot be printed, so failures name the case by its index.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        DesignDocument document;
        addEdited(document, cases[i].kind, cases[i].edit);
        const std::string program = generateProgram(document);
        EXPECT_TRUE(contains(program, cases[i].present)) << "case " << i;
        EXPECT_FALSE(contains(program, cases[i].absent)) << "case " << i;
    }
}

TEST(GenerateProgram, DeletedComponentsArePassedOverAndTheRadioGroupStandsBeforeTheFirstShown)
{
    DesignDocument document;
    // Components are numbered from 1 in creation order, so 1 is this checked radio button and 3
    // the label that follows.
    addEdited(document, K::RadioButton, [](ComponentRecord& r) {
        r.checked = "真";
        r.events.set(3, true);
    });
    addEdited(document, K::RadioButton, [](ComponentRecord& r) { r.bounds.left = 20; });
    addEdited(document, K::Label, [](ComponentRecord& r) { r.caption = "已删"; });
    document.setDeleted(1, true);
    document.setDeleted(3, true);
    const std::string program = generateProgram(document);
    // The two radio buttons share one IntVar, declared once, immediately before the surviving
    // radio button's own StringVar.
    EXPECT_EQ(count(program, "tk.IntVar()"), 1u);
    // With the checked button deleted, no choice is set at all.
    EXPECT_FALSE(contains(program, "self.单选框选中变量.set("));
    EXPECT_TRUE(contains(program, "self.单选框选中变量 = tk.IntVar()\r\n        self.单选框2_标题 = tk.StringVar()"));
    EXPECT_FALSE(contains(program, "单选框1"));
    EXPECT_FALSE(contains(program, "标签1"));
    EXPECT_FALSE(contains(program, "已删"));
}

// Containers first, each before what it holds, then the first five kinds,
// then the later ones in the toolbox's order.
TEST(GenerateProgram, KindsComeOutInFixedOrderWhateverTheCreationOrder)
{
    DesignDocument document;
    // Created in the reverse of the expected output order, so the output order can come only from
    // the generator.
    for (const K kind : {K::Canvas, K::ProgressBar, K::Scale, K::SpinBox, K::ComboBox, K::ListBox, K::CheckBox,
                         K::RadioButton, K::Button, K::EditBox, K::Label, K::GroupBox, K::Frame})
        document.addComponent(kind);
    const std::string program = generateProgram(document);
    // Each widget's first appearance must come after the previous one's.
    std::size_t before = 0;
    for (const std::string widget : {"tk.LabelFrame(", "tk.Frame(", "tk.Label(", "tk.Entry(", "tk.Button(",
                                     "tk.Radiobutton(", "tk.Checkbutton(", "tk.Listbox(", "ttk.Combobox(",
                                     "tk.Spinbox(", "tk.Scale(", "ttk.Progressbar(", "tk.Canvas("}) {
        const std::size_t at = program.find(widget);
        ASSERT_NE(at, std::string::npos) << widget;
        EXPECT_LT(before, at) << widget;
        before = at;
    }
}

// The handler methods are written by a walk of their own after the
// constructor: they must come in the order the constructor met their
// entries (window, the containers parents first, then kind by kind in
// creation order), rows in order.
TEST(GenerateProgram, HandlerMethodsComeInTheOrderOfTheirEntries)
{
    DesignDocument document;
    editWindow(document, [](WindowRecord& w) {
        w.name = "主窗";
        w.events.set(15, true);
        // Rows are ticked out of order; the expected handlers follow row order.
        w.events.set(1, true);
    });
    const K kinds[] = {K::Button, K::Label,   K::CheckBox, K::EditBox, K::Label,  K::RadioButton, K::Button,
                       K::Scale,  K::ListBox, K::Frame,    K::SpinBox, K::Canvas, K::ComboBox,    K::GroupBox,
                       K::Frame,  K::ProgressBar};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        addEdited(document, kinds[i], [&](ComponentRecord& r) {
            // Component i (counting from 0) ticks the rows where row plus i is a multiple of 4;
            // the second component, for example, ticks rows 3, 7, 11 and so on.
            for (int row = 0; row < eventRowCount; ++row)
                r.events.set(row, (static_cast<std::size_t>(row) + i) % 4 == 0);
            // The first frame lies in the group box made after it.
            if (r.kind == K::Frame && r.name == "框架1")
                r.parent = 14;
        });
    // Number 5 is the second label; deleting it must drop its handlers too.
    document.setDeleted(5, true);

    std::vector<std::string> expected;
    const auto expect = [&](const std::string& name, EventFlags flags) {
        for (int row = 0; row < eventRowCount; ++row)
            if (flags.ticked(row))
                expected.push_back(name + "_" + std::string(eventRows[static_cast<std::size_t>(row)].handlerSuffix));
    };
    // Expected order: the window, then the containers parents first (the group box 14, the frame
    // 10 it holds, the second frame 15), then each kind in the given order with its live records
    // in creation order.
    expect("主窗", document.window().events);
    for (const std::int32_t number : {14, 10, 15})
        expect(document.component(number)->name, document.component(number)->events);
    for (const K kind : {K::Label, K::EditBox, K::Button, K::RadioButton, K::CheckBox, K::ListBox, K::ComboBox,
                         K::SpinBox, K::Scale, K::ProgressBar, K::Canvas})
        for (const ComponentRecord& record : document.components())
            if (record.kind == kind && !record.deleted)
                expect(record.name, record.events);

    const std::string program = generateProgram(document);
    std::vector<std::string> methods;
    // Scans every method defined at class indentation; the constructor and the helper methods
    // written for every program are skipped by name.
    const std::string def = "\r\n    def ";
    for (std::size_t at = program.find(def); at != std::string::npos; at = program.find(def, at + 1)) {
        const std::size_t start = at + def.size();
        const std::string name = program.substr(start, program.find('(', start) - start);
        if (name != "__init__" && name != "信息框" && !name.ends_with("_线程"))
            methods.push_back(name);
    }
    EXPECT_EQ(methods, expected);
}

// Whatever the parents, each widget's master is the window or a container
// made on an earlier line, and it is the component's live container
// unless that lies in a ring, which no order could make parent first.
TEST(GenerateProgram, EveryMasterIsMadeBeforeTheWidgetsInIt)
{
    // A fixed seed, so any failing design comes back the same on every run.
    std::mt19937 random(20261213);
    for (int design = 0; design < 200; ++design) {
        DesignDocument document;
        // One to twelve components, with parents drawn from 0 to size: no parent, a component as
        // its own parent, rings and deleted parents all come up.
        const int size = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < size; ++i) {
            const K kind = allComponentKinds[random() % componentKindCount];
            addEdited(document, kind,
                      [&](ComponentRecord& r) { r.parent = static_cast<std::int32_t>(random() % (size + 1)); });
        }
        // About one component in eight is deleted.
        for (int i = 1; i <= size; ++i)
            if (random() % 8 == 0)
                document.setDeleted(i, true);
        const std::string program = generateProgram(document);

        // Maps each widget made so far to its master; the window exists from the start.
        std::map<std::string, std::string> made = {{"启动窗口", ""}};
        const std::string head = "\r\n        self.";
        // Only constructor lines of the form self.X = something(self.Y, ...) are taken, where the
        // first parenthesis on the line opens the master; all other lines are skipped.
        for (std::size_t at = program.find(head); at != std::string::npos; at = program.find(head, at + 1)) {
            const std::size_t start = at + head.size();
            const std::size_t assign = program.find(" = ", start);
            const std::size_t master = program.find("(self.", start);
            const std::size_t end = program.find("\r\n", start);
            if (assign > end || master > end || program.find('(', start) != master)
                continue;
            const std::string name = program.substr(start, assign - start);
            // Six is the length of "(self.".
            const std::size_t masterStart = master + 6;
            const std::string masterName =
                program.substr(masterStart, program.find_first_of(",)", masterStart) - masterStart);
            EXPECT_TRUE(made.count(masterName)) << name << " in " << masterName << ", design " << design;
            made[name] = masterName;
        }
        for (const ComponentRecord& record : document.components()) {
            if (record.deleted)
                continue;
            const ComponentRecord* container = containerOf(document, record);
            int depth = 0;
            // With at most size components, a chain longer than size containers can only be a
            // ring.
            for (const ComponentRecord* at = container; at && depth <= size; at = containerOf(document, *at))
                ++depth;
            const bool ring = depth > size;
            ASSERT_TRUE(made.count(record.name)) << record.name << ", design " << design;
            // A widget's master is its live container, or the window when it has none or that
            // container lies in a ring.
            EXPECT_EQ(made[record.name], container && !ring ? container->name : "启动窗口")
                << record.name << ", design " << design;
        }
    }
}

// The module is imported only for the kinds that need it, and only then
// does a window called ttk hide it from the constructor.
TEST(GenerateProgram, TtkIsImportedForItsKindsAndThenNoWindowMayBeCalledSo)
{
    const struct {
        std::vector<K> kinds;
        bool deleteThem;
        bool imports;
    } cases[] = {
        {{}, false, false},
        {{K::Label, K::ListBox, K::SpinBox, K::Scale, K::Canvas, K::Frame, K::GroupBox}, false, false},
        {{K::ComboBox}, false, true},
        {{K::ProgressBar}, false, true},
        {{K::ComboBox, K::ProgressBar}, true, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        DesignDocument document;
        for (const K kind : cases[i].kinds)
            if (const std::int32_t number = document.addComponent(kind); cases[i].deleteThem)
                document.setDeleted(number, true);
        const std::string imports = "from tkinter import messagebox\r\nfrom tkinter import ttk\r\n\r\nclass";
        EXPECT_EQ(contains(generateProgram(document), imports), cases[i].imports) << "case " << i;
        // Without the import, the word appears nowhere in the program.
        EXPECT_EQ(contains(generateProgram(document), "ttk"), cases[i].imports) << "case " << i;

        // A window named ttk is reported only when the module is imported, as a program-name
        // problem on entry 0, the window.
        editWindow(document, [](WindowRecord& w) { w.name = "ttk"; });
        const std::optional<NameProblem> expected =
            cases[i].imports ? std::optional(NameProblem{NameProblemKind::ProgramName, 0, "ttk", "ttk"}) : std::nullopt;
        EXPECT_EQ(firstNameProblem(document), expected) << "case " << i;
        EXPECT_EQ(entryNameProblem(document, 0), expected) << "case " << i;
    }
}

// Streaming, the text holds one block whatever the design's size, and the
// bytes written are the joined program's.
TEST(GenerateProgram, StreamedProgramIsTheJoinedOneAndHoldsOneBlock)
{
    DesignDocument document;
    // Components cycle through every kind, each with a distinct caption and four event rows
    // ticked, so handler methods add to the size as well.
    for (int i = 0; i < 3000; ++i)
        addEdited(document, allComponentKinds[static_cast<std::size_t>(i % componentKindCount)],
                  [&](ComponentRecord& r) {
                      r.caption += std::to_string(i);
                      for (int row : {0, 3, 9, 14})
                          r.events.set(row, true);
                  });
    const std::string joined = generateProgram(document);
    // Makes sure the program is large enough to span many blocks once streamed.
    ASSERT_GT(joined.size(), 4u * 64 * 1024);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    BackgroundWriter sink(file);
    CodeText streamed;
    streamed.streamTo(sink);
    // This overload writes into the given text, which streams to the background writer as it goes.
    generateProgram(document, streamed);
    // At most one block is held, however large the design.
    EXPECT_LE(streamed.blocks().size(), 1u);
    EXPECT_TRUE(streamed.flush());
    EXPECT_EQ(fileText(file), joined);
    std::fclose(file);
}

}  // namespace
