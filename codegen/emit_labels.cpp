#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "document/vocabulary.h"

namespace {

std::string_view anchorOption(std::string_view alignment)
{
    if (alignment == vocabulary::alignCenter)
        return "";
    if (alignment == vocabulary::alignRight)
        return ",anchor=tk.E";
    return ",anchor=tk.W";
}

}  // namespace

void emitLabels(const DesignDocument& document, CodeText& body)
{
    const std::string_view window = document.window().name;
    forEachShown(document, ComponentKind::Label, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Rect& r = record.bounds;
        writeCaptionVariable(body, name, record.caption);
        body.line({"self.", name, " = tk.Label(self.", window, ",textvariable=self.", name,
                   programNames::captionSuffix, anchorOption(record.alignment), FontOption(record)});
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, name, r.left, r.top, r.width, r.height);
        body.whitespaceLine();
    });
}
