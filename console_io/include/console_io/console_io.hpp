// console_io: typed console input and output.
//
// vin asks for a value of any of ten scalar types and stores it in the
// caller's variable; vpr prints one. The type is named by a conversion
// specification ("lf", "d", "%hu"), classified by cf. All output goes to C's
// stdout and all input comes from C's stdin, so calls interleave with the
// caller's own printf.
//
// Slot types by conversion type code (see conversion.hpp): 0 one signed
// byte; 1 a char buffer of at least 40 bytes; 2 and 4 std::int16_t; 3 and 5
// std::uint16_t; 6 std::int32_t; 7 std::uint32_t; 8 float; 9 double.
#pragma once

#include <console_io/conversion.hpp>

#include <cstddef>
#include <cstdint>

namespace console_io {

// The conversion type code of spec. Writes the line "cf ERROR" to stdout
// when the code is negative, that is when spec names no type.
std::int8_t cf(const char* spec);

// The fewest decimals (0 to 9) with which the value at slot, printed with the
// conversion of spec's type letter and read back, comes within 1e-9 of
// itself; 10 when none does. slot is a float when spec classifies as 8 and a
// double otherwise; the comparison is made in that precision.
std::int16_t ndp(const void* slot, const char* spec);

// Writes "label = " (nothing when label is empty) and the value at slot,
// formatted as spec says. A spec that names no type, or whose printing format
// cannot be made to fit the value, gives the line "vpr ERROR" instead.
void vpr(const char* label, const void* slot, const char* spec);

// Where the value that vin stored came from.
enum class taken_as : std::uint8_t {
  typed,                  // the answer; see vin_result for how it was read
  default_for_empty,      // the default: the answer was empty, or blanks only
  default_for_no_number,  // the default: the answer, in vin_result::text, holds no number
  default_for_no_input,   // the default: the input had ended, or could not be read
  refused,                // nothing asked: the specification does not fit the slot
  default_for_too_long,   // the default: the answer's line was longer than memory could hold
                          // (the line is passed over; the next question reads the next one)
};

// How vin took an answer: read as typed, read with something to know, or
// the default and why. Texts are cut to 39 bytes, at a whole UTF-8
// character.
struct vin_result {
  taken_as taken = taken_as::typed;
  // Written in another unit of length than the question's, and converted
  // to it: unit is how the library names the unit typed ("mm").
  bool converted = false;
  const char* unit = "";
  // Read with one digit group's comma ("1,234" is 1234), which might have
  // been meant as a decimal comma.
  bool ambiguous_comma = false;
  // An integer that does not fit the variable, kept to its width of low
  // bits as the C conversion keeps it (65537 in a 16-bit int is 1).
  bool wrapped = false;
  // The number as typed, when converted, ambiguous_comma or wrapped.
  char number[40];
  // taken_as::typed: what followed the number and was left unread, empty
  // when nothing did. taken_as::default_for_no_number: the answer.
  char text[40];

  // The texts are empty; only their first bytes are set, since an answer
  // is made for every question and its texts seldom written.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
  vin_result() noexcept {
    number[0] = '\0';
    text[0] = '\0';
  }

  // Nothing to tell: the number typed, and nothing but blanks (or the
  // question's own unit) after it.
  [[nodiscard]] bool as_typed() const {
    return taken == taken_as::typed && !converted && !ambiguous_comma && !wrapped && text[0] == '\0';
  }
};

// The text vpr writes for the value at slot, without a label, into text
// instead of stdout, ended by a NUL; its length. An empty text and 0 when
// vpr would refuse the specification, when it names a string, or when the
// text and its end do not fit in size bytes.
std::size_t vpr_into(char* text, std::size_t size, const void* slot, const char* spec);

// The shortest text that reads back as value, as data files want it: in
// fixed point while twenty decimals or fewer do and |value| < 1e17 ("10",
// "0.1", "3.5909199999999997"), otherwise in "%g"'s exponent form with the
// fewest significant digits that do ("1e-12", "1.5e+20"); "inf", "-inf"
// and "nan" for the values that are no number. The same bytes as the
// first of "%.0f" to "%.20f", then of "%.1g" to "%.17g", whose text reads
// back as value. Ended by a NUL; its length, or 0 (and an empty text) when
// the text and its end do not fit in size bytes (26 always do).
std::size_t shortest_into(char* text, std::size_t size, double value);

// The value with this many decimals, 0 to 20, rounded to nearest with ties
// to even from its exact binary value: the bytes of C's "%.*f" in the
// classic locale ("0.828", "-0.000", "inf"). Ended by a NUL; its length,
// or 0 (and an empty text) when decimals is out of range or the text and
// its end do not fit in size bytes (330 always do).
std::size_t fixed_into(char* text, std::size_t size, double value, int decimals);

// Writes "question [default units] ? ", reads one line from stdin and stores
// the value it holds in slot; an empty, unreadable or missing answer stores
// default_value converted to the slot's type, exactly as it was shown.
void vin(const char* question, void* slot, const char* spec, double default_value, const char* units);

// The same, saying in taken how the answer was taken.
void vin(const char* question, void* slot, const char* spec, double default_value, const char* units,
         vin_result* taken);

// Takes an answer given as a text (from a command line, a file) as vin
// takes the line typed: stores its value in slot, or default_value
// converted to the slot's type when it yields none, and says how in taken.
// Writes nothing and reads nothing; a string slot gets the text cut as an
// answer line is. A specification that does not fit leaves slot as it was
// and taken refused.
void vin_given(const char* answer, void* slot, const char* spec, double default_value, const char* units,
               vin_result* taken);

namespace detail {

// Takes the bytes of an answer line as they are read.
using line_sink = void (*)(void* context, const char* bytes, std::size_t count);

// The prompt of a text of any length, for the checked header's std::string
// form: writes "question [shown] ? " as vin does for a string slot, then
// reads one whole answer line, handing its bytes to keep; no byte limit.
// False when there is no line to be had.
bool ask_for_line(const char* question, const char* shown, line_sink keep, void* context);

// What vin and vpr do for a specification that does not fit the variable:
// the question, " [" and the line "VIN ERROR" (after cf's "cf ERROR" when
// it names no type at all), or the line "vpr ERROR".
void refuse_question(const char* question, const char* spec, vin_result& taken);

// vin, into a vin_result that is as it was made, and vpr, for a
// specification whose conversion type code the caller has found already
// (the typed forms, at compile time or before their check).
void ask(const char* question, void* slot, const char* spec, std::int8_t code, double default_value, const char* units,
         vin_result& fresh);
void print(const char* label, const void* slot, const char* spec, std::int8_t code);
void refuse_print();

}  // namespace detail

}  // namespace console_io

// The typed forms: checked when they compile under C++20, when they run
// under C++17.
#include <console_io/checked.hpp>
