#pragma once
// Makes the calling thread obey file permissions for as long as it lives, even when the
// tests run as the superuser (CI does): the capabilities that let the superuser read and
// write any file are dropped from the thread's effective set and given back afterwards.
// Threads started meanwhile inherit the reduced set.
//
// A test of an unreadable file holds one of these instead of skipping under the superuser.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

class FilePermissionsObeyed {
public:
    FilePermissionsObeyed() {
        if (syscall(SYS_capget, &header_, saved_) != 0) throw std::runtime_error("capget failed");
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~(bit(CAP_DAC_OVERRIDE) | bit(CAP_DAC_READ_SEARCH));
        if (syscall(SYS_capset, &header_, reduced) != 0) throw std::runtime_error("capset failed");
    }
    ~FilePermissionsObeyed() { syscall(SYS_capset, &header_, saved_); }
    FilePermissionsObeyed(const FilePermissionsObeyed&) = delete;
    FilePermissionsObeyed& operator=(const FilePermissionsObeyed&) = delete;

private:
    static constexpr __u32 bit(int capability) { return __u32{1} << capability; }

    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

}  // namespace testing_support
