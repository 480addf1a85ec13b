/*
 * Rebuilds one document as a copy of another through its public mutators, in number order,
 * reporting progress after each component added.
 */
#include "document/design_copy.h"

void copyDesign(const DesignDocument& from, DesignDocument& to, const CopyProgress& progress)
{
    if (&from == &to)
        return;
    to.clear();
    const std::int32_t total = from.createdCount();
    std::int32_t copied = 0;
    for (const ComponentRecord& record : from.components()) {
        to.addComponent(record);
        if (progress)
            progress(++copied, total);
    }
    to.setWindow(from.window());
}
