// The peer of a table's CSV: the rows that "mandrel --csv -m" writes for a
// wire of 1 mm, given that many times, worked out by mandrel's own
// calculation and each number written with std::to_chars (its shortest
// form), a row at a time through stdout. The same bytes, which the
// instruction check compares before it counts.
//
//   table_csv_peer <tables>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/calculation.hpp"

namespace {

char* write_number(char* at, char* end, double value) { return std::to_chars(at, end, value).ptr; }

}  // namespace

int main(int argc, char** argv) {
  const long tables = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
  std::fputs(
      "wire diameter (mm),inside diameter (mm),spring index,music wire mandrel (mm),phosphor bronze mandrel (mm)\n",
      stdout);
  constexpr double wire = 1;
  for (long t = 0; t < tables; ++t) {
    for (int inside = 4; inside <= 14; ++inside) {
      const auto value = static_cast<double>(inside);
      const mandrel::Calculation music =
          mandrel::calculate_for(mandrel::WireType::music_wire, wire, mandrel::SpringDiameter::inside, value);
      const mandrel::Calculation bronze =
          mandrel::calculate_for(mandrel::WireType::phosphor_bronze, wire, mandrel::SpringDiameter::inside, value);
      char line[160];
      char* const end = line + sizeof line;
      char* at = write_number(line, end, wire);
      *at++ = ',';
      at = write_number(at, end, value);
      *at++ = ',';
      at = write_number(at, end, music.spring_index);
      *at++ = ',';
      at = write_number(at, end, music.mandrel_diameter);
      *at++ = ',';
      at = write_number(at, end, bronze.mandrel_diameter);
      *at++ = '\n';
      std::fwrite(line, 1, static_cast<std::size_t>(at - line), stdout);
    }
  }
  return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
