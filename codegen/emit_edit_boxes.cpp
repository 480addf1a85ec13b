/*
 * Writes each shown edit box as a single-line tk.Entry tied to a StringVar, or as a tk.Text with
 * scroll bars when showsSeveralLines holds. On an Entry, the disabled word, the read-only mode,
 * password mode and the alignment each become widget options. On a Text, both disabled and
 * read-only end as Tk's disabled state, applied after the content is inserted. Either form then
 * gets its event bindings, its click binding and a whitespace line.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

namespace {

using namespace programNames;

bool isDisabled(const ComponentRecord& record) { return vocabulary::isYes(record.disabled); }
bool isReadOnly(const ComponentRecord& record) { return record.inputMode == vocabulary::inputReadOnly; }
bool isPassword(const ComponentRecord& record)
{
    return vocabulary::inputModeControl(record.inputMode) == InputMode::Password;
}

WidgetOption entryStateOption(const ComponentRecord& record)
{
    // Disabled is tested first, so a box that is both disabled and read-only is written as
    // 'disabled'.
    if (isDisabled(record))
        return {"state", {"'disabled'"}};
    if (isReadOnly(record))
        return {"state", {"'readonly'"}};
    // The empty option has no key, so writeWidgetLine drops it and an editable entry carries no
    // state option.
    return {};
}

WidgetOption justifyOption(TextAlignment alignment)
{
    // Left and Center map directly; Right, or any value not listed, ends after the switch as
    // tk.RIGHT.
    switch (alignment) {
    case TextAlignment::Left: return {"justify", {"tk.LEFT"}};
    case TextAlignment::Center: return {"justify", {"tk.CENTER"}};
    case TextAlignment::Right: break;
    }
    return {"justify", {"tk.RIGHT"}};
}

void emitEntry(const DesignDocument& document, CodeText& body, const ComponentRecord& record)
{
    const std::string_view name = record.name;
    const Master master = masterOf(document, record);
    body.line({"self.", name, contentSuffix, " = tk.StringVar()"});
    body.line({"self.", name, contentSuffix, ".set('", pythonQuoted(record.caption), "')"});
    // The show option keeps its key only in password mode; otherwise its empty key drops it along
    // with its '*' value.
    writeWidgetLine(body, name, "tk.Entry", master.name,
                    {{"textvariable", {"self.", name, contentSuffix}}, entryStateOption(record),
                     {isPassword(record) ? "show" : "", {"'*'"}},
                     justifyOption(vocabulary::alignmentControl(record.alignment))},
                    FontOption(record));
    // A single-line entry takes the plain place line, unlike the text area's scrolled one.
    writePlaceLine(body, record, master);
}

// A text area with its scroll bars. Tk ignores insert on a disabled Text and
// has no read-only state, so the content goes in first and the area is
// disabled afterwards.
void emitTextArea(const DesignDocument& document, CodeText& body, const ComponentRecord& record)
{
    const std::string_view name = record.name;
    const Master master = masterOf(document, record);
    const ScrollBars bars = scrollBarsOf(record);
    // The scroll bars are written before the Text line and connected to it only afterwards, once
    // both widgets exist.
    writeScrollBars(body, record, master, bars);
    writeWidgetLine(body, name, "tk.Text", master.name,
                    {verticalScrollOption(name, bars), horizontalScrollOption(name, bars), {"wrap", {"tk.NONE"}}},
                    FontOption(record));
    connectScrollBars(body, name, bars);
    // The caption becomes the initial content, escaped for the single-quoted literal.
    body.line({"self.", name, ".insert(tk.END,'", pythonQuoted(record.caption), "')"});
    if (isDisabled(record) || isReadOnly(record))
        body.line({"self.", name, ".config(state='disabled')"});
    // The area is placed last, after its content and state are set.
    writeScrolledPlaceLine(body, record, master, bars);
}

}  // namespace

void emitEditBoxes(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::EditBox, [&](const ComponentRecord& record) {
        if (showsSeveralLines(record))
            emitTextArea(document, body, record);
        else
            emitEntry(document, body, record);
        emitBindings(record.name, body, record.events);
        emitClickBinding(record.name, body, record.events);
        body.whitespaceLine();
    });
}
