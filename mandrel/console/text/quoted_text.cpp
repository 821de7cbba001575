#include "text/quoted_text.hpp"

#include <cstddef>
#include <cstring>

#include "text/text_columns.hpp"

namespace mandrel {

namespace {

// The length of the UTF-8 character that text begins with when it is a
// whole, well-formed one that a terminal shows as a character; 0 for a
// byte to escape (a control byte, DEL, a C1 control, anything not UTF-8).
int shown_character_length(const unsigned char* text) {
  const unsigned char lead = text[0];
  if (lead >= 0x20 && lead < 0x7F) {
    return 1;
  }
  int length = 0;
  if (lead >= 0xC2 && lead < 0xE0) {
    length = 2;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3;
  } else if (lead >= 0xF0 && lead < 0xF5) {
    length = 4;
  } else {
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    if ((text[i] & 0xC0U) != 0x80U) {
      return 0;
    }
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  const unsigned char second = text[1];
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
      (lead == 0xF4 && second >= 0x90)) {
    return 0;
  }
  // C1 controls, U+0080 to U+009F, which some terminals obey.
  if (lead == 0xC2 && second < 0xA0) {
    return 0;
  }
  return length;
}

// The letter C names a control byte with after a backslash, or 0.
char c_escape_letter(unsigned char byte) {
  switch (byte) {
    case '\a':
      return 'a';
    case '\b':
      return 'b';
    case '\t':
      return 't';
    case '\n':
      return 'n';
    case '\v':
      return 'v';
    case '\f':
      return 'f';
    case '\r':
      return 'r';
    case 0x1B:
      return 'e';
    default:
      return '\0';
  }
}

// The code point of a whole, well-formed UTF-8 character of length bytes.
unsigned long code_point_of(const unsigned char* text, int length) {
  static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  unsigned long code_point = text[0] & lead_bits[length];
  for (int i = 1; i < length; ++i) {
    code_point = (code_point << 6U) | (text[i] & 0x3FU);
  }
  return code_point;
}

// An invisible character shown by its code point: "\u200b", "\U000e0001".
int escape_code_point(unsigned long code_point, char* into) {
  constexpr const char* hex = "0123456789abcdef";
  const int digits = code_point > 0xFFFF ? 8 : 4;
  into[0] = '\\';
  into[1] = digits == 8 ? 'U' : 'u';
  for (int i = 0; i < digits; ++i) {
    into[2 + i] = hex[(code_point >> (4U * static_cast<unsigned>(digits - 1 - i))) & 0xFU];
  }
  return 2 + digits;
}

// How a byte to escape is shown, in C's manner: "\t", "\e", "\x9b".
int escape(unsigned char byte, char* into) {
  const char named = c_escape_letter(byte);
  into[0] = '\\';
  if (named != '\0') {
    into[1] = named;
    return 2;
  }
  constexpr const char* hex = "0123456789abcdef";
  into[1] = 'x';
  into[2] = hex[byte >> 4U];
  into[3] = hex[byte & 0xFU];
  return 4;
}

}  // namespace

int quote_text(const char* text, int room, char* quoted) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  constexpr int ellipsis = 3;
  int columns = 0;
  std::size_t length = 0;
  // Where the text is cut if it turns out not to fit: after the last piece
  // that leaves room for the ellipsis. A text that fits whole is never cut.
  int cut_columns = 0;
  std::size_t cut_length = 0;
  // The bytes the caller's text holds, less the ellipsis: marks that take
  // no column could otherwise fill more than it.
  const std::size_t most_bytes = room > 0 ? 4 * static_cast<std::size_t>(room) : 0;
  for (std::size_t i = 0; bytes[i] != '\0';) {
    char piece[12];
    int piece_columns = 1;
    std::size_t piece_length = 0;
    const int character = shown_character_length(bytes + i);
    const Shown shown = character > 0 ? shown_as(code_point_of(bytes + i, character)) : Shown::invisible;
    if (character > 0 && shown != Shown::invisible) {
      std::memcpy(piece, bytes + i, static_cast<std::size_t>(character));
      piece_length = static_cast<std::size_t>(character);
      piece_columns = columns_of(shown);
      i += piece_length;
    } else if (character > 0) {
      piece_columns = escape_code_point(code_point_of(bytes + i, character), piece);
      piece_length = static_cast<std::size_t>(piece_columns);
      i += static_cast<std::size_t>(character);
    } else {
      piece_columns = escape(bytes[i], piece);
      piece_length = static_cast<std::size_t>(piece_columns);
      ++i;
    }
    if (columns + piece_columns > room || length + piece_length > most_bytes) {
      std::memcpy(quoted + cut_length, "...", ellipsis);
      quoted[cut_length + ellipsis] = '\0';
      return cut_columns + ellipsis;
    }
    std::memcpy(quoted + length, piece, piece_length);
    length += piece_length;
    columns += piece_columns;
    if (columns + ellipsis <= room) {
      cut_columns = columns;
      cut_length = length;
    }
  }
  quoted[length] = '\0';
  return columns;
}

}  // namespace mandrel
