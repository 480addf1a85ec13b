#include "codegen/generate_program.h"

#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

#include <cstdio>

namespace {

// The size line computes the client size in double and prints it with %.13g,
// so whole numbers come out as plain integers.
std::string wholeNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.13g", value);
    return text;
}

void emitFrame(const GenerationInput& input, CodeText& body, CodeText& methods)
{
    const std::string& window = input.document.windowName;
    const Size outer = input.host.designWindowOuterSize();
    const std::string cw = wholeNumber(static_cast<double>(outer.width) - 7.0);
    const std::string ch = wholeNumber(static_cast<double>(outer.height) - 30.0);
    const std::string_view resizable = vocabulary::isYes(input.document.windowResizable)
                                           ? "width=True, height=True"
                                           : "width=False, height=False";

    body.line("import tkinter as tk");
    body.line("import time");
    body.line("import threading");
    body.line("from tkinter import messagebox");
    body.blankLine();
    body.line("class Quillform:");
    body.indent();
    openMethod(body, "__init__", concat({"self, ", window}));
    body.line("self.点击记录 = False");
    body.line({"self.", window, " = ", window});
    body.line({"self.", window, ".title('", pythonQuoted(input.host.designWindowCaption()), "')"});
    body.line({"self.", window, ".resizable(", resizable, ")"});
    body.line({"screenwidth = self.", window, ".winfo_screenwidth()"});
    body.line({"screenheight = self.", window, ".winfo_screenheight()"});
    body.line({"size = '%dx%d+%d+%d' % (", cw, ", ", ch, ", (screenwidth - ", cw, ") / 2, (screenheight - ", ch,
        ") / 2)"});

    // The window has no left-click handler: its row 0 can never be ticked.
    EventFlags flags = input.document.windowRecord.events;
    flags[0] = 0;
    emitEvents(window, body, methods, flags);

    body.line({"self.", window, ".geometry(size)"});
    body.whitespaceLine();
}

// Closes the constructor, whose components each ended with their own
// whitespace-only line, and writes the message-box method. Its body ends in
// an empty line before the whitespace-only line every method ends with.
void emitMessageBoxMethod(CodeText& body)
{
    closeMethod(body);
    openMethod(body, "信息框", "self,标题='提示',提示内容='你好Lumbra',类型=0");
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

// The handler methods follow a whitespace-only line at class level, then the
// main block; the text ends in the main block's indentation.
void emitMainBlock(CodeText& body, CodeText&& methods)
{
    body.whitespaceLine();
    body.append(std::move(methods));
    body.dedent();
    body.line("if __name__ == '__main__':");
    body.indent();
    body.line("root = tk.Tk()");
    body.line("app = Quillform(root)");
    body.line("root.mainloop()");
    body.openIndentation();
}

}  // namespace

void generateProgram(const DesignDocument& document, const DesignReader& host, CodeText& out)
{
    const GenerationInput input{document, host};
    CodeText& body = out;
    CodeText methods;
    methods.indent();
    emitFrame(input, body, methods);
    emitLabels(input, body, methods);
    emitEditBoxes(input, body, methods);
    emitButtons(input, body, methods);
    emitRadioButtons(input, body, methods);
    emitCheckBoxes(input, body, methods);
    emitMessageBoxMethod(body);
    emitMainBlock(body, std::move(methods));
}

std::string generateProgram(const DesignDocument& document, const DesignReader& host)
{
    CodeText program;
    generateProgram(document, host, program);
    return program.str();
}
