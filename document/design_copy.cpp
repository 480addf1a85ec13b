#include "document/design_copy.h"

void copyDesign(const DesignDocument& from, DesignDocument& to)
{
    if (&from == &to)
        return;
    to.clear();
    for (const ComponentRecord& record : from.components()) {
        to.addComponent(record.kind);
        to.setComponent(record);
    }
    to.setWindow(from.window());
}
