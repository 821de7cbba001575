// Conversions of a double to the narrower slot types that C++ would leave
// undefined for some values; here every double has a defined result. And
// the integer slots through one converter, so that the printer and the
// prompt take every integer type in one routine.
#pragma once

#include <console_io/conversion.hpp>

#include <cstdint>
#include <cstring>

namespace console_io::detail {

// The low 64 bits, in two's complement, of the value cut toward zero; the
// slot's width of low bits is then taken from them. Beyond +-2^63 these are
// still the low bits of the whole number the double holds (2^64 + 5 gives 5).
// Not-a-number and the infinities have no whole number and give 0.
std::uint64_t low_bits(double value);

// The nearest float, rounding to nearest even; a value beyond the float range
// gives the infinity of its sign, as an IEEE conversion would.
float nearest_float(double value);

// The width and sign of an integer slot: char's byte, short and int's 16
// bits, long's 32, each signed or unsigned.
struct IntegerShape {
  unsigned char bytes = 0;  // 1, 2 or 4
  bool is_signed = false;
};

// The shape of an integer code's slot (0 and 2 to 7).
constexpr IntegerShape integer_shape(std::int8_t code) {
  return IntegerShape{static_cast<unsigned char>(slot_types[code].width),
                      code == code_char || code == code_short || code == code_int || code == code_long};
}

// An integer slot's content: its bits, zero-extended to 64, and its shape.
struct SlotInteger {
  std::uint64_t bits = 0;
  IntegerShape shape;
};

// The slot's width of low bits of a whole number's 64.
constexpr std::uint64_t cut_to(IntegerShape shape, std::uint64_t bits) {
  return bits & (~std::uint64_t{0} >> (64U - shape.bytes * 8U));
}

// The number the bits hold: sign-extended when the slot is signed.
constexpr std::int64_t value_of(const SlotInteger& integer) {
  const std::uint64_t sign = std::uint64_t{1} << (integer.shape.bytes * 8U - 1U);
  const bool negative = integer.shape.is_signed && (integer.bits & sign) != 0;
  // Two's complement: the bits above the slot's all set.
  return static_cast<std::int64_t>(negative ? integer.bits | ~((sign << 1U) - 1U) : integer.bits);
}

// The largest value the slot holds, and the magnitude of its least.
constexpr std::uint64_t largest_of(IntegerShape shape) {
  return cut_to(shape, ~std::uint64_t{0}) >> (shape.is_signed ? 1U : 0U);
}
constexpr std::uint64_t most_below_zero_of(IntegerShape shape) { return shape.is_signed ? largest_of(shape) + 1 : 0; }

// A slot of the shape read, and written with the low bits of a whole
// number; the caller's variable has exactly the shape's bytes.
inline SlotInteger read_integer_slot(const void* slot, IntegerShape shape) {
  SlotInteger integer{0, shape};
  if (shape.bytes == 1) {
    std::uint8_t byte = 0;
    std::memcpy(&byte, slot, 1);
    integer.bits = byte;
  } else if (shape.bytes == 2) {
    std::uint16_t half = 0;
    std::memcpy(&half, slot, 2);
    integer.bits = half;
  } else {
    std::uint32_t word = 0;
    std::memcpy(&word, slot, 4);
    integer.bits = word;
  }
  return integer;
}

inline void write_integer_slot(void* slot, const SlotInteger& integer) {
  if (integer.shape.bytes == 1) {
    const auto byte = static_cast<std::uint8_t>(integer.bits);
    std::memcpy(slot, &byte, 1);
  } else if (integer.shape.bytes == 2) {
    const auto half = static_cast<std::uint16_t>(integer.bits);
    std::memcpy(slot, &half, 2);
  } else {
    const auto word = static_cast<std::uint32_t>(integer.bits);
    std::memcpy(slot, &word, 4);
  }
}

}  // namespace console_io::detail
