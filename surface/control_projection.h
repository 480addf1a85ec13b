#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <cstdint>
#include <vector>

// The design window as a projection of the document: one live control per
// component, deleted ones hidden, each showing its record, and the window's
// caption and client size. Only what changed is written to a control.
class ControlProjection final : public DesignObserver {
public:
    explicit ControlProjection(DesignControls& controls) : controls_(controls) {}
    ~ControlProjection() override;
    ControlProjection(const ControlProjection&) = delete;
    ControlProjection& operator=(const ControlProjection&) = delete;

    // Shows the document as it stands, replacing whatever was shown.
    void rebuild(const DesignDocument& document);

    // The control of a component; null when there is none.
    ControlRef control(std::int32_t number) const;

    void componentAdded(const ComponentRecord& record) override;
    void componentChanged(const ComponentRecord& before, const ComponentRecord& after) override;
    void windowChanged(const WindowRecord& before, const WindowRecord& after) override;
    void designCleared() override;

private:
    void show(ControlRef control, const ComponentRecord* before, const ComponentRecord& after);
    void destroyAll();

    DesignControls& controls_;
    // Element number - 1.
    std::vector<ControlRef> byNumber_;
};
