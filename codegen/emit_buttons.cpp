#include "codegen/code_text.h"
#include "codegen/emitters.h"

void emitButtons(const GenerationInput& input, CodeText& body, CodeText& methods)
{
    const std::string& window = input.document.windowName;
    forEachShown(input, ComponentKind::Button, [&](ControlRef control, const ComponentRecord& record) {
        const std::string& name = record.name;
        writeCaptionVariable(input, body, name, control);
        body.line({"self.", name, " = tk.Button(self.", window, ",textvariable=self.", name, "_标题",
                   disabledOption(record), commandOption(name, record.events), fontOption(input, control)});
        emitEvents(name, body, methods, record.events);
        const Rect r = input.host.bounds(control);
        writePlaceLine(body, name, r.left, r.top, r.width, r.height);
        body.whitespaceLine();
    });
}
