/*
 * Redirects the process's own standard streams around a callback. on_console puts the input in a
 * named temporary file, reopens stdin on it, then leaves the rest to capturing_stdout, which
 * points stdout's descriptor at an unnamed file and reads that back. Both streams are
 * process-wide, so calls must not overlap across threads.
 */
#include "console.hpp"

#include "descriptors.hpp"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace testing_support {

namespace {

std::string write_temporary(std::string_view content) {
  char path[] = "/tmp/console_io_input_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    throw std::runtime_error("mkstemp failed");
  }
  std::size_t done = 0;
  while (done < content.size()) {
    // A write may take fewer bytes than asked: 4 of 10 leaves offset 4 and 6 to go.
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n <= 0) {
      throw std::runtime_error("write failed");
    }
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  return path;
}

}  // namespace

std::string capturing_stdout(const std::function<void()>& body) {
  keep_standard_descriptors_taken();
  // Text buffered earlier would otherwise land in the capture.
  std::fflush(stdout);
  std::FILE* capture = std::tmpfile();
  const int saved = dup(STDOUT_FILENO);
  if (capture == nullptr || saved < 0) {
    throw std::runtime_error("cannot capture stdout");
  }
  dup2(fileno(capture), STDOUT_FILENO);
  body();
  // Must precede the restore, or buffered output would miss the capture.
  std::fflush(stdout);
  std::clearerr(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);

  std::string written;
  // The duplicated descriptor shares its file offset with capture, which therefore stands after
  // the written text.
  std::rewind(capture);
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, capture)) > 0) {
    written.append(chunk, n);
  }
  std::fclose(capture);
  return written;
}

std::string on_console(std::string_view input, const std::function<void()>& body) {
  keep_standard_descriptors_taken();
  const std::string path = write_temporary(input);
  if (std::freopen(path.c_str(), "r", stdin) == nullptr) {
    throw std::runtime_error("cannot reopen stdin");
  }
  std::string written = capturing_stdout(body);
  // Only the name goes; stdin still holds the file open.
  unlink(path.c_str());
  return written;
}

}  // namespace testing_support
