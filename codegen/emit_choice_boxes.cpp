/*
 * Writes Tk radio buttons and check boxes, each with a StringVar for its caption and each placed
 * 13 pixels left of its design bounds. All radio buttons share one IntVar, written once before the
 * first shown radio button. Each radio button uses its own quoted name as its value. Each check
 * box gets its own IntVar, set to 1 or 0 from its checked word.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

// Radio buttons and check boxes: Tk draws their indicator left of the text,
// so both are placed 13 pixels further left than the design control.
namespace {

using namespace programNames;

// Only the left edge is shifted, so a left edge of 100 is placed at x=87, while top, width and
// height stay as designed.
constexpr int indicatorShift = 13;

void writeShiftedPlaceLine(CodeText& body, const ComponentRecord& record, Master master)
{
    const Rect& r = record.bounds;
    writePlaceLine(body, record.name, std::int64_t{r.left} - indicatorShift, r.top, r.width, r.height,
                   master.container);
}

bool isChecked(const ComponentRecord& record) { return vocabulary::isYes(record.checked); }

}  // namespace

void emitRadioButtons(const DesignDocument& document, CodeText& body)
{
    // groupWritten is captured by reference, so the shared variable line appears once and is not
    // written at all when no radio button is shown.
    bool groupWritten = false;
    forEachShown(document, ComponentKind::RadioButton, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        // The same quoted name is both the value set on the shared variable and the button's
        // value, so a checked record selects its own button; when several records are checked, the
        // set written last is the one that holds.
        const std::string value = pythonQuoted(name);
        if (!groupWritten) {
            body.line({"self.", radioVariable, " = tk.IntVar()"});
            groupWritten = true;
        }
        if (isChecked(record))
            body.line({"self.", radioVariable, ".set('", value, "')"});
        writeCaptionVariable(body, name, record.caption);
        body.line({"self.", name, " = tk.Radiobutton(self.", master.name, ",textvariable=self.", name, captionSuffix,
                   commandOption(name, record.events), disabledOption(record), ",variable=self.", radioVariable,
                   ",value='", value, "'", FontOption(record), ")"});
        emitBindings(name, body, record.events);
        writeShiftedPlaceLine(body, record, master);
        body.whitespaceLine();
    });
}

void emitCheckBoxes(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::CheckBox, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        body.line({"self.", name, checkedSuffix, " = tk.IntVar()"});
        // The value written here matches the onvalue and offvalue on the widget line below.
        body.line({"self.", name, checkedSuffix, ".set(", isChecked(record) ? "1" : "0", ")"});
        writeCaptionVariable(body, name, record.caption);
        body.line({"self.", name, " = tk.Checkbutton(self.", master.name, ",textvariable=self.", name, captionSuffix,
                   commandOption(name, record.events), disabledOption(record), ",variable=self.", name,
                   checkedSuffix, ",onvalue=1,offvalue=0", FontOption(record), ")"});
        emitBindings(name, body, record.events);
        writeShiftedPlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
