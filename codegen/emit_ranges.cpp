/*
 * Writes the constructor lines of every shown spin box, scale and progress bar. Each becomes one
 * widget line with its numbers as decimal text, followed by its bindings, click binding and place
 * line. Spin boxes and scales call the value-changed handler through their command option when
 * that row is ticked and can be disabled. Progress bars take no command, state or font option.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/vocabulary.h"

#include <algorithm>

// Spin boxes, scales and progress bars: the kinds that show a number in a
// range.
namespace {

WidgetOption disabledStateOption(const ComponentRecord& record)
{
    // A component that is not disabled gets a keyless option, which the widget line drops.
    if (!vocabulary::isYes(record.disabled))
        return {};
    return {"state", {"'disabled'"}};
}

std::string_view orientConstant(const ComponentRecord& record)
{
    // Every orientation the control does not map to Vertical becomes tk.HORIZONTAL.
    return vocabulary::orientationControl(record.orientation) == Orientation::Vertical ? "tk.VERTICAL"
                                                                                       : "tk.HORIZONTAL";
}

// Kinds that call a command when their value changes; the handler takes
// what a scale passes (the value) as well as what a spin box passes
// (nothing).
WidgetOption valueCommand(const std::string& handler)
{
    // valueHandlerName returns an empty name while the value-changed row is not ticked, so no
    // command option is written.
    if (handler.empty())
        return {};
    return {"command", {"self.", handler}};
}

}  // namespace

void emitSpinBoxes(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::SpinBox, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        // Tk refuses a spin box whose end lies below its start: such a range
        // holds its start alone.
        const DecimalText from(record.minimum);
        // Example: minimum 10 and maximum 3 give from_=10 and to=10, a range that holds 10 alone.
        const DecimalText to(std::max(record.minimum, record.maximum));
        const DecimalText step(record.step);
        // This name matches the method that emitHandlers writes for the ticked value row. That
        // method takes an optional event, so it serves both this command and a scale's.
        const std::string handler = valueHandlerName(name, record.events);
        writeWidgetLine(body, name, "tk.Spinbox", master.name,
                        {{"from_", {from}}, {"to", {to}}, {"increment", {step}}, valueCommand(handler),
                         disabledStateOption(record)},
                        FontOption(record));
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}

void emitScales(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::Scale, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        const std::string title = pythonQuoted(record.caption);
        const std::string handler = valueHandlerName(name, record.events);
        // An empty quoted caption empties the key and drops the label option. A scale's range is
        // written as stored, without the spin box's clamp.
        writeWidgetLine(body, name, "tk.Scale", master.name,
                        {{title.empty() ? "" : "label", {"'", title, "'"}},
                         {"from_", {DecimalText(record.minimum)}},
                         {"to", {DecimalText(record.maximum)}},
                         {"orient", {orientConstant(record)}},
                         valueCommand(handler),
                         disabledStateOption(record)});
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}

void emitProgressBars(const DesignDocument& document, CodeText& body)
{
    forEachShown(document, ComponentKind::ProgressBar, [&](const ComponentRecord& record) {
        const std::string_view name = record.name;
        const Master master = masterOf(document, record);
        // A progress bar has no start value: only its maximum and current value are written, as
        // stored.
        writeWidgetLine(body, name, "ttk.Progressbar", master.name,
                        {{"maximum", {DecimalText(record.maximum)}},
                         {"value", {DecimalText(record.value)}},
                         {"orient", {orientConstant(record)}}});
        emitBindings(name, body, record.events);
        emitClickBinding(name, body, record.events);
        writePlaceLine(body, record, master);
        body.whitespaceLine();
    });
}
