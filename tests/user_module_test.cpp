// The user's module: its methods are the generated program's handler methods
// byte for byte, its head and main block the program's; and what a user's
// module, however written, lacks and keeps against the design. That it runs
// in Tk is tests/run_user_module.py's business.
#include "codegen/generate_program.h"
#include "codegen/user_module.h"
#include "files/design_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The golden designs' directory comes from a macro that the build has to define.
const std::filesystem::path goldenDir = QUILLFORM_GOLDEN_DIR;

// readDesignFile reports success as nullopt. A failed read is recorded as a test failure with the
// JSON attached, and the partly read document is still returned.
std::unique_ptr<DesignDocument> designOf(std::string_view json)
{
    auto document = std::make_unique<DesignDocument>();
    EXPECT_EQ(readDesignFile(json, *document), std::nullopt) << json;
    return document;
}

// Reading in binary keeps each CRLF byte for byte, which the line-end checks below depend on.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Only the .json files are taken, and they are sorted, because directory_iterator gives no fixed
// order and the scoped traces should come in the same order every run.
std::vector<std::filesystem::path> goldenDesigns()
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(goldenDir))
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Returns the text between the first from and the next to after it, both markers left out;
// between("a[b]c", "[", "]") gives "b". A missing marker gives a "<no ...>" text instead, so a
// failed comparison names the absent marker.
std::string between(const std::string& text, std::string_view from, std::string_view to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return "<no " + std::string(from) + ">";
    const std::size_t end = text.find(to, start + from.size());
    if (end == std::string::npos)
        return "<no " + std::string(to) + ">";
    return text.substr(start + from.size(), end - start - from.size());
}

// The generated class's handler methods: after the message-box method and
// the whitespace line that ends it, up to the main block.
std::string programHandlers(const std::string& program)
{
    // The start marker is a blank line, then an eight-space line, then a four-space line, all
    // CRLF-ended. It is the whitespace line that closes the message-box method, so what follows is
    // only the handler methods.
    return between(program, "\r\n\r\n        \r\n    \r\n", "if __name__ == '__main__':");
}

std::string userHandlers(const std::string& userModule)
{
    // Takes everything after the subclass header line up to the main block, which is the
    // subclass's body.
    return between(userModule, "class 用户程序(Quillform):\r\n", "if __name__ == '__main__':");
}

// The next search starts after the text just inserted, so a to that contains from (as "\n" inside
// "\r\n") is not replaced again.
std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Joins the method texts in the report's order, so comparing the result with the program's
// handlers checks their order as well as their text.
std::string concatenated(const std::vector<HandlerMethod>& methods)
{
    std::string text;
    for (const HandlerMethod& method : methods)
        text += method.text;
    return text;
}

std::vector<std::string> namesOf(const std::vector<HandlerMethod>& methods)
{
    std::vector<std::string> names;
    for (const HandlerMethod& method : methods)
        names.push_back(method.name);
    return names;
}

// Each golden design is generated both ways and the user module is checked piece by piece against
// the program: head, handler body and main block.
TEST(UserModule, MirrorsTheGeneratedProgramOfEveryGoldenDesign)
{
    for (const std::filesystem::path& path : goldenDesigns()) {
        SCOPED_TRACE(path.filename().string());
        const auto design = designOf(readFile(path));
        const DesignDocument& document = *design;
        const std::string program = generateProgram(document);
        const std::string user = generateUserModule(document, "登录_ui");

        // The same imports, then the generated class's.
        const std::string programImports = program.substr(0, program.find("\r\n\r\n") + 2);
        // The program's imports run up to its first blank line, keeping one CRLF. The user module
        // has those same lines and then imports the generated class from the module named below.
        const std::string imports = programImports + "from 登录_ui import Quillform\r\n";
        EXPECT_EQ(user.substr(0, imports.size()), imports);
        // Every handler method as the class holds it; a class without any passes.
        const std::string handlers = programHandlers(program);
        // A program with no handlers leaves the subclass a pass followed by a four-space
        // whitespace line.
        EXPECT_EQ(userHandlers(user), handlers.empty() ? "    pass\r\n    \r\n" : handlers);
        // The main block starts the subclass as the program starts its class.
        const std::string programMain = program.substr(program.find("if __name__ == '__main__':"));
        // The main block may differ from the program's only in the class it instantiates.
        EXPECT_EQ(user.substr(user.find("if __name__ == '__main__':")),
                  replaced(programMain, "app = Quillform(root)", "app = 用户程序(root)"));
        // Once every CRLF pair is removed, no CR or LF may be left over, so every line in the
        // module ends in CRLF.
        EXPECT_EQ(replaced(user, "\r\n", "").find_first_of("\r\n"), std::string::npos);

        // Read back, it lacks and keeps nothing; a class that only passes
        // lacks every method, each ready to paste as the program holds it.
        const UserModuleReport same = compareUserModule(document, user);
        // The module read back as generated must report nothing: no lacking method, no method left
        // uncalled and no problem.
        EXPECT_TRUE(same.missing.empty() && same.noLongerCalled.empty() && same.problem.empty());
        // This minimal module uses LF line ends, so the comparison must not depend on CRLF.
        const UserModuleReport empty = compareUserModule(document, "class 用户程序(Quillform):\n    pass\n");
        // The missing texts put together must equal the program's handler section exactly, so each
        // method comes in program order and can be pasted as it is.
        EXPECT_EQ(concatenated(empty.missing), handlers);
        EXPECT_TRUE(empty.noLongerCalled.empty() && empty.problem.empty());
    }
}

// A module name is imported with a plain from-import only when it is a Python identifier that
// names its file as it stands. Any other name is loaded by path, using a quoted and escaped file
// name.
TEST(UserModule, ImportsTheGeneratedClassByNameOnlyWhenPythonFindsTheFileByIt)
{
    const DesignDocument document;
    const struct {
        std::string module;
        // Quotes and backslashes are escaped with a backslash, and control bytes are written as \x
        // escapes, as the last three cases show.
        std::string literal;  // the file name's literal when imported from the file, else empty
    } cases[] = {
        {"登录_ui", ""},
        {"worked_example_ui", ""},
        {"_ui", ""},
        {"my-app_ui", "'my-app_ui.py'"},
        {"1登录_ui", "'1登录_ui.py'"},
        {"a.b_ui", "'a.b_ui.py'"},
        {"登 录_ui", "'登 录_ui.py'"},
        {"ｘ_ui", "'ｘ_ui.py'"},  // Python would look for x_ui.py
        {"class", "'class.py'"},
        {"it's_ui", "'it\\'s_ui.py'"},
        {"a\\b_ui", "'a\\\\b_ui.py'"},
        {"a\r\nb\x7f", "'a\\x0d\\x0ab\\x7f.py'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        const std::string user = generateUserModule(document, c.module);
        // For the plain case the from-import line is CRLF-delimited and nothing mentions
        // importlib.
        if (c.literal.empty()) {
            EXPECT_NE(user.find("\r\nfrom " + c.module + " import Quillform\r\n"), std::string::npos);
            EXPECT_EQ(user.find("importlib"), std::string::npos);
        } else {
            // For the by-path case the file sits beside the user module, found through the
            // module's own __file__, and Quillform is then taken from the loaded module object.
            EXPECT_NE(user.find("os.path.dirname(os.path.abspath(__file__)), " + c.literal + ")\r\n"),
                      std::string::npos);
            EXPECT_NE(user.find("\r\nQuillform = 生成的模块.Quillform\r\n"), std::string::npos);
            EXPECT_EQ(user.find("from " + c.module), std::string::npos);
        }
    }
}

// A design with handlers of the window, of a label and of a button, one of
// them threaded, and components whose handlers the design does not call: a
// deleted button that had some, a button with none ticked.
constexpr std::string_view comparedDesign = R"({"format": 2,
  "window": {"events": [0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0]},
  "components": [
    {"kind": "按钮", "events": [1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},
    {"kind": "按钮", "deleted": true, "events": [0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0]},
    {"kind": "按钮"},
    {"kind": "标签", "events": [0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0]},
    {"kind": "滑块", "valueChanged": 1}]})";

// The design's methods, in the program's order.
const std::vector<std::string> allMethods = {"启动窗口_获得焦点", "标签1_鼠标进入组件", "按钮1_被鼠标左键单击",
                                             "按钮1_被鼠标左键单击_线程", "按钮1_被鼠标左键按下", "滑块1_值被改变"};

// Each case is compared against comparedDesign. The expected missing names come in allMethods'
// order, and the problem must stay empty even for modules that do not parse.
TEST(UserModule, ListsWhatAUsersModuleLacksAndKeeps)
{
    const auto design = designOf(comparedDesign);
    const DesignDocument& document = *design;
    const std::string generated = generateUserModule(document, "登录_ui");
    // The head uses LF line ends and imports by name, as a hand-written module would.
    const std::string head = "from 登录_ui import Quillform\n\nclass 用户程序(Quillform):\n";
    // The LF form is the base for the line-end, byte order mark, tab and edited variants.
    const std::string lf = replaced(generated, "\r\n", "\n");

    const struct {
        std::string what;
        std::string module;
        std::vector<std::string> missing;
        std::vector<std::string> noLongerCalled;
    } cases[] = {
        {"as generated", generated, {}, {}},
        {"LF line ends", lf, {}, {}},
        {"CR line ends", replaced(lf, "\n", "\r"), {}, {}},
        {"a byte order mark", "\xEF\xBB\xBF" + lf, {}, {}},
        {"tabs", replaced(replaced(lf, "        ", "\t\t"), "    ", "\t"), {}, {}},
        {"none of them", head + "    pass\n", allMethods, {}},
        {"some of them",
         head + "    def 标签1_鼠标进入组件(self, event):\n        pass\n\n"
                "    def 按钮1_被鼠标左键单击(self):\n        我的代码()\n",
         {"启动窗口_获得焦点", "按钮1_被鼠标左键单击_线程", "按钮1_被鼠标左键按下", "滑块1_值被改变"},
         {}},
        {"names as Python compares them",
         head + "    def 按钮１_被鼠标左键按下(self, event): pass\n    def 启动窗口_获得焦点  (self, e): pass\n",
         {"标签1_鼠标进入组件", "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击_线程", "滑块1_值被改变"},
         {}},
        {"the methods in another class",
         "class 别的类:\n    def 标签1_鼠标进入组件(self):\n        pass\n" + head +
             "    def 按钮1_被鼠标左键按下(self, event):\n        pass\n"
             "class 再一个(object):\n    def 启动窗口_获得焦点(self, event):\n        pass\n",
         {"启动窗口_获得焦点", "标签1_鼠标进入组件", "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击_线程", "滑块1_值被改变"},
         {}},
        {"nested functions, a def in a string, comments at any depth",
         head + "    def 帮手(self):\n        def 启动窗口_获得焦点(self):\n            pass\n"
                "# a comment at the left edge\n    '''\n    def 标签1_鼠标进入组件(self):\n    '''\n"
                "    x = (1,\n  2)\n    def 按钮1_被鼠标左键按下(self, event):\n        pass\n",
         {"启动窗口_获得焦点", "标签1_鼠标进入组件", "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击_线程", "滑块1_值被改变"},
         {}},
        {"a syntax error in a method",
         replaced(lf, "print('被鼠标左键按下')", "print('被鼠标左键按下'\n        x = [1, \"\n  def 乱(:"), {}, {}},
        {"an unclosed string and a stray bracket",
         replaced(lf, "print('被鼠标左键按下')", "print('被鼠标左键按下)\n        ]]]\n"), {}, {}},
        {"the class indented, its base an attribute, async methods",
         "if True:\n  import 登录_ui\n  class 我的程序 ( 登录_ui.Quillform ) :\n"
         "        async def 启动窗口_获得焦点(self, event):\n            pass\n"
         "        def 按钮1_被鼠标左键按下(self, event):\n            pass\n"
         "def 标签1_鼠标进入组件(self, event):\n    pass\n",
         {"标签1_鼠标进入组件", "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击_线程", "滑块1_值被改变"},
         {}},
        {"two subclasses, one on a line",
         "class 甲(Quillform): pass\ndef 启动窗口_获得焦点(self): pass\n"
         "class 乙(Quillform, 别的):\n    def 按钮1_被鼠标左键按下(self, event):\n        pass\n",
         {"启动窗口_获得焦点", "标签1_鼠标进入组件", "按钮1_被鼠标左键单击", "按钮1_被鼠标左键单击_线程", "滑块1_值被改变"},
         {}},
        {"handlers the design no longer calls",
         lf.substr(0, lf.find("if __name__")) +
             "    def 按钮1_被鼠标右键按下(self, event):\n        pass\n"
             "    def 按钮1_被鼠标右键按下_线程(self):\n        pass\n"
             "    def 按钮2_被鼠标左键按下(self, event):\n        pass\n"
             "    def 按钮3_获得焦点(self, event):\n        pass\n"
             "    def 按钮1_被鼠标左键按下_线程(self):\n        pass\n"
             "    def 启动窗口_被鼠标左键单击(self):\n        pass\n"
             "    def 标签1_值被改变(self, event=None):\n        pass\n"
             "    def 按钮3_获得焦点(self, event):\n        pass\n"
             "    def 计算(self):\n        pass\n"
             "    def 不存在_获得焦点(self, event):\n        pass\n"
             "    def 按钮1_获得焦点_之前(self, event):\n        pass\n"
             "    def 按钮1获得焦点(self, event):\n        pass\n",
         {},
         {"按钮1_被鼠标右键按下", "按钮1_被鼠标右键按下_线程", "按钮2_被鼠标左键按下", "按钮3_获得焦点",
          "按钮1_被鼠标左键按下_线程", "启动窗口_被鼠标左键单击", "标签1_值被改变"}},
    };
    // Each variant is compared on its own, against the same design and the same generated text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing a module never fails over its syntax: the cases with a syntax error or an
        // unclosed string still expect no problem and no lacking method.
        const UserModuleReport report = compareUserModule(document, c.module);
        EXPECT_EQ(namesOf(report.missing), c.missing);
        EXPECT_EQ(report.noLongerCalled, c.noLongerCalled);
        EXPECT_EQ(report.problem, "");
        // What is missing is ready to paste: the generated method itself.
        for (const HandlerMethod& method : report.missing)
            EXPECT_NE(generated.find(method.text), std::string::npos) << method.name;
    }
}

// Each text here has no class whose base is Quillform or an attribute ending in .Quillform, once
// strings and comments are ignored. Each must give noSubclassProblem and empty lists, even the
// empty text and a bare byte order mark.
TEST(UserModule, SaysSoWhenNoClassSubclassesTheGeneratedOne)
{
    const auto design = designOf(comparedDesign);
    const DesignDocument& document = *design;
    const std::string cases[] = {
        "",
        "\xEF\xBB\xBF",
        "class 用户程序:\n    def 按钮1_被鼠标左键按下(self, event):\n        pass\n",
        "class 用户程序(QuillformBase):\n    pass\n",
        "class 用户程序(界面.MyQuillform):\n    pass\n",
        "'''\nclass 用户程序(Quillform):\n    pass\n'''\n",
        "# class 用户程序(Quillform):\n",
        "x = 'class 用户程序(Quillform):'\n",
        "classy 用户程序(Quillform):\n",
    };
    for (const std::string& module : cases) {
        SCOPED_TRACE(module);
        const UserModuleReport report = compareUserModule(document, module);
        // Because no subclass was found, no method is judged lacking or left uncalled.
        EXPECT_EQ(report.problem, noSubclassProblem);
        EXPECT_TRUE(report.missing.empty() && report.noLongerCalled.empty());
    }
}

}  // namespace
