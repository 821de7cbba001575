// The peer of a batch as a C++ programmer writes it for speed: the input
// read in large blocks, each line split at its commas, the two lengths
// read with std::from_chars, the chart's music-wire line in the same order
// of operations as mandrel's, and the same bytes written with
// std::to_chars (the shortest text that reads back: the batch's own), the
// output gathered in a block and written when full.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

char input[1 << 16];
char output[1 << 16];
std::size_t output_used = 0;

void flush() {
  std::fwrite(output, 1, output_used, stdout);
  output_used = 0;
}

void put(std::string_view text) {
  if (output_used + text.size() > sizeof output) {
    flush();
  }
  std::memcpy(output + output_used, text.data(), text.size());
  output_used += text.size();
}

void put(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  put(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

void row(std::string_view line, bool header) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (header) {
    put(line);
    put(",mandrel diameter (in),spring index,note\n");
    return;
  }
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) {
    return;
  }
  double wire = 0;
  double inside = 0;
  std::from_chars(line.data(), line.data() + comma, wire);
  std::from_chars(line.data() + comma + 1, line.data() + line.size(), inside);
  const double mean = inside + wire;
  const double index = mean / wire;
  const double ratio = 0.980364 + (-0.012436 * mean) / wire;
  put(line);
  put(",");
  put(ratio * mean - wire);
  put(",");
  put(index);
  put(",\n");
}

}  // namespace

int main() {
  std::size_t held = 0;
  bool header = true;
  for (;;) {
    const std::size_t got = std::fread(input + held, 1, sizeof input - held, stdin);
    held += got;
    std::size_t start = 0;
    for (;;) {
      const void* end = std::memchr(input + start, '\n', held - start);
      if (end == nullptr) {
        break;
      }
      const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(end) - (input + start));
      row(std::string_view(input + start, length), header);
      header = false;
      start += length + 1;
    }
    std::memmove(input, input + start, held - start);
    held -= start;
    if (got == 0) {
      break;
    }
  }
  if (held > 0) {
    row(std::string_view(input, held), header);
  }
  flush();
  return 0;
}
