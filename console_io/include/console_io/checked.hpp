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
// variable's address, as do strings (char buffers), which decay to one.
#pragma once

#include <console_io/console_io.hpp>
#include <console_io/conversion.hpp>

#include <cstdint>
#include <type_traits>

namespace console_io {

namespace detail {

// Whether a variable of this type is the slot of this conversion type code:
// the type of the code's row, or a plain char for code 0. A string's buffer
// is never a checked slot.
template <typename Variable>
constexpr bool slot_holds(std::int8_t code) noexcept {
  if constexpr (std::is_same_v<Variable, char>) {
    return code == code_char;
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

template <detail::scalar_slot Variable>
void vpr(const char* label, const Variable& variable, std::type_identity_t<checked_spec<Variable>> spec) {
  vpr(label, static_cast<const void*>(&variable), spec.text());
}

}  // namespace console_io
