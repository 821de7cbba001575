// Typed prompts for C++ callers: name the variable instead of passing its
// address. Under C++20 the specification is checked against the
// variable's type at compile time, by the same classification that cf
// applies at run time:
//
//   double wire_diameter = 0;
//   console_io::vin("Wire diameter", wire_diameter, "lf", 0.04, "in");  // compiles
//   console_io::vin("Wire diameter", wire_diameter, "d", 0.04, "in");   // does not
//
// A specification that names another type than the variable's, or none,
// stops the compilation at a call of a function whose name says so:
// the_specification_names_another_type_than_the_variable<Variable>, or
// the_specification_names_no_type; a 32-bit int asked with "d" is told
// that "d" is a 16-bit int and a 32-bit int "ld". The specification must
// be a constant; one known only at run time goes through the untyped form
// with the variable's address.
//
// Under C++17 the same calls compile and the specification is checked
// when they run: one that does not fit the variable writes "VIN ERROR" or
// "vpr ERROR", as one that names no type does, and the variable is left
// as it was.
//
// Only the slot types are taken (char, std::int16_t, std::uint16_t,
// std::int32_t, std::uint32_t, float, double): a bool, an enum, a class
// and any other type does not compile, with a message that names what to
// ask instead. Texts: a std::string takes a whole answer line of any
// length, and a char buffer must have the 40 bytes a string slot is
// written with, or the call does not compile:
//
//   std::string maker = "Brenwick";
//   console_io::vin("Spring maker", maker, "");  // the line, however long
//   char name[8];
//   console_io::vin("Name", name, "s", 0, "");   // does not compile
//
// Each vin returns how the answer was taken (see vin_result).
#pragma once

#include <console_io/console_io.hpp>
#include <console_io/conversion.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

// The compile-time check needs C++20 (consteval, and class types as
// template arguments; clang 14 has both but does not announce consteval).
// MSVC names its language version in _MSVC_LANG.
#if __cplusplus >= 202002L || (defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#define CONSOLE_IO_CHECKED_AT_COMPILE_TIME 1
#else
#define CONSOLE_IO_CHECKED_AT_COMPILE_TIME 0
#endif

namespace console_io {

namespace detail {

template <typename Type>
struct identity {
  using type = Type;
};
template <typename Type>
using identity_t = typename identity<Type>::type;

template <typename>
inline constexpr bool never = false;

// Whether a variable of this type is the slot of this conversion type code:
// the type of the code's row, or a plain char for code 0; a std::string is
// what a string specification prints.
template <typename Variable>
constexpr bool slot_holds(std::int8_t code) noexcept {
  if constexpr (std::is_same_v<Variable, char>) {
    return code == code_char;
  } else if constexpr (std::is_same_v<Variable, std::string>) {
    return code == code_string;
  } else {
    return with_slot_type(
        code, [](auto tag) { return std::is_same_v<typename decltype(tag)::type, Variable>; }, [] { return false; });
  }
}

template <typename Variable>
constexpr bool holds_some_slot() noexcept {
  for (std::int8_t code = 0; slot_type(code) != nullptr; ++code) {
    if (slot_holds<Variable>(code)) {
      return true;
    }
  }
  return false;
}

// The scalar types a typed call takes. A bool is arithmetic but no number
// to ask for.
template <typename Variable>
inline constexpr bool is_slot =
    std::is_arithmetic_v<Variable> && !std::is_same_v<Variable, bool> && holds_some_slot<Variable>();

// What a typed call refuses at compile time: every other variable. An
// address or an array is not refused here, so that a call passing an
// address keeps reaching the untyped form and a char array its own.
template <typename Variable>
inline constexpr bool is_refused = !is_slot<Variable> && !std::is_pointer_v<Variable> && !std::is_array_v<Variable>;

// Stops the compilation with a message that names what fits instead.
template <typename Variable, bool for_vin>
constexpr void refuse_variable() {
  using Plain = std::remove_cv_t<Variable>;
  if constexpr (std::is_same_v<Plain, std::string>) {
    static_assert(never<Variable>, "a std::string is asked with vin(question, text, units)");
  } else if constexpr (for_vin && std::is_const_v<Variable>) {
    static_assert(never<Variable>, "vin stores into its variable, which cannot be const");
  } else if constexpr (std::is_same_v<Plain, bool>) {
    static_assert(never<Variable>, "a bool is no slot type: ask for a std::int16_t with \"d\" and test it");
  } else if constexpr (std::is_enum_v<Plain>) {
    static_assert(never<Variable>,
                  "an enum is no slot type: ask for a std::int16_t with \"d\" and convert it to the enum");
  } else if constexpr (std::is_class_v<Plain> || std::is_union_v<Plain>) {
    static_assert(never<Variable>,
                  "a class is no slot type: ask for its members, or a std::string with vin(question, text, units)");
  } else {
    static_assert(never<Variable>,
                  "no slot type has this type's width: the slot types are char, std::int16_t, std::uint16_t, "
                  "std::int32_t, std::uint32_t, float and double");
  }
}

#if CONSOLE_IO_CHECKED_AT_COMPILE_TIME
// Not constexpr: reaching one during the compile-time check ends the
// compilation, and the compiler's message names it.
inline void the_specification_names_no_type() {}

template <typename Variable>
void the_specification_names_another_type_than_the_variable() {}

// A text as a template argument, so that the compiler's message shows it.
template <std::size_t Size>
struct fixed_text {
  char text[Size];
  // NOLINTNEXTLINE(google-explicit-constructor,cppcoreguidelines-pro-type-member-init): built from a literal.
  consteval fixed_text(const char (&literal)[Size]) {
    for (std::size_t i = 0; i < Size; ++i) {
      text[i] = literal[i];
    }
  }
};

template <fixed_text message>
void the_specification_does_not_fit() {}

// The mistake every C programmer makes: an int is 32 bits here and "d" 16.
template <typename Variable>
constexpr void refuse_specification(std::int8_t code) {
  if (slot_holds<Variable>(code)) {
    return;
  }
  const bool short_code = code == code_short || code == code_int;
  const bool unsigned_short_code = code == code_unsigned_short || code == code_unsigned;
  if constexpr (std::is_same_v<Variable, std::int32_t>) {
    if (short_code) {
      the_specification_does_not_fit<"\"d\" is a 16-bit int (std::int16_t); a 32-bit int is \"ld\"">();
    }
  } else if constexpr (std::is_same_v<Variable, std::uint32_t>) {
    if (unsigned_short_code) {
      the_specification_does_not_fit<"\"u\" is a 16-bit unsigned (std::uint16_t); a 32-bit unsigned is \"lu\"">();
    }
  }
  the_specification_names_another_type_than_the_variable<Variable>();
}
#endif

// Appends what the line reader hands over, up to a NUL, which ends an answer
// as it ends any C text.
struct TextAnswer {
  std::string text;
  bool ended = false;
};

inline void append_answer(void* context, const char* bytes, std::size_t count) {
  auto& answer = *static_cast<TextAnswer*>(context);
  if (answer.ended) {
    return;
  }
  const char* nul = std::char_traits<char>::find(bytes, count, '\0');
  const std::size_t length = nul == nullptr ? count : static_cast<std::size_t>(nul - bytes);
  answer.text.append(bytes, length);
  answer.ended = length < count;
}

// A string slot is written with up to 40 bytes: the answer's 39 and its NUL.
inline constexpr std::size_t string_slot_size = 40;

}  // namespace detail

#if CONSOLE_IO_CHECKED_AT_COMPILE_TIME
// A conversion specification checked against the type of the variable.
template <typename Variable>
class checked_spec {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): converts from the literal, as a format string does.
  consteval checked_spec(const char* text) : text_(text), code_(classify(text)) {
    if (code_ < 0) {
      detail::the_specification_names_no_type();
    } else if (!detail::slot_holds<Variable>(code_)) {
      detail::refuse_specification<Variable>(code_);
    }
  }

  [[nodiscard]] constexpr const char* text() const noexcept { return text_; }
  // Its conversion type code, found as it compiled: the call does not
  // classify it again.
  [[nodiscard]] constexpr std::int8_t code() const noexcept { return code_; }

 private:
  const char* text_;
  std::int8_t code_;
};

template <typename Variable, std::enable_if_t<detail::is_slot<Variable>, int> = 0>
vin_result vin(const char* question, Variable& variable, detail::identity_t<checked_spec<Variable>> spec,
               double default_value, const char* units) {
  vin_result taken;
  detail::ask(question, static_cast<void*>(&variable), spec.text(), spec.code(), default_value, units, taken);
  return taken;
}

template <typename Variable, std::enable_if_t<detail::is_slot<Variable>, int> = 0>
void vpr(const char* label, const Variable& variable, detail::identity_t<checked_spec<Variable>> spec) {
  detail::print(label, static_cast<const void*>(&variable), spec.text(), spec.code());
}

inline void vpr(const char* label, const std::string& text, detail::identity_t<checked_spec<std::string>> spec) {
  detail::print(label, static_cast<const void*>(text.c_str()), spec.text(), spec.code());
}
#else
template <typename Variable, std::enable_if_t<detail::is_slot<Variable>, int> = 0>
vin_result vin(const char* question, Variable& variable, const char* spec, double default_value, const char* units) {
  vin_result taken;
  const std::int8_t code = classify(spec);
  if (!detail::slot_holds<Variable>(code)) {
    detail::refuse_question(question, spec, taken);
    return taken;
  }
  detail::ask(question, static_cast<void*>(&variable), spec, code, default_value, units, taken);
  return taken;
}

template <typename Variable, std::enable_if_t<detail::is_slot<Variable>, int> = 0>
void vpr(const char* label, const Variable& variable, const char* spec) {
  const std::int8_t code = classify(spec);
  if (code >= 0 && !detail::slot_holds<Variable>(code)) {
    detail::refuse_print();
    return;
  }
  detail::print(label, static_cast<const void*>(&variable), spec, code);
}

inline void vpr(const char* label, const std::string& text, const char* spec) {
  const std::int8_t code = classify(spec);
  if (code >= 0 && code != code_string) {
    detail::refuse_print();
    return;
  }
  detail::print(label, static_cast<const void*>(text.c_str()), spec, code);
}
#endif

// Every other variable: refused, with a message that names what fits.
template <typename Variable, std::enable_if_t<detail::is_refused<Variable>, int> = 0>
vin_result vin(const char* /*question*/, Variable& /*variable*/, const char* /*spec*/, double /*default_value*/,
               const char* /*units*/) {
  detail::refuse_variable<Variable, true>();
  return vin_result{};
}

template <typename Variable,
          std::enable_if_t<detail::is_refused<Variable> && !std::is_same_v<Variable, std::string>, int> = 0>
void vpr(const char* /*label*/, const Variable& /*variable*/, const char* /*spec*/) {
  detail::refuse_variable<Variable, false>();
}

// "question [text] ? ", then the whole answer line into text; an empty or
// missing answer keeps text as it was. A text is shown without units, as
// every string is; units is taken for the likeness with the other forms.
inline vin_result vin(const char* question, std::string& text, [[maybe_unused]] const char* units) {
  vin_result taken;
  detail::TextAnswer answer;
  if (!detail::ask_for_line(question, text.c_str(), detail::append_answer, &answer)) {
    taken.taken = taken_as::default_for_no_input;
  } else if (answer.text.empty()) {
    taken.taken = taken_as::default_for_empty;
  } else {
    text = std::move(answer.text);
  }
  return taken;
}

// A char buffer: vin writes up to 40 bytes into a string slot, so a smaller
// buffer is refused at compile time whatever the specification. This form
// is chosen over the untyped one for every char array, and calls it.
template <std::size_t Size>
vin_result vin(const char* question, char (&buffer)[Size], const char* spec, double default_value, const char* units) {
  static_assert(Size >= detail::string_slot_size, "a char buffer for vin needs at least 40 bytes");
  vin_result taken;
  detail::ask(question, static_cast<void*>(buffer), spec, classify(spec), default_value, units, taken);
  return taken;
}

}  // namespace console_io
