// Runs one operation a given number of times, for counting instructions
// with callgrind: the cost of one call is the difference between a run of
// N calls and a run of none, divided by N. The operations are the library's
// and the C baselines they are measured against.
//
//   instruction_probe <operation> <calls> [value]
//
// vpr_lf, vpr_le   console_io::vpr of the double value with "lf" or "le"
// snprintf_17g     snprintf("%.17g") of the value into a local text
// ndp              console_io::ndp of the value with "lf"
// to_chars         std::to_chars of the value, shortest form
// vin              console_io::vin of a double with the value as its default:
//                  "Wire diameter [0.04 in] ? " and one answer line from stdin
// vin_millimetres  the same question in millimetres, "Wire diameter [1 mm] ? "
// c_prompt         the same prompt in C: fputs of the question with the
//                  default as written on the command line (a literal, as a
//                  C program would have it), fflush, fgets, strtod
// c_prompt_g       the same with the default written by printf("%g")
// fmt_print        fmt::print("{}") of the value to stdout (when built with fmt)
// to_chars_fixed   std::to_chars of the value in fixed form with no decimals,
//                  written to stdout with fwrite, as the printers write theirs
// vin_text         console_io::vin of a std::string, "Maker [Brenwick] ? "
// vin_integer      console_io::vin of a 16-bit int, "Coils [8] ? "
// c_prompt_chars   the C prompt with its default written by std::to_chars
#include <console_io/console_io.hpp>

#if defined(MANDREL_HAVE_FMT)
#include <fmt/format.h>
#endif

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Keeps a result alive without costing more than a move.
template <typename Value>
void keep(const Value& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

double value = 0.203;
char text[512];
char c_question[128];

void c_prompt() {
  char line[64];
  std::fputs(c_question, stdout);
  std::fflush(stdout);
  double answer = value;
  if (std::fgets(line, sizeof line, stdin) != nullptr && line[0] != '\n') {
    answer = std::strtod(line, nullptr);
  }
  keep(answer);
}

void c_prompt_g() {
  char line[64];
  std::printf("Wire diameter [%g in] ? ", value);
  std::fflush(stdout);
  double answer = value;
  if (std::fgets(line, sizeof line, stdin) != nullptr && line[0] != '\n') {
    answer = std::strtod(line, nullptr);
  }
  keep(answer);
}

#if defined(MANDREL_HAVE_FMT)
void fmt_print() { fmt::print("{}", value); }
#endif
void to_chars_fixed() {
  const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 0).ptr;
  std::fwrite(text, 1, static_cast<std::size_t>(end - text), stdout);
}

void vpr_lf() { console_io::vpr("", &value, "lf"); }
void vpr_le() { console_io::vpr("", &value, "le"); }
void snprintf_17g() {
  std::snprintf(text, sizeof text, "%.17g", value);
  keep(text);
}
void ndp() { keep(console_io::ndp(&value, "lf")); }
void to_chars() { keep(std::to_chars(text, text + sizeof text, value).ptr); }
void vin() {
  double answer = 0;
  console_io::vin("Wire diameter", &answer, "lf", value, "in");
  keep(answer);
}

void vin_millimetres() {
  double answer = 0;
  console_io::vin("Wire diameter", &answer, "lf", value, "mm");
  keep(answer);
}

void vin_integer() {
  std::int16_t coils = 0;
  console_io::vin("Coils", &coils, "d", 8, "");
  keep(coils);
}

void c_prompt_chars() {
  char line[64];
  char question[64] = "Wire diameter [";
  char* at = question + std::strlen(question);
  at = std::to_chars(at, question + sizeof question - 8, value).ptr;
  std::memcpy(at, " in] ? ", 8);
  std::fputs(question, stdout);
  std::fflush(stdout);
  double answer = value;
  if (std::fgets(line, sizeof line, stdin) != nullptr && line[0] != '\n') {
    answer = std::strtod(line, nullptr);
  }
  keep(answer);
}

void vin_text() {
  std::string maker = "Brenwick";
  console_io::vin("Maker", maker, "");
  keep(maker.size());
}

struct Operation {
  const char* name;
  void (*run)();
};

constexpr Operation operations[] = {
    {"vpr_lf", vpr_lf},
    {"vpr_le", vpr_le},
    {"snprintf_17g", snprintf_17g},
    {"ndp", ndp},
    {"to_chars", to_chars},
    {"vin", vin},
    {"vin_millimetres", vin_millimetres},
    {"c_prompt", c_prompt},
    {"c_prompt_g", c_prompt_g},
    {"to_chars_fixed", to_chars_fixed},
    {"vin_text", vin_text},
    {"vin_integer", vin_integer},
    {"c_prompt_chars", c_prompt_chars},
#if defined(MANDREL_HAVE_FMT)
    {"fmt_print", fmt_print},
#endif
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: instruction_probe <operation> <calls> [value]\n", stderr);
    return 2;
  }
  const long calls = std::strtol(argv[2], nullptr, 10);
  value = argc > 3 ? std::strtod(argv[3], nullptr) : 0.203;
  std::snprintf(c_question, sizeof c_question, "Wire diameter [%s in] ? ", argc > 3 ? argv[3] : "0.203");
  // The operation is looked up once, so that the loop costs only its call.
  for (const Operation& operation : operations) {
    if (std::strcmp(operation.name, argv[1]) == 0) {
      for (long i = 0; i < calls; ++i) {
        operation.run();
      }
      return 0;
    }
  }
  std::fprintf(stderr, "instruction_probe: unknown operation '%s'\n", argv[1]);
  return 2;
}
