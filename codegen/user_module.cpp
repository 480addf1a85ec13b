#include "codegen/user_module.h"

#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "document/event_rows.h"
#include "document/names.h"
#include "document/program_names.h"

#include <cassert>
#include <cstdio>
#include <optional>
#include <set>
#include <unordered_set>

namespace {

using programNames::className;
using programNames::threadSuffix;

static_assert(noSubclassProblem.find(className) != std::string_view::npos);

// The handler methods of one entry as the generated class holds them: the
// generator's own text cut at each def line, paired with the names the rows
// give them in the order it writes them.
void appendHandlerMethods(std::string_view entry, EventFlags flags, std::vector<HandlerMethod>& methods)
{
    if (!flags.any())
        return;
    CodeText text;
    text.indent();
    emitHandlers(entry, text, flags);
    const std::string all = text.str();

    std::vector<std::size_t> starts;
    constexpr std::string_view defLine = "    def ";
    for (std::size_t at = 0; at < all.size();) {
        if (all.compare(at, defLine.size(), defLine) == 0)
            starts.push_back(at);
        const std::size_t lineEnd = all.find("\r\n", at);
        if (lineEnd == std::string::npos)
            break;
        at = lineEnd + 2;
    }
    starts.push_back(all.size());

    std::size_t next = 0;
    for (int row = 0; row < eventRowCount; ++row) {
        if (!flags.ticked(row))
            continue;
        const EventRow& info = eventRows[static_cast<std::size_t>(row)];
        const std::string name = concat({entry, "_", info.handlerSuffix});
        for (int part = 0; part < (info.threaded ? 2 : 1) && next + 1 < starts.size(); ++part, ++next)
            methods.push_back({part == 0 ? name : name + std::string(threadSuffix),
                               all.substr(starts[next], starts[next + 1] - starts[next])});
    }
    assert(next + 1 == starts.size());
}

std::vector<HandlerMethod> designHandlerMethods(const DesignDocument& document)
{
    std::vector<HandlerMethod> methods;
    forEachHandlerEntry(document, [&](std::string_view entry, EventFlags flags) {
        appendHandlerMethods(entry, flags, methods);
    });
    return methods;
}

// A string literal Python reads back as exactly the bytes of the name, a
// file name being whatever the user typed.
std::string quotedName(std::string_view name)
{
    std::string quoted = "'";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Python finds "import name" as the file of the name's NFKC form: only a
// name already in that form is its file's name.
bool importableByName(std::string_view module)
{
    return isUsableName(module) && pythonNameForm(module) == module;
}

void emitGeneratedClassImport(CodeText& text, std::string_view module)
{
    if (importableByName(module)) {
        text.line({"from ", module, " import ", className});
        return;
    }
    const std::string literal = quotedName(module);
    const std::string file = quotedName(concat({module, ".py"}));
    text.line("import importlib.util");
    text.line("import os");
    text.line("import sys");
    text.line({"生成的模块位置 = os.path.join(os.path.dirname(os.path.abspath(__file__)), ", file, ")"});
    text.line({"生成的模块说明 = importlib.util.spec_from_file_location(", literal, ", 生成的模块位置)"});
    text.line("生成的模块 = importlib.util.module_from_spec(生成的模块说明)");
    text.line({"sys.modules[", literal, "] = 生成的模块"});
    text.line("生成的模块说明.loader.exec_module(生成的模块)");
    text.line({className, " = 生成的模块.", className});
}

// --- Reading the user's module ---------------------------------------------

// The first physical line of a statement: its indentation as Python counts
// it (a tab goes to the next multiple of eight) and its text after that.
struct Statement {
    std::size_t indent = 0;
    std::string_view text;
};

bool isNameByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\f'; }

std::string_view skipBlanks(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return text.substr(at);
}

// The text after the keyword and the blanks that must follow it, or nothing
// when the text does not start with the keyword as a word.
std::optional<std::string_view> afterKeyword(std::string_view text, std::string_view keyword)
{
    if (text.substr(0, keyword.size()) != keyword || text.size() == keyword.size() || !isBlank(text[keyword.size()]))
        return std::nullopt;
    return skipBlanks(text.substr(keyword.size()));
}

std::string_view leadingName(std::string_view text)
{
    std::size_t end = 0;
    while (end < text.size() && isNameByte(text[end]))
        ++end;
    return text.substr(0, end);
}

// The name a "def name(" or "async def name(" statement defines.
std::optional<std::string_view> definedName(std::string_view statement)
{
    if (const auto rest = afterKeyword(statement, "async"))
        statement = *rest;
    const auto rest = afterKeyword(statement, "def");
    if (!rest)
        return std::nullopt;
    const std::string_view name = leadingName(*rest);
    const std::string_view after = skipBlanks(rest->substr(name.size()));
    if (name.empty() || after.empty() || after.front() != '(')
        return std::nullopt;
    return name;
}

// "class Name(...Quillform...):", the generated class among the bases by
// its name or as an attribute of a module.
bool subclassesGenerated(std::string_view statement)
{
    const auto rest = afterKeyword(statement, "class");
    if (!rest)
        return false;
    const std::string_view name = leadingName(*rest);
    std::string_view bases = skipBlanks(rest->substr(name.size()));
    if (name.empty() || bases.empty() || bases.front() != '(')
        return false;
    bases = bases.substr(0, bases.find(')'));
    for (std::size_t at = bases.find(className); at != std::string_view::npos;
         at = bases.find(className, at + 1)) {
        const std::size_t end = at + className.size();
        if ((at == 0 || !isNameByte(bases[at - 1])) && (end == bases.size() || !isNameByte(bases[end])))
            return true;
    }
    return false;
}

bool opensTriple(std::string_view text, std::size_t at, char quote)
{
    return at + 3 <= text.size() && text[at] == quote && text[at + 1] == quote && text[at + 2] == quote;
}

// Splits the module into statements as Python's tokenizer would, closely
// enough to find classes and methods: lines inside brackets, after a
// backslash or inside a triple-quoted string continue a statement, and
// comments and blank lines are none. A "def" or "class" line always starts
// one, since neither word can stand inside an expression: a bracket left
// open by a mistake does not swallow the methods after it.
class StatementScanner {
public:
    std::vector<Statement> scan(std::string_view module)
    {
        if (module.substr(0, 3) == "\xEF\xBB\xBF")
            module.remove_prefix(3);
        std::size_t at = 0;
        while (at < module.size()) {
            std::size_t end = module.find_first_of("\r\n", at);
            if (end == std::string_view::npos)
                end = module.size();
            physicalLine(module.substr(at, end - at));
            at = end;
            if (at < module.size() && module[at] == '\r')
                ++at;
            if (at < module.size() && module[at] == '\n')
                ++at;
        }
        return std::move(statements_);
    }

private:
    void physicalLine(std::string_view line)
    {
        std::size_t indent = 0;
        std::size_t at = 0;
        for (; at < line.size() && isBlank(line[at]); ++at)
            indent = line[at] == '\t' ? (indent / 8 + 1) * 8 : line[at] == '\f' ? 0 : indent + 1;
        const std::string_view text = line.substr(at);
        const bool startsBlock = !triple_ && (afterKeyword(text, "def") || afterKeyword(text, "async") ||
                                              afterKeyword(text, "class"));
        if (startsBlock) {
            depth_ = 0;
            continued_ = false;
        }
        if (!triple_ && depth_ == 0 && !continued_ && !text.empty() && text.front() != '#')
            statements_.push_back({indent, text});
        continued_ = false;
        tokens(text);
    }

    // Follows strings, comments and brackets through one physical line.
    void tokens(std::string_view text)
    {
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (triple_) {
                if (c == '\\') {
                    at += 2;
                } else if (opensTriple(text, at, triple_)) {
                    triple_ = 0;
                    at += 3;
                } else {
                    ++at;
                }
                continue;
            }
            if (c == '#')
                return;
            if (c == '\'' || c == '"') {
                if (opensTriple(text, at, c)) {
                    triple_ = c;
                    at += 3;
                    continue;
                }
                // A quote left open ends at the line's end, as Python's
                // error would.
                for (++at; at < text.size() && text[at] != c; ++at)
                    if (text[at] == '\\')
                        ++at;
                ++at;
                continue;
            }
            if (c == '(' || c == '[' || c == '{')
                ++depth_;
            else if ((c == ')' || c == ']' || c == '}') && depth_ > 0)
                --depth_;
            else if (c == '\\' && at + 1 == text.size())
                continued_ = true;
            ++at;
        }
    }

    std::vector<Statement> statements_;
    char triple_ = 0;
    int depth_ = 0;
    bool continued_ = false;
};

// The methods defined one level inside every subclass of the generated
// class, in the module's order; nothing when there is no such class.
std::optional<std::vector<std::string_view>> subclassMethods(std::string_view module)
{
    const std::vector<Statement> statements = StatementScanner().scan(module);
    std::optional<std::vector<std::string_view>> methods;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        if (!subclassesGenerated(statements[i].text))
            continue;
        if (!methods)
            methods.emplace();
        const std::size_t classIndent = statements[i].indent;
        std::optional<std::size_t> bodyIndent;
        for (std::size_t j = i + 1; j < statements.size() && statements[j].indent > classIndent; ++j) {
            if (!bodyIndent)
                bodyIndent = statements[j].indent;
            if (statements[j].indent == *bodyIndent)
                if (const auto name = definedName(statements[j].text))
                    methods->push_back(*name);
        }
    }
    return methods;
}

// Whether the name is one a handler of an entry of the design takes: the
// entry's name, "_", a row's suffix, and the thread's suffix on any row.
bool namedLikeHandler(const std::string& name, const std::unordered_set<std::string>& entries)
{
    for (const EventRow& row : eventRows) {
        for (const std::string_view tail : {std::string_view(), threadSuffix}) {
            const std::string ending = concat({"_", pythonNameForm(row.handlerSuffix), pythonNameForm(tail)});
            if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
                entries.contains(name.substr(0, name.size() - ending.size())))
                return true;
        }
    }
    return false;
}

}  // namespace

std::string generateUserModule(const DesignDocument& document, std::string_view generatedModule)
{
    CodeText text;
    emitImports(document, text);
    emitGeneratedClassImport(text, generatedModule);
    text.blankLine();
    text.line("# 这个文件只在第一次导出时写出,之后归你所有：在下面的方法里写你自己的代码,再次导出不会改动它");
    text.line({"class ", userClassName, "(", className, "):"});
    text.indent();
    bool any = false;
    forEachHandlerEntry(document, [&](std::string_view entry, EventFlags flags) {
        any = any || flags.any();
        emitHandlers(entry, text, flags);
    });
    if (!any) {
        text.line("pass");
        text.whitespaceLine();
    }
    text.dedent();
    emitMainBlock(text, userClassName);
    return text.str();
}

UserModuleReport compareUserModule(const DesignDocument& document, std::string_view userModule)
{
    UserModuleReport report;
    const std::optional<std::vector<std::string_view>> defined = subclassMethods(userModule);
    if (!defined) {
        report.problem = noSubclassProblem;
        return report;
    }
    std::unordered_set<std::string> definedForms;
    for (const std::string_view name : *defined)
        definedForms.insert(pythonNameForm(name));

    std::unordered_set<std::string> calledForms;
    for (HandlerMethod& method : designHandlerMethods(document)) {
        std::string form = pythonNameForm(method.name);
        if (!definedForms.contains(form))
            report.missing.push_back(std::move(method));
        calledForms.insert(std::move(form));
    }

    // Deleted components count: their handlers are the plainest case of
    // methods the design no longer calls.
    std::unordered_set<std::string> entries = {pythonNameForm(document.window().name)};
    for (const ComponentRecord& record : document.components())
        entries.insert(pythonNameForm(record.name));
    std::set<std::string> listed;
    for (const std::string_view name : *defined) {
        std::string form = pythonNameForm(name);
        if (!calledForms.contains(form) && namedLikeHandler(form, entries) && listed.insert(form).second)
            report.noLongerCalled.emplace_back(name);
    }
    return report;
}
