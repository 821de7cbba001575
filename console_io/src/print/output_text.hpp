// The one assembler of what the library writes: a prompt, or a value with
// its label and literal text.
//
// Pieces are appended to a fixed text. Bound for a stream, the text is
// written out when it fills and at finish(), so that a whole line reaches
// the stream in one write; bound for a caller's text, a piece that does
// not fit spoils the whole, and finish() says so.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace console_io::detail {

class OutputText {
 public:
  // Bound for the stream, through a text of its own.
  explicit OutputText(std::FILE* stream) : text_(own_), capacity_(sizeof own_), limit_(capacity_), stream_(stream) {}
  // Bound for the caller's text of capacity bytes, its terminator included.
  OutputText(char* text, std::size_t capacity)
      : text_(text), capacity_(capacity), limit_(capacity > 0 ? capacity - 1 : 0) {}
  OutputText(const OutputText&) = delete;
  OutputText& operator=(const OutputText&) = delete;
  ~OutputText() = default;

  // Written here, so that the usual short piece costs a copy.
  void append(std::string_view piece) {
    if (piece.size() <= limit_ - used_) {
      std::memcpy(text_ + used_, piece.data(), piece.size());
      used_ += piece.size();
    } else {
      append_beyond_room(piece);
    }
  }
  // A literal of a few characters, copied as such.
  template <std::size_t Size>
  void append(const char (&literal)[Size]) {
    if (Size - 1 <= limit_ - used_) {
      for (std::size_t i = 0; i + 1 < Size; ++i) {
        text_[used_ + i] = literal[i];
      }
      used_ += Size - 1;
    } else {
      append_beyond_room(std::string_view(literal, Size - 1));
    }
  }
  void append(char c) { append(std::string_view(&c, 1)); }
  // Literal format text, "%%" written as one "%".
  void append_literal(std::string_view literal) {
    if (!literal.empty()) {
      append_format_text(literal);
    }
  }

  // Where the next bytes go, with room for size of them (the stream is
  // written out first when there is not) or, in a caller's text, for what
  // is left; room_size() says how much. A writer puts its text there, and
  // keep() counts it in.
  char* room(std::size_t size) {
    if (stream_ != nullptr && capacity_ - used_ < size) {
      write_out();
    }
    return text_ + used_;
  }
  [[nodiscard]] std::size_t room_size() const { return capacity_ - used_; }
  void keep(std::size_t length) { used_ += length; }
  // Marks a caller's text as spoilt: something did not fit.
  void spoil() { spoilt_ = true; }

  // Bound for a stream: writes what is held and returns 0. Bound for a
  // caller's text: terminates it and returns its length; 0, with the text
  // empty, when anything did not fit.
  std::size_t finish() {
    if (stream_ != nullptr) {
      write_out();
      return 0;
    }
    return terminate();
  }

 private:
  void append_beyond_room(std::string_view piece);
  void append_format_text(std::string_view literal);
  void write_out();
  std::size_t terminate();

  char own_[2048];  // NOLINT(cppcoreguidelines-pro-type-member-init): filled as it is used
  char* text_;
  std::size_t capacity_;
  std::size_t limit_;  // what the pieces may fill: a caller's text keeps a byte for its terminator
  std::size_t used_ = 0;
  std::FILE* stream_ = nullptr;
  bool spoilt_ = false;
};

}  // namespace console_io::detail
