// Names compared as people type them: in any case (ASCII letters), the
// material keys, the wire types' words and a file's header alike.
#pragma once

#include <cstddef>

namespace mandrel {

// Whether a and b are the same text in any case.
bool same_text_any_case(const char* a, const char* b);

// Whether the first length characters of text are the first characters
// of word, in any case ("Phos" begins "phosphor bronze").
bool begins_in_any_case(const char* word, const char* text, std::size_t length);

}  // namespace mandrel
