#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

namespace {

using namespace programNames;

constexpr int barThickness = 18;

bool isDisabled(const ComponentRecord& record) { return vocabulary::isYes(record.disabled); }
bool isReadOnly(const ComponentRecord& record) { return record.inputMode == vocabulary::inputReadOnly; }
bool isPassword(const ComponentRecord& record)
{
    return vocabulary::inputModeControl(record.inputMode) == InputMode::Password;
}

std::string_view entryStateOption(const ComponentRecord& record)
{
    if (isDisabled(record))
        return ",state='disabled'";
    if (isReadOnly(record))
        return ",state='readonly'";
    return "";
}

std::string_view justifyOption(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return ",justify=tk.LEFT";
    case TextAlignment::Center: return ",justify=tk.CENTER";
    case TextAlignment::Right: break;
    }
    return ",justify=tk.RIGHT";
}

void emitEntry(std::string_view window, CodeText& body, const ComponentRecord& record)
{
    const std::string_view name = record.name;
    const Rect& r = record.bounds;
    body.line({"self.", name, contentSuffix, " = tk.StringVar()"});
    body.line({"self.", name, contentSuffix, ".set('", pythonQuoted(record.caption), "')"});
    body.line({"self.", name, " = tk.Entry(self.", window, ",textvariable=self.", name, contentSuffix,
               entryStateOption(record), isPassword(record) ? ",show='*'" : "",
               justifyOption(vocabulary::alignmentControl(record.alignment)), FontOption(record)});
    writePlaceLine(body, name, r.left, r.top, r.width, r.height);
}

// A text area with its scroll bars laid over the bottom and right edges of
// the box; the text gives up the bar's thickness on each side with a bar.
// Tk ignores insert on a disabled Text and has no read-only state, so the
// content goes in first and the area is disabled afterwards.
void emitTextArea(std::string_view window, CodeText& body, const ComponentRecord& record)
{
    const std::string_view name = record.name;
    const ScrollBarSetting bars = vocabulary::scrollBarControl(record.scrollBars);
    const bool horizontal = bars == ScrollBarSetting::Horizontal || bars == ScrollBarSetting::Both;
    const bool vertical = bars == ScrollBarSetting::Vertical || bars == ScrollBarSetting::Both;
    const Rect& r = record.bounds;
    const std::int64_t left = r.left, top = r.top, width = r.width, height = r.height;

    if (horizontal) {
        body.line({"self.", name, horizontalBarSuffix, " = tk.Scrollbar(self.", window, ",orient=tk.HORIZONTAL)"});
        writePlaceLine(body, concat({name, horizontalBarSuffix}), left, top + height - barThickness, width,
                       barThickness);
    }
    if (vertical) {
        body.line({"self.", name, verticalBarSuffix, " = tk.Scrollbar(self.", window, ")"});
        writePlaceLine(body, concat({name, verticalBarSuffix}), left + width - barThickness, top, barThickness,
                       height);
    }
    const std::string_view none;
    body.line({"self.", name, " = tk.Text(self.", window, vertical ? ",yscrollcommand=self." : none,
               vertical ? name : none, vertical ? verticalBarSuffix : none, vertical ? ".set" : none,
               horizontal ? ",xscrollcommand=self." : none, horizontal ? name : none,
               horizontal ? horizontalBarSuffix : none, horizontal ? ".set" : none, ",wrap=tk.NONE",
               FontOption(record)});
    if (vertical)
        body.line({"self.", name, verticalBarSuffix, ".config(command=self.", name, ".yview)"});
    if (horizontal)
        body.line({"self.", name, horizontalBarSuffix, ".config(command=self.", name, ".xview)"});
    body.line({"self.", name, ".insert(tk.END,'", pythonQuoted(record.caption), "')"});
    if (isDisabled(record) || isReadOnly(record))
        body.line({"self.", name, ".config(state='disabled')"});
    writePlaceLine(body, name, left, top, vertical ? width - barThickness : width,
                   horizontal ? height - barThickness : height);
}

}  // namespace

void emitEditBoxes(const DesignDocument& document, CodeText& body)
{
    const std::string_view window = document.window().name;
    forEachShown(document, ComponentKind::EditBox, [&](const ComponentRecord& record) {
        if (showsSeveralLines(record))
            emitTextArea(window, body, record);
        else
            emitEntry(window, body, record);
        emitBindings(record.name, body, record.events);
        emitClickBinding(record.name, body, record.events);
        body.whitespaceLine();
    });
}
