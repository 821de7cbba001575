#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

// A test run started with a standard descriptor closed (CI gives no
// standard input) would have the next file or pipe it opens land there,
// where redirections of the standard streams would close it again. Each
// closed one is taken by /dev/null instead.
inline void keep_standard_descriptors_taken() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) < 0) {
      open("/dev/null", O_RDWR);  // takes the lowest free descriptor: this one
    }
  }
}

}  // namespace testing_support
