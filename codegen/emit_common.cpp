#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

bool isTicked(std::int32_t flag) { return flag == 1; }

void forEachShown(const GenerationInput& input, ComponentKind kind,
                  const std::function<void(ControlRef, const ComponentRecord&)>& visit)
{
    for (const std::string& tag : tagsOf(input.document, kind)) {
        ControlRef control = input.host.findByTag(tag);
        if (!control || !input.host.isVisible(control))
            continue;
        // The control was found by this very tag.
        const ComponentRecord* record = recordByNumber(input.document, numberFromTag(tag));
        if (record)
            visit(control, *record);
    }
}

std::string concat(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

void openMethod(CodeText& text, std::string_view name, std::string_view parameters)
{
    text.line({"def ", name, "(", parameters, "):"});
    text.indent();
}

void closeMethod(CodeText& text)
{
    text.whitespaceLine();
    text.dedent();
}

std::string fontOption(const GenerationInput& input, ControlRef control)
{
    return concat({", font=('", pythonQuoted(input.host.fontName(control)), "', ",
                   std::to_string(input.host.fontSize(control)), "))"});
}

void writePlaceLine(CodeText& body, std::string_view name, int x, int y, int width, int height)
{
    body.line({"self.", name, ".place(x=", std::to_string(x), ",y=", std::to_string(y), ",width=",
               std::to_string(width), ",height=", std::to_string(height), ")"});
}

void writeCaptionVariable(const GenerationInput& input, CodeText& body, std::string_view name, ControlRef control)
{
    body.line({"self.", name, "_标题 = tk.StringVar()"});
    body.line({"self.", name, "_标题.set('", pythonQuoted(input.host.caption(control)), "')"});
}

std::string commandOption(std::string_view name, const EventFlags& flags)
{
    if (!isTicked(flags[0]))
        return {};
    return concat({",command=self.", name, "_被鼠标左键单击"});
}

std::string_view disabledOption(const ComponentRecord& record)
{
    return vocabulary::isYes(record.disabled) ? ", state='disabled'" : "";
}

void emitClickBinding(std::string_view name, CodeText& body, const EventFlags& flags)
{
    if (isTicked(flags[0]))
        body.line({"self.", name, ".bind('<ButtonRelease-1>',lambda event: self.", name, "_被鼠标左键单击(),'+')"});
}
