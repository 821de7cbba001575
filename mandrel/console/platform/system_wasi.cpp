// A web page's WebAssembly: the console's code runs there on arguments the
// page builds, with no terminal, no files and no other process. Standard
// output and standard error are the page's to show; standard input is
// empty, since every value comes as an argument.
#include "platform/system.hpp"

#include <cerrno>

#include <unistd.h>

namespace mandrel {

int descriptor_of(std::FILE* stream) { return fileno(stream); }

bool is_terminal(int /*descriptor*/) { return false; }

long long regular_file_size(int /*descriptor*/) { return -1; }

bool same_regular_file(int /*one*/, int /*other*/) { return false; }

// No clock is asked of the page: only a batch's progress line reads one.
double seconds_now() { return 0; }

bool read_would_wait(std::FILE* /*stream*/) { return false; }

long long read_descriptor(int descriptor, char* room, std::size_t size) { return read(descriptor, room, size); }

void read_standard_input_as_bytes() {}

// Nothing to set aside or open: the page has one output and one error.
int duplicate(int /*descriptor*/) {
  errno = ENOSYS;
  return -1;
}
int duplicate_onto(int /*from*/, int /*to*/) {
  errno = ENOSYS;
  return -1;
}
int close_descriptor(int /*descriptor*/) {
  errno = ENOSYS;
  return -1;
}
int open_null_device() {
  errno = ENOSYS;
  return -1;
}

}  // namespace mandrel
