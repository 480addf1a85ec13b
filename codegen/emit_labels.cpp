/*
 * Writes each shown label as a tk.Label whose text comes from a caption StringVar, with an anchor
 * taken from its alignment, followed by its bindings, click binding and place line.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "document/vocabulary.h"

namespace {

WidgetOption anchorOption(std::string_view alignment)
{
    // A centred label needs no anchor option, since the keyless option is left out.
    if (alignment == vocabulary::alignCenter)
        return {};
    // Right alignment gives tk.E; any other alignment, left or unknown, gives tk.W.
    return {"anchor", {alignment == vocabulary::alignRight ? "tk.E" : "tk.W"}};
}

}  // namespace

void emitLabels(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::Label, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        writeCaptionVariable(body, name, record.caption);
        writeWidgetLine(body, name, "tk.Label", master.name,
                        {{"textvariable", {"self.", name, programNames::captionSuffix}},
                         anchorOption(record.alignment)},
                        FontOption(record));
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
