/*
 * Answers the console's system calls through POSIX, mostly by thin wrappers that pass a failure on
 * to the caller. Both functions concerned with waiting use poll: read_would_wait returns at once,
 * read_descriptor waits without limit.
 */
#include "platform/system.hpp"

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace mandrel {

int descriptor_of(std::FILE* stream) { return fileno(stream); }

bool is_terminal(int descriptor) { return isatty(descriptor) == 1; }

long long regular_file_size(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    return -1;
  }
  return static_cast<long long>(status.st_size);
}

bool same_regular_file(int one, int other) {
  struct stat first {};
  struct stat second {};
  // One mode test is enough, since an equal device and inode number mean the same file.
  return fstat(one, &first) == 0 && fstat(other, &second) == 0 && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

double seconds_now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

bool read_would_wait(std::FILE* stream) {
  const int descriptor = fileno(stream);
  pollfd input = {descriptor, POLLIN, 0};
  // A poll of no duration returns 0 when nothing is ready; the end of the input counts as ready.
  // The descriptor is tested first because poll ignores a negative one and would also return 0.
  return descriptor >= 0 && poll(&input, 1, 0) == 0;
}

long long read_descriptor(int descriptor, char* room, std::size_t size) {
  for (;;) {
    const ssize_t got = read(descriptor, room, size);
    if (got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
      return got;
    }
    // Someone set the descriptor not to block (a shell's pipe, a parent's
    // own): wait for what comes, as a blocking read would.
    pollfd input = {descriptor, POLLIN, 0};
    if (poll(&input, 1, -1) < 0 && errno != EINTR) {
      return -1;
    }
  }
}

// POSIX reads bytes as they are already.
void read_standard_input_as_bytes() {}

int duplicate(int descriptor) { return dup(descriptor); }
int duplicate_onto(int from, int to) { return dup2(from, to); }
int close_descriptor(int descriptor) { return close(descriptor); }
// The flag keeps this descriptor from programs started later; a copy made by dup2 does not inherit
// it.
int open_null_device() { return open("/dev/null", O_WRONLY | O_CLOEXEC); }

}  // namespace mandrel
