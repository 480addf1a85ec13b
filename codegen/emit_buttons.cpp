#include "codegen/code_text.h"
#include "codegen/emitters.h"

void emitButtons(const DesignDocument& document, CodeText& body)
{
    const std::string_view window = document.window().name;
    forEachShown(document, ComponentKind::Button, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Rect& r = record.bounds;
        writeCaptionVariable(body, name, record.caption);
        body.line({"self.", name, " = tk.Button(self.", window, ",textvariable=self.", name,
                   programNames::captionSuffix, disabledOption(record), commandOption(name, record.events),
                   FontOption(record)});
        emitBindings(name, body, record.events);
        writePlaceLine(body, name, r.left, r.top, r.width, r.height);
        body.whitespaceLine();
    });
}
