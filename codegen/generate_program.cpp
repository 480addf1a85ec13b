#include "codegen/generate_program.h"

#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/component_kind.h"
#include "document/vocabulary.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace programNames;

// Imports, class and constructor head, the window's own settings and
// bindings. The generated window takes the design window's client size and
// is centred on the screen.
void emitFrame(const DesignDocument& document, CodeText& body)
{
    const WindowRecord& windowRecord = document.window();
    const std::string_view window = windowRecord.name;
    const DecimalText cw(windowRecord.clientSize.width);
    const DecimalText ch(windowRecord.clientSize.height);
    const std::string_view resizable =
        vocabulary::isYes(windowRecord.resizable) ? "width=True, height=True" : "width=False, height=False";

    emitImports(document, body);
    body.blankLine();
    body.line({"class ", className, ":"});
    body.indent();
    openMethod(body, constructor, concat({selfParameter, ", ", window}));
    body.line({"self.", clickFlag, " = False"});
    body.line({"self.", window, " = ", window});
    body.line({"self.", window, ".title('", pythonQuoted(windowRecord.caption), "')"});
    body.line({"self.", window, ".resizable(", resizable, ")"});
    body.line({"screenwidth = self.", window, ".winfo_screenwidth()"});
    body.line({"screenheight = self.", window, ".winfo_screenheight()"});
    body.line({"size = '%dx%d+%d+%d' % (", cw, ", ", ch, ", (screenwidth - ", cw, ") / 2, (screenheight - ", ch,
        ") / 2)"});
    emitBindings(window, body, windowRecord.events);
    body.line({"self.", window, ".geometry(size)"});
    body.whitespaceLine();
}

// Closes the constructor, whose components each ended with their own
// whitespace-only line, and writes the message-box method. Its body ends in
// an empty line before the whitespace-only line every method ends with.
void emitMessageBoxMethod(CodeText& body)
{
    closeMethod(body);
    openMethod(body, messageBoxMethod, "self,标题='提示',提示内容='你好Lumbra',类型=0");
    body.line("'0普通信息框,1带确认取消信息框,2黄色警告,3红色错误,4黄色警告重试'");
    constexpr std::string_view branches[][2] = {
        {"if 类型 == 0:", "return messagebox.showinfo(标题,提示内容)"},
        {"elif 类型 == 1:", "return messagebox.askokcancel(标题, 提示内容)#确定返回True 取消返回False"},
        {"elif 类型 == 2:", "return messagebox.showwarning(标题, 提示内容)"},
        {"elif 类型 == 3:", "return messagebox.showerror(标题, 提示内容)"},
        {"elif 类型 == 4:", "return messagebox.askretrycancel(标题, 提示内容)#重试返回True 取消返回False"},
    };
    for (const auto& [condition, statement] : branches) {
        body.line(condition);
        body.indent();
        body.line(statement);
        body.dedent();
    }
    body.blankLine();
    closeMethod(body);
}

// The constructor's lines of each kind that is no container, in the order
// the program creates them: the first five kinds before the later ones,
// each kind in the toolbox's order.
struct KindEmitter {
    ComponentKind kind;
    void (*emit)(const DesignDocument&, CodeText&);
};
constexpr KindEmitter componentEmitters[] = {
    {ComponentKind::Label, emitLabels},
    {ComponentKind::EditBox, emitEditBoxes},
    {ComponentKind::Button, emitButtons},
    {ComponentKind::RadioButton, emitRadioButtons},
    {ComponentKind::CheckBox, emitCheckBoxes},
    {ComponentKind::ListBox, emitListBoxes},
    {ComponentKind::ComboBox, emitComboBoxes},
    {ComponentKind::SpinBox, emitSpinBoxes},
    {ComponentKind::Scale, emitScales},
    {ComponentKind::ProgressBar, emitProgressBars},
    {ComponentKind::Canvas, emitCanvases},
};
// The containers are emitted apart, parents first.
static_assert(std::size(componentEmitters) + 2 == componentKindCount);

// The handler methods follow a whitespace-only line at class level, then the
// main block; the text ends in the main block's indentation.
void emitMethodsAndMainBlock(const DesignDocument& document, CodeText& text)
{
    text.whitespaceLine();
    forEachHandlerEntry(document, [&](std::string_view name, EventFlags flags) { emitHandlers(name, text, flags); });
    text.dedent();
    emitMainBlock(text, className);
}

}  // namespace

void forEachHandlerEntry(const DesignDocument& document, const std::function<void(std::string_view, EventFlags)>& visit)
{
    // The window's left click is never ticked: it has no handler.
    visit(document.window().name, document.window().events);
    for (const std::int32_t number : containersInCreationOrder(document)) {
        const ComponentRecord& record = *document.component(number);
        visit(record.name, record.events);
    }
    for (const KindEmitter& emitter : componentEmitters)
        forEachShown(document, emitter.kind, [&](const ComponentRecord& record) { visit(record.name, record.events); });
}

bool importsTtk(const DesignDocument& document)
{
    return std::any_of(ttkKinds.begin(), ttkKinds.end(), [&](ComponentKind kind) {
        bool shown = false;
        forEachShown(document, kind, [&](const ComponentRecord&) { shown = true; });
        return shown;
    });
}

void emitImports(const DesignDocument& document, CodeText& head)
{
    head.line({"import tkinter as ", tkModule});
    head.line({"import ", timeModule});
    head.line({"import ", threadingModule});
    head.line({"from tkinter import ", messageboxModule});
    if (importsTtk(document))
        head.line({"from tkinter import ", ttkModule});
}

void emitMainBlock(CodeText& text, std::string_view startedClass)
{
    text.line("if __name__ == '__main__':");
    text.indent();
    text.line("root = tk.Tk()");
    text.line({"app = ", startedClass, "(root)"});
    text.line("root.mainloop()");
    text.openIndentation();
}

void generateProgram(const DesignDocument& document, CodeText& out)
{
    emitFrame(document, out);
    emitContainers(document, out);
    for (const KindEmitter& emitter : componentEmitters)
        emitter.emit(document, out);
    emitMessageBoxMethod(out);
    emitMethodsAndMainBlock(document, out);
}

std::string generateProgram(const DesignDocument& document)
{
    CodeText program;
    generateProgram(document, program);
    return program.str();
}
