// The page's calls, over the console's own runs and words: what the page
// shows is what the console prints for the same values, byte for byte,
// because it is the console's code that prints it.
#include "mandrel_web.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <console_io/console_io.hpp>

#include "app/run.hpp"
#include "command_line/command_line.hpp"
#include "command_line/refusals.hpp"
#include "engine/materials.hpp"
#include "engine/spring_outcome.hpp"
#include "questions/questions.hpp"
#include "session/question_table.hpp"
#include "session/session.hpp"
#include "words/answer_notes.hpp"
#include "words/note_lines.hpp"
#include "words/result_lines.hpp"

namespace {

using namespace mandrel;

// Large enough for any run's arguments the page builds: some twenty, each
// an option and a value of at most a few hundred bytes.
constexpr int room_size = 1 << 14;
char room[room_size];

constexpr int most_arguments = 64;
constexpr int wrong_argument_status = 2;

// The page's typed fields, by their number in the module's calls (the
// spring's diameter stands for the one named).
constexpr Value field_values[] = {Value::wire_diameter, Value::inside_diameter, Value::mandrel_diameter,
                                  Value::active_coils,  Value::free_length,     Value::load};
constexpr int field_count = static_cast<int>(sizeof field_values / sizeof field_values[0]);

bool is_diameter(int diameter) { return diameter >= 0 && diameter < spring_diameters; }

// The question a field asks: the spring's diameter named by diameter.
const Question* question_of_field(int field, int metric, int diameter) {
  if (field < 0 || field >= field_count || !is_diameter(diameter)) {
    return nullptr;
  }
  const auto named = static_cast<SpringDiameter>(diameter);
  const Value value = field_values[field] == Value::inside_diameter ? spring_value(named) : field_values[field];
  return &question_of(value, units_of(metric != 0), named);
}

// The room's arguments, after the program's name; false when they do not
// end within the room or are too many.
bool split_arguments(int count, const char* (&argv)[most_arguments + 2]) {
  argv[0] = "mandrel";
  if (count < 0 || count > most_arguments) {
    return false;
  }
  std::size_t at = 0;
  for (int i = 1; i <= count; ++i) {
    const void* end = std::memchr(room + at, '\0', room_size - at);
    if (end == nullptr) {
      return false;
    }
    argv[i] = room + at;
    at = static_cast<std::size_t>(static_cast<const char*>(end) - room) + 1;
  }
  argv[count + 1] = nullptr;
  return true;
}

// What a page cannot run: a batch and a shop's file need files, and help,
// the version and the list of materials are the console's.
bool page_runs(const CommandLine& line) {
  return line.request == Request::run && !line.batch && line.materials_file == nullptr && line.input == nullptr;
}

int run_line(CommandLine& line) {
  if (line.request == Request::wrong_argument) {
    report_refusal(line);
    return wrong_argument_status;
  }
  if (!page_runs(line)) {
    say("mandrel: a page runs the mandrel for a spring, the spring a mandrel winds and a table only\n");
    return wrong_argument_status;
  }
  return take_given_material(line, nullptr) ? run_spring_mode(line) : wrong_argument_status;
}

// One of the materials --material names.
const Material* material_at(int index) {
  const Material* materials[most_materials];
  const int count = all_materials(nullptr, materials);
  return index >= 0 && index < count ? materials[index] : nullptr;
}

constexpr double curve_lowest_index = 4;
constexpr double curve_highest_index = 16;
constexpr double curve_step = 0.25;
constexpr int curve_most_points = static_cast<int>((curve_highest_index - curve_lowest_index) / curve_step) + 1;
double curve_points[3 * curve_most_points];

double mandrel_or_none(const MandrelOutcome& outcome) {
  return outcome.failure == Reason::none ? outcome.result.mandrel_diameter : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

extern "C" {

char* mandrel_room() { return room; }
int mandrel_room_size() { return room_size; }

int mandrel_run(int argument_count) {
  const char* argv[most_arguments + 2];
  int status = wrong_argument_status;
  if (!split_arguments(argument_count, argv)) {
    say("mandrel: the page's arguments do not fit the module's room\n");
  } else {
    CommandLine line = read_command_line(argument_count + 1, argv);
    status = run_line(line);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  return status;
}

int mandrel_answer(int field, int metric, int diameter) {
  const Question* question = question_of_field(field, metric, diameter);
  if (question == nullptr) {
    room[0] = '\0';
    return -1;
  }
  room[room_size - 1] = '\0';
  double value = 0;
  console_io::vin_result taken;
  console_io::vin_given(room, &value, question->spec, question->default_value, question->units, &taken);
  const Answered answered[] = {{*question, taken, value, question->default_value}};
  note_answers(answered);
  std::fflush(stderr);
  if (console_io::shortest_into(room, room_size, value) == 0) {
    room[0] = '\0';
  }
  if (taken.taken != console_io::taken_as::typed) {
    return 2;
  }
  return taken.as_typed() ? 0 : 1;
}

int mandrel_question(int field, int metric, int diameter) {
  const Question* question = question_of_field(field, metric, diameter);
  if (question == nullptr) {
    room[0] = '\0';
    return -1;
  }
  const ShownValue shown_default = shown(question->default_value);
  const int length =
      std::snprintf(room, room_size, "%s%c%s%c%s", question->text, '\0', shown_default.text, '\0', question->units);
  return length < 0 ? -1 : 0;
}

int mandrel_material_count() {
  const Material* materials[most_materials];
  return all_materials(nullptr, materials);
}

const char* mandrel_material_key(int index) {
  const Material* material = material_at(index);
  return material == nullptr ? "" : material->key;
}

const char* mandrel_material_name(int index) {
  const Material* material = material_at(index);
  return material == nullptr ? "" : material->name;
}

int mandrel_material_chart_wire(int index) {
  const Material* material = material_at(index);
  return material == nullptr || !material->has_chart_line ? -1 : static_cast<int>(material->chart_wire);
}

int mandrel_curve(int material, int wire_type, double wire_diameter, int metric) {
  SpringRequest model;
  model.wire_type = wire_type_of(static_cast<std::int16_t>(wire_type));
  model.material = material < 0 ? nullptr : material_at(material);
  model.wire_diameter = wire_diameter;
  model.in_millimetres = metric != 0;
  if (material >= 0 && model.material == nullptr) {
    return 0;
  }
  // The chart's line: the wire type's, or the material's; for a material
  // that has none, music wire's, to compare with.
  SpringRequest chart = model;
  chart.material = nullptr;
  if (model.material != nullptr) {
    chart.wire_type = model.material->has_chart_line ? model.material->chart_wire : WireType::music_wire;
  }
  model.material = spring_material_of(model);
  int count = 0;
  for (int step = 0; step < curve_most_points; ++step) {
    const double index = curve_lowest_index + step * curve_step;
    model.value = chart.value = (index - 1) * wire_diameter;
    curve_points[3 * count] = index;
    curve_points[3 * count + 1] = mandrel_or_none(mandrel_outcome(chart));
    curve_points[3 * count + 2] = mandrel_or_none(mandrel_outcome(model));
    ++count;
  }
  return count;
}

const double* mandrel_curve_points() { return curve_points; }

}  // extern "C"
