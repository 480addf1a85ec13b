/*
 * Writes each shown button as a Tk Button whose text comes from its own StringVar, followed by its
 * bindings, its place call and a whitespace line that separates it from the next widget.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"

void emitButtons(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::Button, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        writeCaptionVariable(body, name, record.caption);
        // commandOption and disabledOption yield empty text when their setting is off, so they add
        // nothing to the line.
        body.line({"self.", name, " = tk.Button(self.", master.name, ",textvariable=self.", name,
                   programNames::captionSuffix, disabledOption(record), commandOption(name, record.events),
                   FontOption(record), ")"});
        emitBindings(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
