// A main for the fuzz targets without libFuzzer: every file named on the
// command line, or found directly inside a directory named there, is handed
// once to LLVMFuzzerTestOneInput. It builds with any compiler, so the seed
// corpora run with the other tests, and under MemorySanitizer, which needs
// everything but the C library instrumented.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay_file(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "replay: cannot open %s\n", path.c_str());
    return false;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  const bool read = std::ferror(file) == 0;
  std::fclose(file);
  if (!read) {
    std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
    return false;
  }
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  return true;
}

// The regular files directly inside a directory, in a fixed order.
bool replay_directory(const std::string& path, std::size_t& count) {
  DIR* directory = opendir(path.c_str());
  if (directory == nullptr) {
    std::fprintf(stderr, "replay: cannot open %s\n", path.c_str());
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* entry = readdir(directory)) {
    if (entry->d_name[0] != '.') {
      names.emplace_back(entry->d_name);
    }
  }
  closedir(directory);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string file = path;
    file += '/';
    file += name;
    if (!replay_file(file)) {
      return false;
    }
    ++count;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    struct stat status {};
    if (stat(argv[i], &status) != 0) {
      std::fprintf(stderr, "replay: no such file %s\n", argv[i]);
      return 1;
    }
    if (S_ISDIR(status.st_mode)) {
      if (!replay_directory(argv[i], count)) {
        return 1;
      }
    } else if (replay_file(argv[i])) {
      ++count;
    } else {
      return 1;
    }
  }
  std::fprintf(stderr, "replay: %zu inputs, every one passed\n", count);
  return count > 0 ? 0 : 1;
}
