#pragma once

#include "shell/recovery_copies.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DesignDocument;
class RecoveryBar;
class StatusRole;

// The copies left by tools that ended without removing them, offered back
// newest first, one at a time, at the right end of the status bar: 恢复 or
// 丢弃. Nothing waits for the answer. A copy that cannot be read is kept
// aside as ….damaged, which the status label says, and the next is offered.
class RecoveryOffer {
public:
    // Puts the recovered design in place, asking about unsaved changes
    // first; false when the user kept the current design.
    using Restore = std::function<bool(const DesignDocument& design, const std::optional<std::string>& file)>;
    // Makes a restored copy the running tool's own.
    using Adopt = std::function<void(RecoveryCopies::Stale& copy)>;

    RecoveryOffer(RecoveryBar& bar, StatusRole& status, Restore restore, Adopt adopt);
    ~RecoveryOffer();
    RecoveryOffer(const RecoveryOffer&) = delete;
    RecoveryOffer& operator=(const RecoveryOffer&) = delete;

    // Offers these copies, claimed by this tool, after any still offered.
    void offer(std::vector<RecoveryCopies::Stale> copies);
    // 恢复: the design of the copy offered, unless the user keeps the
    // current one, when the offer stays. The other copies are let go and
    // offered at the next start: one design at a time.
    void restore();
    // 丢弃: the copy offered is deleted, and the next one offered.
    void discard();

private:
    void offerNext();

    RecoveryBar& bar_;
    StatusRole& status_;
    Restore restore_;
    Adopt adopt_;
    std::vector<RecoveryCopies::Stale> offered_;
    // The design and file of offered_.front(), read when it was offered.
    std::unique_ptr<DesignDocument> offeredDesign_;
    std::optional<std::string> offeredFile_;
};
