/*
 * Points the standard error descriptor at /dev/null on construction and back at a saved duplicate
 * on destruction, flushing stderr before each switch so that buffered text goes where it was meant
 * to.
 */
#include "engine/sdl/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine::sdl {

QuietStandardError::QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0) return;
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    quiet_ = ::dup2(nowhere, STDERR_FILENO) >= 0;
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    std::fflush(stderr);
    if (quiet_) ::dup2(saved_, STDERR_FILENO);
    if (saved_ >= 0) ::close(saved_);
}

}  // namespace engine::sdl
