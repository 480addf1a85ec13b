#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/event_rows.h"
#include "document/vocabulary.h"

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

FontOption::FontOption(const ComponentRecord& record)
    : text_(concat({", font=('", pythonQuoted(record.fontName), "', ", DecimalText(record.fontSize), "))"}))
{
}

void writePlaceLine(CodeText& body, std::string_view name, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height)
{
    body.line({"self.", name, ".place(x=", DecimalText(x), ",y=", DecimalText(y), ",width=", DecimalText(width),
               ",height=", DecimalText(height), ")"});
}

void writeCaptionVariable(CodeText& body, std::string_view name, std::string_view caption)
{
    body.line({"self.", name, programNames::captionSuffix, " = tk.StringVar()"});
    body.line({"self.", name, programNames::captionSuffix, ".set('", pythonQuoted(caption), "')"});
}

std::string commandOption(std::string_view name, EventFlags flags)
{
    if (!flags.ticked(0))
        return {};
    return concat({",command=self.", name, "_", eventRows[0].handlerSuffix});
}

std::string_view disabledOption(const ComponentRecord& record)
{
    return vocabulary::isYes(record.disabled) ? ", state='disabled'" : "";
}

void emitClickBinding(std::string_view name, CodeText& body, EventFlags flags)
{
    if (flags.ticked(0))
        body.line({"self.", name, ".bind('<ButtonRelease-1>',lambda event: self.", name, "_",
                   eventRows[0].handlerSuffix, "(),'+')"});
}
