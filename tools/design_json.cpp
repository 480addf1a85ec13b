#include "tools/design_json.h"

#include "document/vocabulary.h"
#include "tools/design_json_reader.h"

#include <utility>

namespace {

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
    const std::string& bars = record.scrollBars;
    control.scrollBars = bars == scrollVertical     ? ScrollBarSetting::Vertical
                         : bars == scrollHorizontal ? ScrollBarSetting::Horizontal
                         : bars == scrollBoth       ? ScrollBarSetting::Both
                                                    : ScrollBarSetting::None;
    control.multiline = isYes(record.multiline) || control.scrollBars != ScrollBarSetting::None;
    control.alignment = record.alignment == alignCenter  ? TextAlignment::Center
                        : record.alignment == alignRight ? TextAlignment::Right
                                                         : TextAlignment::Left;
    control.password = record.inputMode == inputPassword;
    control.checked = (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) && isYes(record.checked);
}

template <typename Input>
std::string load(Input input, LoadedDesign& design)
{
    setInitialWindowProperties(design.document);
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
    take(fields.caption, design.host.windowCaption);
    take(fields.outerWidth, design.host.windowOuterSize.width);
    take(fields.outerHeight, design.host.windowOuterSize.height);
    take(fields.resizable, document.windowResizable);
    take(fields.events, document.windowRecord.events);
    // The window's left click can never be ticked.
    document.windowRecord.events[0] = 0;
}

void addComponent(ComponentFields&& fields, LoadedDesign& design)
{
    const ComponentKind kind = fields.kind;
    DesignDocument& document = design.document;
    const std::int32_t number = ++document.createdCount;
    std::vector<std::string>& tags = document.kindTags[kindIndex(kind)];
    tags.push_back(std::to_string(number));
    ComponentRecord record = defaultRecord(kind, number, static_cast<int>(tags.size()));
    document.selectorTexts.push_back(record.name + " (" + std::string(kindWord(kind)) + ")");

    MemoryControl control;
    control.tag = tags.back();
    control.caption = templateCaption(kind);
    control.bounds = {0, 0, templateWidth(kind), templateHeight(kind)};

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

    applyRecordToControl(kind, record, control);
    document.componentRecords.push_back(std::move(record));
    design.host.addControl(std::move(control));
}

std::string loadDesignJson(std::string_view json, LoadedDesign& design) { return load(json, design); }

std::string loadDesignJson(std::FILE* input, LoadedDesign& design) { return load(input, design); }
