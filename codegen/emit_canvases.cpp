#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"

// The background is a Tk colour, which the sheet and the file make sure of;
// it is still written as any other text, so no text could end the literal.
void emitCanvases(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::Canvas, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        writeWidgetLine(body, name, "tk.Canvas", master.name, {{"bg", {"'", pythonQuoted(record.background), "'"}}});
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
