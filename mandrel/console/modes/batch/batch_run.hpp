// What every part of a batch shares: the columns it reads, the run as its
// header and the command line set it up, its buffers, and a row's results.
#pragma once

#include "engine/spring_outcome.hpp"
#include "session/session.hpp"
#include "text/csv_records.hpp"
#include "text/csv_writing.hpp"
#include "words/note_lines.hpp"

namespace mandrel {

// The columns a batch reads; any other is carried through. A spring's
// own are read with --spring, carried without it.
enum class Field {
  wire_type,
  material,
  wire_diameter,
  inside,
  outside,
  mean,
  mandrel,
  active_coils,
  free_length,
  ends,
  load,
  count
};
constexpr int field_count = static_cast<int>(Field::count);

// The header's names of them, as --csv writes them, in any case; the unit
// in brackets or parentheses after a length's name.
constexpr char field_names[field_count][20] = {
    "wire type",     "material",         "wire diameter", "inside diameter", "outside diameter",
    "mean diameter", "mandrel diameter", "active coils",  "free length",     "ends",
    "load"};

constexpr bool is_spring_field(Field field) {
  return field == Field::active_coils || field == Field::free_length || field == Field::ends || field == Field::load;
}

constexpr bool is_spring_diameter(Field field) {
  return field == Field::inside || field == Field::outside || field == Field::mean;
}

constexpr SpringDiameter spring_diameter_of(Field field) {
  return field == Field::outside ? SpringDiameter::outside
         : field == Field::mean  ? SpringDiameter::mean
                                 : SpringDiameter::inside;
}

struct BatchColumns {
  int count = 0;                 // the header's fields
  int of[field_count];           // each read column's index, or -1
  char unit[field_count][24];    // a length column's unit, when its header gives one
  bool converts[field_count];    // and that unit is not the run's
  Field spring = Field::inside;  // the spring's diameter given (the mandrel's, reversed)
};

struct BatchRun {
  const CommandLine& line;
  const Units* units;  // the command line's, or millimetres where the header's spring is in them
  const GivenValues& given;
  const ShopMaterials* shop;
  BatchColumns columns{};
  char separator = ',';
  bool decimal_comma = false;    // a semicolon file: its numbers are written with a comma
  bool byte_order_mark = false;  // the input began with one: so does the output
  const char* line_end = "\n";   // the input's: LF, or CR LF
  bool reverse = false;
  bool materials = false;   // rows may be worked out with a material: its columns are written
  SpringRequest request{};  // what every row's spring shares: the units, the factor, the stock sizes
};

// Everything a batch holds, made once: the input's buffer, a record and a
// row's text, each of a fixed size.
struct BatchBuffers {
  CsvInput input;
  CsvRecord record;
  CsvRow row;
  KeptNotes notes;
};

// The result's columns, their names after the row's own.
struct Results {
  bool found = false;
  double value = 0;  // the mandrel (the spring's diameter, reversed)
  double spring_index = 0;
  bool has_side[2] = {};  // 5 % stronger and weaker
  double side[2] = {};
  StockSizes stock;
  bool has_spring = false;  // the spring's own numbers, with --spring
  SpringNumbers spring;
};

// The question a length column answers, in the run's units.
inline const Question& question_of_field(const BatchRun& run, Field field) {
  switch (field) {
    case Field::inside:
    case Field::outside:
    case Field::mean:
      return run.units->spring_diameter[static_cast<int>(spring_diameter_of(field))];
    case Field::mandrel:
      return run.units->mandrel_diameter;
    case Field::active_coils:
      return active_coils_question;
    case Field::free_length:
      return run.units->free_length;
    case Field::load:
      return run.units->load;
    default:
      break;
  }
  return run.units->wire_diameter;
}

}  // namespace mandrel
