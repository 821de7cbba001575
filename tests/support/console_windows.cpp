// The scripted console on Windows: the same contract as the POSIX one
// (console.hpp), with the C runtime's descriptors. Its temporary files go
// to the user's temporary directory (tmpfile would put them in the drive's
// root, where parallel runs collide), and a file is removed only once no
// stream has it open, which Windows requires.
#include <cstdio>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "console.hpp"

namespace testing_support {

namespace {

std::string temporary_path() {
  char directory[MAX_PATH + 1];
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof directory, directory);
  if (length == 0 || length > MAX_PATH || GetTempFileNameA(directory, "cio", 0, path) == 0) {
    throw std::runtime_error("no temporary file");
  }
  return path;
}

void write_file(const std::string& path, std::string_view content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(content.data(), 1, content.size(), file) != content.size() ||
      std::fclose(file) != 0) {
    throw std::runtime_error("cannot write the input file");
  }
}

}  // namespace

// stdout is captured in binary mode, so that the tests see the bytes the
// library wrote ("\n"), not the console's CR LF.
std::string capturing_stdout(const std::function<void()>& body) {
  std::fflush(stdout);
  const std::string path = temporary_path();
  std::FILE* capture = std::fopen(path.c_str(), "w+b");
  const int saved = _dup(_fileno(stdout));
  if (capture == nullptr || saved < 0) {
    throw std::runtime_error("cannot capture stdout");
  }
  _dup2(_fileno(capture), _fileno(stdout));
  const int mode = _setmode(_fileno(stdout), _O_BINARY);
  body();
  std::fflush(stdout);
  std::clearerr(stdout);
  _setmode(_fileno(stdout), mode);
  _dup2(saved, _fileno(stdout));
  _close(saved);

  std::string written;
  std::rewind(capture);
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, capture)) > 0) {
    written.append(chunk, n);
  }
  std::fclose(capture);
  std::remove(path.c_str());
  return written;
}

// stdin reads the input in binary mode, as a pipe of those bytes would:
// the tests give "\r\n" where they mean it.
std::string on_console(std::string_view input, const std::function<void()>& body) {
  const std::string path = temporary_path();
  write_file(path, input);
  if (std::freopen(path.c_str(), "rb", stdin) == nullptr) {
    throw std::runtime_error("cannot reopen stdin");
  }
  std::string written = capturing_stdout(body);
  if (std::freopen("NUL", "rb", stdin) == nullptr) {
    throw std::runtime_error("cannot reopen stdin on NUL");
  }
  std::remove(path.c_str());
  return written;
}

}  // namespace testing_support
