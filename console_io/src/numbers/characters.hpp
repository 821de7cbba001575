// Character classes of this library's own, the same in every locale.
#pragma once

namespace console_io::detail {

// One of the ten characters '0' to '9'; no other character counts as one.
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace console_io::detail
