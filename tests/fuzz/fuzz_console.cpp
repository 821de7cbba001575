/*
 * Swaps the C library's three standard streams for in-memory ones while a ScriptedConsole lives,
 * so code under test runs in-process on scripted input and its output can be compared as strings.
 * Collected text must be taken before the object goes, since its destructor frees the buffers and
 * puts the saved streams back. The line check judges such text, and the failure report goes past
 * the swapped streams to the real descriptor 2.
 */
#include "fuzz_console.hpp"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace fuzzing {

ScriptedConsole::ScriptedConsole(const std::uint8_t* input, std::size_t size)
    : input_(reinterpret_cast<const char*>(input), size), saved_in_(stdin), saved_out_(stdout), saved_err_(stderr) {
  // The stream reads input_'s own bytes, so that string must stay unchanged until the destructor
  // closes stdin.
  stdin = fmemopen(input_.data(), input_.size(), "r");
  stdout = open_memstream(&out_buffer_, &out_size_);
  stderr = open_memstream(&err_buffer_, &err_size_);
  if (stdin == nullptr || stdout == nullptr || stderr == nullptr) {
    std::abort();
  }
}

ScriptedConsole::~ScriptedConsole() {
  // Closing comes first: fclose may still write to the buffers, which are the caller's to free
  // only afterwards.
  std::fclose(stdin);
  std::fclose(stdout);
  std::fclose(stderr);
  std::free(out_buffer_);
  std::free(err_buffer_);
  stdin = saved_in_;
  stdout = saved_out_;
  stderr = saved_err_;
}

std::string ScriptedConsole::take_output() {
  // A memory stream brings its buffer pointer and size up to date only on a flush or close.
  std::fflush(stdout);
  // With 10 bytes taken earlier and 25 now written, this copies bytes 10 to 24.
  std::string taken(out_buffer_ + out_taken_, out_size_ - out_taken_);
  out_taken_ = out_size_;
  return taken;
}

std::string ScriptedConsole::take_errors() {
  std::fflush(stderr);
  std::string taken(err_buffer_ + err_taken_, err_size_ - err_taken_);
  err_taken_ = err_size_;
  return taken;
}

long ScriptedConsole::consumed() const { return std::ftell(stdin); }

void fail(const char* what, const std::string& details) {
  // stderr may be a memory stream here; the dup lets fclose leave descriptor 2 itself open.
  std::FILE* report = fdopen(dup(STDERR_FILENO), "w");
  if (report != nullptr) {
    std::fprintf(report, "\n*** %s\n%s\n", what, details.c_str());
    std::fclose(report);
  }
  std::abort();
}

bool lines_fit(const std::string& text, std::size_t from, bool named, ColumnsOf columns_of) {
  constexpr std::size_t line_columns = 79;
  std::size_t start = from;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos || (named && text.compare(start, 9, "mandrel: ") != 0)) {
      return false;
    }
    std::size_t columns = 0;
    for (std::size_t i = start; i < end;) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte < 0x20 || byte == 0x7F) {
        return false;
      }
      // A character: its lead byte, then the bytes 10xxxxxx that follow.
      unsigned long code_point = byte < 0x80   ? byte
                                 : byte < 0xE0 ? byte & 0x1FU
                                 : byte < 0xF0 ? byte & 0x0FU
                                               : byte & 0x07U;
      std::size_t next = i + 1;
      // The bytes E2 82 AC give 0x02, then 0x82, then 0x20AC.
      while (next < end && (static_cast<unsigned char>(text[next]) & 0xC0U) == 0x80U) {
        code_point = (code_point << 6U) | (static_cast<unsigned char>(text[next]) & 0x3FU);
        ++next;
      }
      const int shown = columns_of(code_point);
      if (shown < 0) {
        return false;
      }
      columns += static_cast<std::size_t>(shown);
      i = next;
    }
    if (columns > line_columns) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

void quiet_file_descriptors() {
  const int null_device = open("/dev/null", O_WRONLY);
  if (null_device >= 0) {
    dup2(null_device, STDOUT_FILENO);
    close(null_device);
  }
}

}  // namespace fuzzing

// Whatever the code under test writes to fd 1 (the screen set-up looks at
// it) stays away from any terminal the fuzzer runs on.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzing::quiet_file_descriptors();
  return 0;
}
