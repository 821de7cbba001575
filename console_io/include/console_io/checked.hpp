// Checked prompts for C++ callers: name the variable instead of passing its
// address, and the specification is checked against the variable's type at
// compile time, by the same classification that cf applies at run time.
//
//   double wire_diameter = 0;
//   console_io::vin("Wire diameter", wire_diameter, "lf", 0.04, "in");  // compiles
//   console_io::vin("Wire diameter", wire_diameter, "d", 0.04, "in");   // does not
//
// A specification that names another type than the variable's, or none,
// stops the compilation at a call of a function whose name says so:
// the_specification_names_another_type_than_the_variable<Variable>, or
// the_specification_names_no_type. The specification must be a constant;
// one known only at run time goes through the untyped form with the
// variable's address.
//
// Texts: a std::string takes a whole answer line of any length, and a char
// buffer must have the 40 bytes a string slot is written with, or the call
// does not compile:
//
//   std::string maker = "Brenwick";
//   console_io::vin("Spring maker", maker, "");  // the line, however long
//   char name[8];
//   console_io::vin("Name", name, "s", 0, "");   // does not compile
#pragma once

#include <console_io/console_io.hpp>
#include <console_io/conversion.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace console_io {

namespace detail {

// Whether a variable of this type is the slot of this conversion type code:
// the type of the code's row, or a plain char for code 0. A string's buffer
// is never a checked slot.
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

// The scalar types a checked call takes; never a pointer, never an array,
// so that a call passing an address keeps reaching the untyped form.
template <typename Variable>
concept scalar_slot = !std::is_pointer_v<Variable> && !std::is_array_v<Variable> && holds_some_slot<Variable>();

// Not constexpr: reaching one during the compile-time check ends the
// compilation, and the compiler's message names it.
inline void the_specification_names_no_type() {}

template <typename Variable>
void the_specification_names_another_type_than_the_variable() {}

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

// A conversion specification checked against the type of the variable.
template <typename Variable>
class checked_spec {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): converts from the literal, as a format string does.
  consteval checked_spec(const char* text) : text_(text) {
    const std::int8_t code = classify(text);
    if (code < 0) {
      detail::the_specification_names_no_type();
    } else if (!detail::slot_holds<Variable>(code)) {
      detail::the_specification_names_another_type_than_the_variable<Variable>();
    }
  }

  [[nodiscard]] constexpr const char* text() const noexcept { return text_; }

 private:
  const char* text_;
};

template <detail::scalar_slot Variable>
void vin(const char* question, Variable& variable, std::type_identity_t<checked_spec<Variable>> spec,
         double default_value, const char* units) {
  vin(question, static_cast<void*>(&variable), spec.text(), default_value, units);
}

// "question [text] ? ", then the whole answer line into text; an empty or
// missing answer keeps text as it was. A text is shown without units, as
// every string is; units is taken for the likeness with the other forms.
inline void vin(const char* question, std::string& text, [[maybe_unused]] const char* units) {
  detail::TextAnswer answer;
  if (detail::ask_for_line(question, text.c_str(), detail::append_answer, &answer) && !answer.text.empty()) {
    text = std::move(answer.text);
  }
}

inline void vpr(const char* label, const std::string& text, std::type_identity_t<checked_spec<std::string>> spec) {
  vpr(label, static_cast<const void*>(text.c_str()), spec.text());
}

// A char buffer: vin writes up to 40 bytes into a string slot, so a smaller
// buffer is refused at compile time whatever the specification. This form
// is chosen over the untyped one for every char array, and calls it.
template <std::size_t Size>
void vin(const char* question, char (&buffer)[Size], const char* spec, double default_value, const char* units) {
  static_assert(Size >= detail::string_slot_size, "a char buffer for vin needs at least 40 bytes");
  vin(question, static_cast<void*>(buffer), spec, default_value, units);
}

template <detail::scalar_slot Variable>
void vpr(const char* label, const Variable& variable, std::type_identity_t<checked_spec<Variable>> spec) {
  vpr(label, static_cast<const void*>(&variable), spec.text());
}

}  // namespace console_io
