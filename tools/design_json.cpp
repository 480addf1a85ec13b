/*
 * Builds a LoadedDesign from design JSON through the streaming reader. load first sets the window
 * properties and templates, then the reader hands the window and each finished component to
 * applyWindowFields and addComponent. A present field overwrites the current value and an absent
 * one leaves it as it was. A component's text settings in its record then set the live control's
 * derived state.
 */
#include "tools/design_json.h"

#include "document/registry.h"
#include "document/vocabulary.h"
#include "tools/design_json_reader.h"

#include <utility>

namespace {

// Moves only a present value, so an absent field keeps whatever target already holds.
template <typename T>
void take(std::optional<T>& field, T& target)
{
    if (field)
        target = std::move(*field);
}

// The live control follows the record as a property edit would set it.
void applyRecordToControl(ComponentKind kind, const ComponentRecord& record, MemoryControl& control)
{
    using namespace vocabulary;
    control.scrollBars = scrollBarControl(record.scrollBars);
    // Scroll bars force multiline: a record with multiline not yes but scrollBars set to something
    // other than None still gives a multiline control.
    control.multiline = isYes(record.multiline) || control.scrollBars != ScrollBarSetting::None;
    control.alignment = alignmentControl(record.alignment);
    control.inputMode = inputModeControl(record.inputMode);
    // Only radio buttons and check boxes can be checked; every other kind gets false whatever the
    // record says.
    control.checked = (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) && isYes(record.checked);
}

template <typename Input>
std::string load(Input input, LoadedDesign& design)
{
    // Runs before the reader starts, so the defaults exist before the first field is delivered.
    setInitialWindowProperties(design.document);
    createDesignTemplates(design.host);
    const DesignFieldSink sink{
        [&design](WindowFields&& fields) { applyWindowFields(std::move(fields), design); },
        [&design](ComponentFields&& fields) { addComponent(std::move(fields), design); },
    };
    return readDesignJson(input, sink);
}

}  // namespace

void applyWindowFields(WindowFields&& fields, LoadedDesign& design)
{
    DesignDocument& document = design.document;
    take(fields.name, document.windowName);
    // Caption and outer size start from the host's current values, so an absent field writes back
    // what was already there.
    std::string caption = design.host.designWindowCaption();
    Size outer = design.host.designWindowOuterSize();
    take(fields.caption, caption);
    take(fields.outerWidth, outer.width);
    take(fields.outerHeight, outer.height);
    design.host.setDesignWindowCaption(caption);
    design.host.setDesignWindowOuterSize(outer);
    take(fields.resizable, document.windowResizable);
    take(fields.events, document.windowRecord.events);
    // The window's left click can never be ticked.
    document.windowRecord.events[0] = 0;
}

void addComponent(ComponentFields&& fields, LoadedDesign& design)
{
    // Numbered, tagged and named as a placed widget is; a freshly placed
    // widget is visible at 0, 0 with its template's caption, size and font.
    const ComponentKind kind = fields.kind;
    const ControlRef made = createComponent(design.document, design.host, kind);
    MemoryControl& control = design.host.at(made);
    // The record edited is the last one in componentRecords, taken as the one createComponent just
    // made.
    ComponentRecord& record = design.document.componentRecords.back();
    // Set before the fields are taken, so a component without a visible field is shown.
    control.visible = true;

    take(fields.name, record.name);
    take(fields.visible, control.visible);
    take(fields.caption, control.caption);
    take(fields.left, control.bounds.left);
    take(fields.top, control.bounds.top);
    take(fields.width, control.bounds.width);
    take(fields.height, control.bounds.height);
    take(fields.fontName, control.fontName);
    take(fields.fontSize, control.fontSize);
    take(fields.alignment, record.alignment);
    take(fields.inputMode, record.inputMode);
    take(fields.multiline, record.multiline);
    take(fields.scrollBars, record.scrollBars);
    take(fields.disabled, record.disabled);
    take(fields.checked, record.checked);
    take(fields.events, record.events);

    // Runs after every field is taken, so the derived settings follow the final record values.
    applyRecordToControl(kind, record, control);
}

// Both overloads share load and differ only in where readDesignJson reads from.
std::string loadDesignJson(std::string_view json, LoadedDesign& design) { return load(json, design); }

std::string loadDesignJson(std::FILE* input, LoadedDesign& design) { return load(input, design); }
