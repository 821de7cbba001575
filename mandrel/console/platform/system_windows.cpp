#include "platform/system.hpp"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace mandrel {

int descriptor_of(std::FILE* stream) { return _fileno(stream); }

bool is_terminal(int descriptor) { return _isatty(descriptor) != 0; }

long long regular_file_size(int descriptor) {
  struct _stat64 status {};
  if (_fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFREG) == 0) {
    return -1;
  }
  return static_cast<long long>(status.st_size);
}

bool same_regular_file(int one, int other) {
  const auto handle_of = [](int descriptor) { return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)); };
  BY_HANDLE_FILE_INFORMATION first{};
  BY_HANDLE_FILE_INFORMATION second{};
  return regular_file_size(one) >= 0 && GetFileInformationByHandle(handle_of(one), &first) != 0 &&
         GetFileInformationByHandle(handle_of(other), &second) != 0 &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

double seconds_now() { return static_cast<double>(GetTickCount64()) / 1000; }

// The C runtime has no poll: every read is taken as one that may wait.
bool read_would_wait(std::FILE* stream) {
  (void)stream;
  return true;
}

long long read_descriptor(int descriptor, char* room, std::size_t size) {
  return _read(descriptor, room, static_cast<unsigned>(size));
}

// The answers in binary: a Ctrl-Z ends the input only where it begins a
// line (the answer reader's rule), not wherever the C runtime's text mode
// meets one; CR LF still ends a line.
void read_standard_input_as_bytes() { _setmode(_fileno(stdin), _O_BINARY); }

int duplicate(int descriptor) { return _dup(descriptor); }
int duplicate_onto(int from, int to) { return _dup2(from, to); }
int close_descriptor(int descriptor) { return _close(descriptor); }
int open_null_device() { return _open("NUL", _O_WRONLY); }

}  // namespace mandrel
