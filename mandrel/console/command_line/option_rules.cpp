#include "command_line/option_rules.hpp"

#include <cstddef>

#include "command_line/refusals.hpp"

namespace mandrel {

namespace {

// Two options of which a run takes one at most.
struct Exclusion {
  Option option;
  Option other;
};

// An option that goes only with another (or, where it is not the same
// option, with a second that stands in for it).
struct Need {
  Option option;
  Option needed;
  Option or_else;
};

// A batch reads its springs from a CSV, whose header names the spring's
// diameter: it takes no table, trial or working. Its input file and the
// silence of its progress line go with it.
constexpr Exclusion batch_exclusions[] = {
    {Option::table, Option::batch},
    {Option::csv, Option::batch},
    {Option::trial, Option::batch},
    {Option::explain, Option::batch},
};
constexpr Need batch_needs[] = {
    {Option::input, Option::batch, Option::batch},
    {Option::quiet, Option::batch, Option::batch},
};

// One mode; the stock sizes and the trial with the mandrel for a spring.
// A CSV is a table's, and the mode told is the reverse before the table
// before the CSV.
constexpr Exclusion mode_exclusions[] = {
    {Option::table, Option::reverse}, {Option::csv, Option::reverse}, {Option::trial, Option::reverse},
    {Option::trial, Option::table},   {Option::trial, Option::csv},   {Option::stock, Option::reverse},
};

// A material's file and its factor go with it; a batch's rows may name
// their materials themselves.
constexpr Need material_needs[] = {
    {Option::springback, Option::material, Option::batch},
    {Option::materials_file, Option::material, Option::batch},
};

// A spring's own numbers are worked out for the dialogue's spring, a
// trial's corrected one, the reverse's and a batch's rows, in inches or
// millimetres, from the chart or a material; never for a table, which has
// no one spring.
constexpr Exclusion spring_exclusions[] = {
    {Option::spring, Option::table},
    {Option::spring, Option::csv},
};
constexpr Need spring_needs[] = {
    {Option::ends, Option::spring, Option::spring},
};

template <std::size_t n>
bool keep_exclusions(CommandLine& line, const Seen& seen, const Exclusion (&exclusions)[n]) {
  for (const Exclusion& exclusion : exclusions) {
    if (seen[static_cast<int>(exclusion.option)] && seen[static_cast<int>(exclusion.other)]) {
      return refuse(line, Refusal::conflict, nullptr, name_of(exclusion.option), name_of(exclusion.other));
    }
  }
  return true;
}

template <std::size_t n>
bool keep_needs(CommandLine& line, const Seen& seen, const Need (&needs)[n]) {
  for (const Need& need : needs) {
    if (seen[static_cast<int>(need.option)] && !seen[static_cast<int>(need.needed)] &&
        !seen[static_cast<int>(need.or_else)]) {
      return refuse(line, Refusal::needs_an_option, nullptr, name_of(need.option), name_of(need.needed));
    }
  }
  return true;
}

bool is_given(const CommandLine& line, Value value) { return line.values[static_cast<int>(value)] != nullptr; }

// A batch's rows give its springs: of the values only the wire type, for
// the rows that name none; and, but for the reverse, not the diameter
// named, which its header names.
bool check_batch(CommandLine& line, const Seen& seen) {
  if (!keep_needs(line, seen, batch_needs)) {
    return false;
  }
  if (!line.batch) {
    return true;
  }
  if (!keep_exclusions(line, seen, batch_exclusions)) {
    return false;
  }
  if (line.mode != Mode::reverse) {
    for (const Option option : {Option::outside, Option::mean}) {
      if (seen[static_cast<int>(option)]) {
        return refuse(line, Refusal::conflict, nullptr, name_of(option), name_of(Option::batch));
      }
    }
  }
  for (int i = 0; i < value_count; ++i) {
    const auto value = static_cast<Value>(i);
    if (value != Value::wire_type && is_given(line, value)) {
      return refuse(line, Refusal::conflict, nullptr, name_of(value), name_of(Option::batch));
    }
  }
  return true;
}

// The diameter a run is about, from the options that name one; two that
// name different ones exclude each other.
bool settle_diameter(CommandLine& line, const Seen& seen) {
  struct Naming {
    bool named;
    SpringDiameter diameter;
    Option option;  // the flag that names it, or Option::value
    Value value;    // the value that does
  };
  const auto given = [&](Value value) { return line.values[static_cast<int>(value)] != nullptr; };
  const Naming namings[] = {
      {seen[static_cast<int>(Option::outside)], SpringDiameter::outside, Option::outside, {}},
      {seen[static_cast<int>(Option::mean)], SpringDiameter::mean, Option::mean, {}},
      {given(Value::inside_diameter), SpringDiameter::inside, Option::value, Value::inside_diameter},
      {given(Value::outside_diameter), SpringDiameter::outside, Option::value, Value::outside_diameter},
      {given(Value::mean_diameter), SpringDiameter::mean, Option::value, Value::mean_diameter},
  };
  const auto name = [](const Naming& naming) {
    return naming.option == Option::value ? name_of(naming.value) : name_of(naming.option);
  };
  const Naming* first = nullptr;
  for (const Naming& naming : namings) {
    if (!naming.named) {
      continue;
    }
    if (first != nullptr && naming.diameter != first->diameter) {
      return refuse(line, Refusal::conflict, nullptr, name(*first), name(naming));
    }
    first = first == nullptr ? &naming : first;
  }
  line.diameter = first == nullptr ? SpringDiameter::inside : first->diameter;
  return true;
}

// The mode's option, as a refusal names it.
Option mode_option(const CommandLine& line, const Seen& seen) {
  if (line.mode == Mode::reverse) {
    return Option::reverse;
  }
  return seen[static_cast<int>(Option::table)] ? Option::table : Option::csv;
}

bool is_spring_value(Value value) {
  return value == Value::active_coils || value == Value::free_length || value == Value::load ||
         value == Value::tolerance;
}

// Each value given with a mode that asks its question: a table's wire type
// is the one mandrel column it shows.
bool check_values(CommandLine& line, const Seen& seen) {
  for (int i = 0; i < value_count; ++i) {
    const Value value = static_cast<Value>(i);
    if (!is_given(line, value)) {
      continue;
    }
    const bool spring =
        value == Value::inside_diameter || value == Value::outside_diameter || value == Value::mean_diameter;
    const bool asked = value == Value::wire_diameter || value == Value::wire_type ||
                       (spring && line.mode == Mode::dialogue) ||
                       (value == Value::mandrel_diameter && line.mode == Mode::reverse) ||
                       ((value == Value::trial_diameter || value == Value::measured_diameter) && line.trial) ||
                       (is_spring_value(value) && line.spring);
    if (asked) {
      continue;
    }
    if (is_spring_value(value)) {
      return refuse(line, Refusal::needs_an_option, nullptr, name_of(value), name_of(Option::spring));
    }
    if (line.mode != Mode::dialogue) {
      return refuse(line, Refusal::conflict, nullptr, name_of(value), name_of(mode_option(line, seen)));
    }
    return refuse(line, Refusal::needs_an_option, nullptr, name_of(value),
                  name_of(value == Value::mandrel_diameter ? Option::reverse : Option::trial));
  }
  return true;
}

}  // namespace

bool check_together(CommandLine& line, const Seen& seen) {
  if (!check_batch(line, seen)) {
    return false;
  }
  if (line.csv) {
    line.mode = line.mode == Mode::dialogue ? Mode::table : line.mode;
  }
  if (!keep_exclusions(line, seen, mode_exclusions)) {
    return false;
  }
  if (line.more_wire_count > 0 && line.mode != Mode::table) {
    return refuse(line, Refusal::given_twice, nullptr, name_of(Value::wire_diameter));
  }
  // A table's stock sizes are those of one mandrel column.
  if (line.stock && line.mode == Mode::table && line.material == nullptr && !is_given(line, Value::wire_type)) {
    return refuse(line, Refusal::needs_one_wire, nullptr);
  }
  // The working would break the CSV that a spreadsheet reads.
  if (line.explain && line.csv) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::explain), name_of(Option::csv));
  }
  if (!settle_diameter(line, seen)) {
    return false;
  }
  // A material replaces the chart, whose wire type it is refused with.
  if (line.material != nullptr && is_given(line, Value::wire_type)) {
    return refuse(line, Refusal::conflict, nullptr, name_of(Option::material), name_of(Value::wire_type));
  }
  return keep_needs(line, seen, material_needs) && keep_needs(line, seen, spring_needs) &&
         keep_exclusions(line, seen, spring_exclusions) && check_values(line, seen);
}

}  // namespace mandrel
