#include "codegen/code_text.h"
#include "codegen/emitters.h"

#include <array>

namespace {

using programNames::clickFlag;
using programNames::threadSuffix;

enum class Handler { Print, DelayedClick, DoubleClick, Key, Size, Motion, Wheel };

// How the generated handler of each event row is written; the row's list
// text, handler suffix and Tk sequence come from the event rows.
constexpr std::string_view eventParameters = "self,event";

struct HandlerRow {
    Handler handler;
    std::string_view text;  // the print statement, or the text it prints
    std::string_view parameters = eventParameters;
};

constexpr std::array<HandlerRow, eventRowCount> handlerRows = {{
    {Handler::DelayedClick, "鼠标左键单击"},
    {Handler::Print, "print('被鼠标左键按下')"},
    {Handler::Print, "print('被鼠标左键放开')"},
    {Handler::DoubleClick, "被鼠标左键双击"},
    {Handler::DelayedClick, "被鼠标右键按下"},
    {Handler::Print, "print('被鼠标右键放开')"},
    {Handler::DoubleClick, "被鼠标右键双击"},
    {Handler::Key, "按下的按键名："},
    {Handler::Key, "放开的按键名："},
    {Handler::Print, "print('组件获得了焦点')"},
    {Handler::Print, "print('组件失去了焦点')"},
    {Handler::Size, ""},
    {Handler::Print, "print('鼠标进入组件')"},
    {Handler::Print, "print('鼠标离开组件')"},
    {Handler::Motion, ""},
    {Handler::Wheel, ""},
    // Called by a virtual event's binding, by a scale's command with the
    // value, by a spin box's command with nothing.
    {Handler::Print, "print('值被改变')", "self,event=None"},
}};

// The name check counts the thread's method of the rows the event rows call
// threaded: those are the rows written as two methods here.
constexpr bool threadedAsEventRowsSay()
{
    for (std::size_t row = 0; row < handlerRows.size(); ++row) {
        const Handler handler = handlerRows[row].handler;
        if ((handler == Handler::DelayedClick || handler == Handler::DoubleClick) != eventRows[row].threaded)
            return false;
    }
    return true;
}
static_assert(threadedAsEventRowsSay());

// A handler's method name is the entry's name, "_" and the row's suffix; it
// is written piece by piece rather than built, once for each of millions of
// handlers.
struct MethodName {
    std::string_view entry;
    std::string_view suffix;
};

void openHandler(CodeText& methods, MethodName method, std::string_view parameters, std::string_view more = {})
{
    methods.line({"def ", method.entry, "_", method.suffix, more, "(", parameters, "):"});
    methods.indent();
}

void writeThreadStart(CodeText& methods, MethodName method)
{
    methods.line({"threading.Thread(target=self.", method.entry, "_", method.suffix, threadSuffix, ").start()"});
}

// A single click waits to see whether a second click follows; the shared
// 点击记录 flag tells the two apart.
void writeDelayedClick(CodeText& methods, MethodName method, const HandlerRow& row, bool leftClick)
{
    openHandler(methods, method, leftClick ? "self" : eventParameters);
    writeThreadStart(methods, method);
    closeMethod(methods);

    openHandler(methods, method, "self", threadSuffix);
    methods.line("time.sleep(0.25)");
    methods.line({"if self.", clickFlag, " == False:"});
    methods.indent();
    methods.line({"self.", clickFlag, " = True"});
    methods.line("time.sleep(0.2)");
    methods.line({"self.", clickFlag, " = False"});
    methods.line({"print('", row.text, "')"});
    methods.dedent();
    methods.line("else:");
    methods.indent();
    methods.line({"self.", clickFlag, " = False"});
    methods.dedent();
    closeMethod(methods);
}

void writeDoubleClick(CodeText& methods, MethodName method, const HandlerRow& row)
{
    openHandler(methods, method, eventParameters);
    methods.line({"if self.", clickFlag, "==True:"});
    methods.indent();
    methods.line({"self.", clickFlag, " = False"});
    methods.dedent();
    methods.line("else:");
    methods.indent();
    methods.line({"self.", clickFlag, " = True"});
    methods.line("time.sleep(0.18)");
    methods.line({"self.", clickFlag, " = False"});
    writeThreadStart(methods, method);
    methods.dedent();
    closeMethod(methods);

    openHandler(methods, method, "self", threadSuffix);
    methods.line({"self.", clickFlag, " = True"});
    methods.line({"print('", row.text, "')"});
    methods.line({"self.", clickFlag, " = False"});
    closeMethod(methods);
}

void writeKey(CodeText& methods, const HandlerRow& row)
{
    methods.line("按键名 = event.keysym");
    methods.line("键代码 = event.keycode");
    methods.line("if 按键名 != '?\?':");
    methods.indent();
    methods.line({"print('", row.text, "'+按键名+'|'+str(键代码))"});
    methods.dedent();
}

void writeWheel(CodeText& methods)
{
    methods.line("滚动的距离 = event.delta");
    methods.line("if 滚动的距离 > 0 :");
    methods.indent();
    methods.line("print('滚轮向前滚了|'+str(滚动的距离))");
    methods.dedent();
    methods.line("else:");
    methods.indent();
    methods.line("print('滚轮向后滚了|'+ str(滚动的距离))");
    methods.dedent();
}

// The body of a handler that is a single method.
void writeHandlerBody(CodeText& methods, const HandlerRow& row)
{
    switch (row.handler) {
    case Handler::Print:
        methods.line(row.text);
        return;
    case Handler::Key:
        writeKey(methods, row);
        return;
    case Handler::Size:
        methods.line("新宽度 = event.width");
        methods.line("新高度 = event.height");
        methods.line("print('组件尺寸被改变|新宽度：'+ str(新宽度) +'|新高度：'+ str(新高度))");
        return;
    case Handler::Motion:
        methods.line("鼠标x = event.x");
        methods.line("鼠标y = event.y");
        methods.line("print('鼠标在组件上移动|'+str(鼠标x)+','+str(鼠标y))");
        return;
    case Handler::Wheel:
        writeWheel(methods);
        return;
    case Handler::DelayedClick:
    case Handler::DoubleClick:
        return;  // two methods each, written by their own functions
    }
}

void writeHandler(CodeText& methods, std::string_view name, int rowIndex)
{
    const HandlerRow& row = handlerRows[static_cast<std::size_t>(rowIndex)];
    const MethodName method{name, eventRows[static_cast<std::size_t>(rowIndex)].handlerSuffix};
    if (row.handler == Handler::DelayedClick) {
        writeDelayedClick(methods, method, row, rowIndex == 0);
    } else if (row.handler == Handler::DoubleClick) {
        writeDoubleClick(methods, method, row);
    } else {
        openHandler(methods, method, row.parameters);
        writeHandlerBody(methods, row);
        closeMethod(methods);
    }
}

}  // namespace

void emitBindings(std::string_view name, CodeText& body, EventFlags flags)
{
    for (int row = 0; row < eventRowCount; ++row) {
        const EventRow& info = eventRows[static_cast<std::size_t>(row)];
        if (flags.ticked(row) && !info.sequence.empty())
            body.line({"self.", name, ".bind('", info.sequence, "',self.", name, "_", info.handlerSuffix, ")"});
    }
}

void emitHandlers(std::string_view name, CodeText& methods, EventFlags flags)
{
    for (int row = 0; row < eventRowCount; ++row)
        if (flags.ticked(row))
            writeHandler(methods, name, row);
}
