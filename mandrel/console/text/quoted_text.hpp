// Texts from outside, shown to the operator without letting them act on
// the terminal.
#pragma once

namespace mandrel {

// A text from outside (an answer, an argument) made safe to show between
// quotes, in at most room columns as a terminal counts them (wide
// characters two, combining marks none): control bytes (C0, DEL, C1) and
// bytes that are not UTF-8 escaped in C's manner ("\t", "\e", "\x9b"),
// invisible format characters by their code point ("\u200b", "\u202e"),
// and a text that does not fit cut at a whole character, with "..." after
// it. Writes a terminated text into quoted, whose size must be at least
// 4 * room + 4; returns the columns written.
int quote_text(const char* text, int room, char* quoted);

}  // namespace mandrel
