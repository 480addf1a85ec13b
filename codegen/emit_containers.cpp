/*
 * Writes each frame and group box as tk.Frame or tk.LabelFrame, taken parent first. Each container
 * is followed by its bindings, its click binding and its place line. Frames carry a relief and a
 * border width of 2 unless their border word is flat. Group boxes show their caption, escaped, as
 * the frame's title and take the record's font.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

namespace {

// Tk's relief names for the stored border words; a flat frame takes Tk's
// defaults, no border at all.
std::string_view reliefConstant(Relief relief)
{
    switch (relief) {
    case Relief::Sunken: return "tk.SUNKEN";
    case Relief::Raised: return "tk.RAISED";
    case Relief::Groove: return "tk.GROOVE";
    case Relief::Ridge: return "tk.RIDGE";
    case Relief::Flat: break;
    }
    // Flat leaves the switch and returns an empty name, which writeFrame reads as a frame with no
    // border options.
    return {};
}

void writeFrame(CodeText& body, const ComponentRecord& record, Master master)
{
    const std::string_view relief = reliefConstant(vocabulary::reliefControl(record.relief));
    // A flat frame gets a bare tk.Frame call, with only the master and no options.
    if (relief.empty())
        writeWidgetLine(body, record.name, "tk.Frame", master.name, {});
    else
        writeWidgetLine(body, record.name, "tk.Frame", master.name, {{"relief", {relief}}, {"borderwidth", {"2"}}});
}

void writeGroupBox(CodeText& body, const ComponentRecord& record, Master master)
{
    writeWidgetLine(body, record.name, "tk.LabelFrame", master.name,
                    {{"text", {"'", pythonQuoted(record.caption), "'"}}}, FontOption(record));
}

}  // namespace

void emitContainers(const DesignDocument& document, CodeText& body)
{
    for (const std::int32_t number : containersInCreationOrder(document)) {
        const ComponentRecord& record = *document.component(number);
        const Master master = masterOf(document, record);
        // Only a group box becomes a LabelFrame; every other container kind in the list is written
        // as a frame.
        if (record.kind == ComponentKind::GroupBox)
            writeGroupBox(body, record, master);
        else
            writeFrame(body, record, master);
        emitBindings(record.name, body, record.events);
        emitClickBinding(record.name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    }
}
