/*
 * Works out a spring's numbers and writes them, or says why there are none. give_spring_numbers
 * leads: it derives the wire from the request, has the numbers calculated, and either turns a
 * fault into a message and a status or writes the numbers, the range of inside diameters and, when
 * asked, the working. Results go to standard output, while warnings go through say.
 * has_spring_data is a separate check that the material has a shear modulus.
 */
#include "words/spring_lines.hpp"

#include <cstdio>
#include <cstdlib>

#include "words/explanation.hpp"
#include "words/note_lines.hpp"
#include "words/texts.hpp"

namespace mandrel {

namespace {

// The status when a value given rules the spring out, as against EXIT_FAILURE when the calculation
// cannot carry the answers.
constexpr int wrong_value_status = 2;

// The inside diameter the spring comes off the mandrel at for a tensile
// strength 5 % either side of the table's, and with --tolerance whether
// that lies within it of the spring's own.
void write_inside_range(const Session& session, const SpringRequest& request, const SpringShape& shape,
                        double mandrel_diameter) {
  const InsideRange range = inside_range_on(request, mandrel_diameter);
  // Without a range nothing is written, not even the verdict on the tolerance, which has no ends
  // to compare.
  if (!range.found) {
    return;
  }
  const char* unit = session.units.symbol;
  const double low = range.stronger < range.weaker ? range.stronger : range.weaker;
  const double high = range.stronger < range.weaker ? range.weaker : range.stronger;
  write_folded_lines("Inside diameter for 5 %% either side in strength: %.3f to %.3f %s\n", low, high, unit);
  const GivenValue& tolerance = session.given.of[static_cast<int>(Value::tolerance)];
  if (!tolerance.given) {
    return;
  }
  // The inside diameter is the mean less one wire, half a wire on each side: a mean of 0.5 and a
  // wire of 0.05 give 0.45.
  const double inside = shape.mean - shape.wire;
  // A percentage is taken of the inside diameter: 2 % of 0.45 allows 0.009. Otherwise the value is
  // already a length in the session's unit.
  const double allowed = tolerance.percent ? tolerance.value / 100 * inside : tolerance.value;
  // Both ends must lie inside, limits included. With 0.45 and 0.009 the limits are 0.441 and
  // 0.459, so a range of 0.443 to 0.462 gets "no".
  const bool within = low >= inside - allowed && high <= inside + allowed;
  write_folded_lines("Within %.3f %s either side of %.3f %s: %s\n", allowed, unit, inside, unit, within ? "yes" : "no");
}

}  // namespace

void write_spring_numbers(const Session& session, const SpringShape& shape, const SpringWire& wire,
                          const SpringNumbers& numbers) {
  const Units& units = session.units;
  write_folded_lines("Spring rate = %.3f %s/%s\n", numbers.rate, units.force, units.symbol);
  write_folded_lines("Total coils = %g, solid height = %.3f %s, pitch = %.3f %s\n", numbers.total_coils,
                     numbers.solid_height, units.symbol, numbers.pitch, units.symbol);
  write_folded_lines("Turns to wind on the mandrel = %.2f, wire length = %.3f %s\n", numbers.turns_to_wind,
                     numbers.wire_length, units.symbol);
  // The line is left open, as the allowed share may still join it; the newline written below
  // completes it. Shares are fractions, so 0.45 prints as 45 %.
  write_folded_lines("Stress at solid = %.1f %s, %.0f %% of the wire's %.1f %s",
                     numbers.solid_stress * units.stress_scale, units.stress, 100 * numbers.solid_share,
                     wire.strength * units.stress_scale, units.stress);
  if (wire.allowable_share > 0) {
    write_folded_lines(" (%.0f %% allowed)", 100 * wire.allowable_share);
  }
  write_folded_lines("\n");
  // A load that would close the spring past solid gets no deflection line, only the note further
  // down. A load of 0 still gets its line.
  if (shape.has_load && !numbers.load_past_solid) {
    write_folded_lines("Under %g %s: deflection = %.3f %s, length = %.3f %s, stress = %.1f %s\n", shape.load,
                       units.force, numbers.deflection, units.symbol, numbers.loaded_length, units.symbol,
                       numbers.load_stress * units.stress_scale, units.stress);
  }
  // The numbers must be out before the warnings about them: the two streams are buffered apart and
  // could otherwise appear in the wrong order.
  std::fflush(stdout);
  // The warnings are independent of each other, so one spring can draw several, and none of them
  // changes the exit status.
  if (numbers.over_allowable) {
    say_formatted("%sthe stress at solid is over the %.0f %% allowed\n", note_start, 100 * wire.allowable_share);
    say("mandrel: remove set, or take a larger wire or fewer coils\n");
  }
  if (shape.has_load && numbers.load_past_solid) {
    say_formatted("%sa load of %.6g %s would close the spring past solid\n", note_start, shape.load, units.force);
  }
  if (numbers.buckles) {
    say_formatted("%sa free length of %.6g %s buckles between flat plates\n", note_start, shape.free_length,
                  units.symbol);
    say_formatted("%sbetween them the spring is stable below %.4g %s\n", note_start, numbers.buckling_length,
                  units.symbol);
  }
}

// Faults that come from a value given name that value and return 2; the rest share one message and
// EXIT_FAILURE. Call it only with a real fault, since none would also be reported as beyond range.
int report_no_spring_numbers(const Session& session, const SpringShape& shape, SpringFault fault) {
  const Units& units = session.units;
  switch (fault) {
    case SpringFault::too_few_coils:
      say_formatted("%sa spring of %.6g active coils: it needs at least 1\n", note_start, shape.active_coils);
      return wrong_value_status;
    case SpringFault::free_length_at_solid:
      // The solid height is worked out again from the shape, because no numbers are handed over
      // with a fault.
      say_formatted("%sa free length of %.6g %s is at or below solid, %.4g %s\n", note_start, shape.free_length,
                    units.symbol, solid_height_of(shape.ends, shape.wire, shape.active_coils), units.symbol);
      return wrong_value_status;
    case SpringFault::negative_load:
      say_formatted("%sa load of %.6g %s pulls the spring: give one from 0 up\n", note_start, shape.load, units.force);
      return wrong_value_status;
    case SpringFault::not_finite:
    case SpringFault::none:
      break;
  }
  say("mandrel: no spring's numbers: the answers are beyond the calculation's range\n");
  return EXIT_FAILURE;
}

bool has_spring_data(const GivenValues& given) {
  // With no material named there is no data to find wanting, so the check passes.
  if (given.material == nullptr || has_shear_modulus(*given.material)) {
    return true;
  }
  say_around_quoted("--spring: ", given.material->name, " has no shear modulus G in its data", 8);
  return false;
}

int give_spring_numbers(const Session& session, const SpringRequest& request, const SpringShape& shape,
                        double mandrel_diameter) {
  const SpringWire wire = spring_wire_of(request);
  const SpringOutcome spring = spring_numbers(shape, wire, mandrel_diameter);
  // The fault is tested before the numbers are used, as every line below relies on them.
  if (spring.fault != SpringFault::none) {
    return report_no_spring_numbers(session, shape, spring.fault);
  }
  write_spring_numbers(session, shape, wire, spring.numbers);
  write_inside_range(session, request, shape, mandrel_diameter);
  if (session.line.explain) {
    explain_spring_numbers(session, shape, wire, spring.numbers, mandrel_diameter);
  }
  return EXIT_SUCCESS;
}

}  // namespace mandrel
