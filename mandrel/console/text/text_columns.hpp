// How many columns a terminal gives a character, and which characters it
// does not show at all, so that a text from outside can be measured and
// made safe before it is quoted.
#pragma once

namespace mandrel {

enum class Shown {
  invisible,  // a format character: drawn as nothing, yet it reorders or hides text
  combining,  // drawn on the character before it: no column of its own
  narrow,
  wide,  // East Asian wide and fullwidth characters, and emoji: two columns
};

// How the code point of a well-formed UTF-8 character is shown.
Shown shown_as(unsigned long code_point);

// Its columns: 0, 1 or 2 (an invisible one is escaped, not shown).
int columns_of(Shown shown);

}  // namespace mandrel
