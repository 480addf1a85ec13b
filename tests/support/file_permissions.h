#pragma once

// Tests of files the user cannot read or folders they cannot write to. Root
// passes every permission check by its capabilities; while one of these is
// alive the calling thread has given up the two that override file modes,
// so root meets chmod as any user does. Linux capabilities are per thread.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FileModesApply {
public:
    FileModesApply()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~FileModesApply()
    {
        if (active_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    FileModesApply(const FileModesApply&) = delete;
    FileModesApply& operator=(const FileModesApply&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
