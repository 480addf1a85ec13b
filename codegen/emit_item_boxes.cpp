/*
 * Writes the constructor lines of every shown list box and combo box. A list box gets its scroll
 * bars first, then its tk.Listbox line with the scroll options, the bar links, one insert per
 * item, the disabled state, its bindings and a place line shrunk for the bars. A combo box gets a
 * StringVar set to its caption, then a ttk.Combobox line that takes that variable, the item list
 * as values and a state option, then its bindings and place line. Each component ends with a
 * whitespace-only line.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

// List boxes and combo boxes: the kinds that offer a list of items.
namespace {

using namespace programNames;

bool isDisabled(const ComponentRecord& record) { return vocabulary::isYes(record.disabled); }

// "['a','b']": the items as a Python list.
std::string itemList(const std::vector<std::string>& items)
{
    // Example: items {"a","b"} give "[" then "['a'" then "['a','b']"; no items give "[]".
    std::string list = "[";
    for (const std::string& item : items) {
        // The comma goes before every item but the first, because the list holds only "[" until
        // the first item is appended, even an empty one as "''".
        if (list.size() > 1)
            list += ",";
        list.append("'").append(pythonQuoted(item)).append("'");
    }
    return list += "]";
}

WidgetOption comboStateOption(const ComponentRecord& record)
{
    // Disabled is checked first, so a record marked both disabled and read-only gets 'disabled'.
    if (isDisabled(record))
        return {"state", {"'disabled'"}};
    if (vocabulary::isYes(record.readonly))
        return {"state", {"'readonly'"}};
    // An option with no key is left out of the widget line, so the combo box keeps Tk's default
    // state.
    return {};
}

}  // namespace

// A disabled list box refuses insert as a text area does: the items go in
// before the state.
void emitListBoxes(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::ListBox, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        const ScrollBars bars = scrollBarsOf(record);
        writeScrollBars(body, record, master, bars);
        // The selectmode key is empty unless the box allows several choices, which drops the
        // option; otherwise the line gets selectmode=tk.EXTENDED.
        writeWidgetLine(body, name, "tk.Listbox", master.name,
                        {verticalScrollOption(name, bars), horizontalScrollOption(name, bars),
                         {vocabulary::isYes(record.multiple) ? "selectmode" : "", {"tk.EXTENDED"}}},
                        FontOption(record));
        connectScrollBars(body, name, bars);
        for (const std::string& item : record.items)
            body.line({"self.", name, ".insert(tk.END,'", pythonQuoted(item), "')"});
        if (isDisabled(record))
            body.line({"self.", name, ".config(state='disabled')"});
        emitBindings(name, body, record.events);
        // The value binding follows the other rows, as the header requires.
        emitValueBinding(name, body, record.events, "<<ListboxSelect>>");
        emitClickBinding(name, body, record.events);
        // The box is placed smaller by the bar thickness on each side that carries a bar.
        writeScrolledPlaceLine(body, record, master, bars);
        body.whitespaceLine();
    });
}

void emitComboBoxes(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::ComboBox, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        // The combo box shows and edits this variable's text, so its text starts out as the
        // caption.
        body.line({"self.", name, contentSuffix, " = tk.StringVar()"});
        body.line({"self.", name, contentSuffix, ".set('", pythonQuoted(record.caption), "')"});
        writeWidgetLine(body, name, "ttk.Combobox", master.name,
                        {{"textvariable", {"self.", name, contentSuffix}}, {"values", {itemList(record.items)}},
                         comboStateOption(record)},
                        FontOption(record));
        emitBindings(name, body, record.events);
        emitValueBinding(name, body, record.events, "<<ComboboxSelected>>");
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
