// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/standard_streams.h"

#if __has_include(<unistd.h>) && !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace lumetra {

void OpenStandardStreams() {
#if __has_include(<unistd.h>) && !defined(_WIN32)
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is this one, as those below it are open by now.
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened > fd) dup2(opened, fd), close(opened);
    }
#endif
}

}  // namespace lumetra
