/*
 * Compares text by folding only the letters A to Z, so other characters must match exactly and the
 * locale plays no part.
 */
#include "text_case.hpp"

namespace mandrel {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool same_text_any_case(const char* a, const char* b) {
  for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {
  }
  return *a == '\0' && *b == '\0';
}

bool begins_in_any_case(const char* word, const char* text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    // The end of word is tested first, so a longer text fails without reading past it.
    if (word[i] == '\0' || lower(text[i]) != lower(word[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace mandrel
