#include "document/design_document.h"

#include "document/vocabulary.h"

#include <limits>
#include <utility>

ComponentRecord defaultRecord(ComponentKind kind, std::int32_t number, int ordinal)
{
    using namespace vocabulary;
    ComponentRecord record;
    record.number = number;
    record.name = std::string(kindWord(kind)) + std::to_string(ordinal);
    switch (kind) {
    case ComponentKind::Label:
        record.alignment = alignLeft;
        break;
    case ComponentKind::EditBox:
        record.inputMode = inputNormal;
        record.multiline = no;
        record.alignment = alignLeft;
        record.scrollBars = scrollNone;
        record.disabled = no;
        break;
    case ComponentKind::Button:
        record.disabled = no;
        break;
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox:
        record.disabled = no;
        record.checked = no;
        break;
    }
    return record;
}

void setInitialWindowProperties(DesignDocument& document)
{
    document.selectorTexts = {std::string(windowSelectorText)};
    document.windowLeft = 100;
    document.windowTop = 100;
    document.windowName = "启动窗口";
    document.windowResizable = vocabulary::no;
}

const ComponentRecord* recordByNumber(const DesignDocument& document, std::int32_t number)
{
    if (number < 1 || number > static_cast<std::int64_t>(document.componentRecords.size()))
        return nullptr;
    return &document.componentRecords[static_cast<std::size_t>(number - 1)];
}

ComponentRecord* recordByNumber(DesignDocument& document, std::int32_t number)
{
    return const_cast<ComponentRecord*>(recordByNumber(std::as_const(document), number));
}

std::int32_t numberFromTag(std::string_view tag)
{
    std::int64_t value = 0;
    if (tag.empty() || tag.size() > 10)
        return 0;
    for (char c : tag) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(value);
}
