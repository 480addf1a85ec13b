#pragma once

#include "document/design_document.h"
#include "host/design_host.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The design window as a projection of the document: one live control per
// component, deleted ones hidden, each showing its record inside its
// container's control, and the window's caption and client size. Only what
// changed is written to a control.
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
    // Puts the control of the number into the control of its container, or
    // on the window; a container not made yet takes it when it is.
    void place(std::int32_t number, std::int32_t parent);
    void destroyAll();

    DesignControls& controls_;
    // Element number - 1: the control, its kind, the container it was put in
    // (0: the window).
    std::vector<ControlRef> byNumber_;
    std::vector<ComponentKind> kinds_;
    std::vector<std::int32_t> containers_;
    // Controls waiting for their container's control, by its number.
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> waiting_;
};
