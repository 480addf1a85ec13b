/*
 * Checks the window's name first, then each component shown on the design surface, found through
 * its number as tag, and returns the first name that fails.
 */
#include "shell/unusable_names.h"

#include "properties/property_edits.h"

std::optional<std::string> firstUnusableShownName(const DesignDocument& document, const DesignReader& reader)
{
    if (!isUsableName(document.windowName) || document.windowName == "self")
        return document.windowName;
    for (const ComponentRecord& record : document.componentRecords) {
        const ControlRef control = reader.findByTag(std::to_string(record.number));
        if (control && reader.isVisible(control) && !isUsableName(record.name))
            return record.name;
    }
    return std::nullopt;
}
