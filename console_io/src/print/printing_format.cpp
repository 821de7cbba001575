#include "print/printing_format.hpp"

#include "numbers/characters.hpp"

#include <cstring>

namespace console_io::detail {

namespace {

bool is_one_of(char c, const char* set) { return c != '\0' && holds(set, c); }

bool is_flag(char c) { return is_one_of(c, every_flag); }

bool is_length_modifier(char c) { return is_one_of(c, "hlLqjzt"); }

void add_flag(Directive& directive, char flag) {
  const std::size_t count = std::strlen(directive.flags);
  if (!holds(directive.flags, flag)) {
    directive.flags[count] = flag;
  }
}

// Reads a width or precision of at most two digits; null when longer.
const char* read_count(const char* text, int& count) {
  count = 0;
  int digits = 0;
  for (; is_digit(*text); ++text) {
    if (++digits > most_count_digits) {
      return nullptr;
    }
    count = count * 10 + (*text - '0');
  }
  return text;
}

// Reads one directive after its "%"; returns where it ends, null when it is
// cut short.
const char* read_directive(const char* text, Directive& directive) {
  directive = Directive{};
  for (; is_flag(*text); ++text) {
    add_flag(directive, *text);
  }
  if (is_digit(*text)) {
    text = read_count(text, directive.width);
    if (text == nullptr) {
      return nullptr;
    }
  }
  if (*text == '.') {
    text = read_count(text + 1, directive.precision);
    if (text == nullptr) {
      return nullptr;
    }
  }
  while (is_length_modifier(*text)) {
    ++text;
  }
  if (*text == '\0') {
    return nullptr;
  }
  directive.conversion = *text;
  return text + 1;
}

// The first "%" that is not half of a "%%"; null when there is none.
const char* find_directive(const char* text) {
  for (; *text != '\0'; ++text) {
    if (*text == '%') {
      if (text[1] != '%') {
        return text;
      }
      ++text;
    }
  }
  return nullptr;
}

bool flags_within(const Directive& directive, const char* allowed) {
  for (const char* flag = directive.flags; *flag != '\0'; ++flag) {
    if (!holds(allowed, *flag)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool take_apart_format(const char* format, PrintingFormat& taken) {
  const char* percent = find_directive(format);
  if (percent == nullptr) {
    return false;
  }
  const char* end = read_directive(percent + 1, taken.directive);
  if (end == nullptr || find_directive(end) != nullptr) {
    return false;
  }
  taken.before = std::string_view(format, static_cast<std::size_t>(percent - format));
  taken.after = std::string_view(end);
  return true;
}

bool take_apart_conversion(const char* spec, PrintingFormat& taken) {
  const char* end = read_directive(spec, taken.directive);
  if (end == nullptr) {
    return false;
  }
  taken.before = std::string_view();
  taken.after = std::string_view(end);
  return true;
}

const char* flags_of_conversion(char conversion) {
  switch (conversion) {
    case 'c':
      return flags_of_character;
    case 's':
      return flags_of_text;
    case 'd':
    case 'i':
      return flags_of_signed;
    case 'u':
      return flags_of_unsigned;
    case 'o':
    case 'x':
    case 'X':
      return flags_of_octal_or_hex;
    default:
      return is_one_of(conversion, float_letters) ? flags_of_floating : nullptr;
  }
}

bool fits(const Directive& directive, ArgumentKind kind) {
  const char conversion = directive.conversion;
  const char* allowed = flags_of_conversion(conversion);
  if (allowed == nullptr || !flags_within(directive, allowed)) {
    return false;
  }
  switch (kind) {
    case ArgumentKind::character:
      return conversion == 'c' && directive.precision < 0;
    case ArgumentKind::text:
      return conversion == 's';
    case ArgumentKind::signed_integer:
    case ArgumentKind::unsigned_integer:
      // Any integer conversion for any integer slot, as in C: d and i print
      // the slot's value, o, u, x and X its bits at the slot's width.
      return is_one_of(conversion, "diuoxX");
    case ArgumentKind::floating:
      return is_one_of(conversion, float_letters);
  }
  return false;
}

unsigned flag_bits(const Directive& directive) {
  unsigned flags = 0;
  for (const char* flag = directive.flags; *flag != '\0'; ++flag) {
    switch (*flag) {
      case '-':
        flags |= flag_minus;
        break;
      case '+':
        flags |= flag_plus;
        break;
      case ' ':
        flags |= flag_space;
        break;
      case '#':
        flags |= flag_hash;
        break;
      default:
        flags |= flag_zero;
        break;
    }
  }
  return flags;
}

char sign_of(unsigned flags, bool negative) {
  if (negative) {
    return '-';
  }
  if ((flags & flag_plus) != 0) {
    return '+';
  }
  return (flags & flag_space) != 0 ? ' ' : '\0';
}

std::size_t lay_out(const Directive& directive, unsigned flags, std::string_view lead, std::size_t zeros,
                    std::string_view digits, bool zero_padding, char* text, std::size_t capacity) {
  const std::size_t body = lead.size() + zeros + digits.size();
  const std::size_t width = directive.width > 0 ? static_cast<std::size_t>(directive.width) : 0;
  const std::size_t padding = width > body ? width - body : 0;
  const bool left = (flags & flag_minus) != 0;
  const bool zero_padded = !left && (flags & flag_zero) != 0 && zero_padding;
  if (body + padding + 1 > capacity) {
    return 0;
  }
  // Most numbers have no padding and no zeros: nothing is copied for them
  // but the lead and the digits.
  char* out = text;
  const auto repeat = [&out](char c, std::size_t count) {
    if (count != 0) {
      std::memset(out, c, count);
      out += count;
    }
  };
  // A few characters by hand, where a call would cost more; a long run of
  // digits by the C library's copy.
  const auto copy = [&out](std::string_view piece) {
    constexpr std::size_t short_piece = 16;
    if (piece.size() > short_piece) {
      std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
      return;
    }
    for (const char c : piece) {
      *out++ = c;
    }
  };
  if (!left && !zero_padded) {
    repeat(' ', padding);
  }
  copy(lead);
  repeat('0', zero_padded ? zeros + padding : zeros);
  copy(digits);
  if (left) {
    repeat(' ', padding);
  }
  *out = '\0';
  return static_cast<std::size_t>(out - text);
}

}  // namespace console_io::detail
