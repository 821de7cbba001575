// How a terminal shows a character: its columns, held against the C
// library's own count.
#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>

#include "text/text_columns.hpp"

namespace {

// The columns of characters of each kind, against the C library's own
// count in a UTF-8 locale (where it has one): an independent reading of
// the same tables.
TEST(TextColumns, AgreeWithTheCLibraryOnCharactersOfEachKind) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) {
    GTEST_SKIP() << "no C.UTF-8 locale here";
  }
  const unsigned long samples[] = {0x41,    0xE9,    0x3B1,   0x416,   0x5D0,   0x627,  0x928,  0x301,   0x5B4,
                                   0x64B,   0x94D,   0x1100,  0x1161,  0x2E80,  0x3042, 0x30A2, 0x4E00,  0x9FA5,
                                   0xAC00,  0xD7A3,  0xF900,  0xFF21,  0xFF61,  0xFE0F, 0x20D0, 0x1F600, 0x1F680,
                                   0x1F64F, 0x1F9E0, 0x20000, 0x2A6D6, 0x231A,  0x2B50, 0x2600, 0x2764,  0x1D400,
                                   0x10348, 0xA000,  0x3000,  0x200D,  0x1F1E6, 0x25A0, 0x1F321};
  for (const unsigned long code_point : samples) {
    const int ours = mandrel::columns_of(mandrel::shown_as(code_point));
    const int theirs = wcwidth(static_cast<wchar_t>(code_point));
    if (mandrel::shown_as(code_point) == mandrel::Shown::invisible) {
      EXPECT_LE(theirs, 0) << std::hex << code_point;
      continue;
    }
    EXPECT_EQ(ours, theirs) << std::hex << code_point;
  }
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
