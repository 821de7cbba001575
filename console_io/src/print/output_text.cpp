/*
 * Takes the less common paths of assembling output: flushing, pieces beyond the room left, doubled
 * percent signs and ending a caller's text.
 */
#include "print/output_text.hpp"

namespace console_io::detail {

void OutputText::write_out() {
  std::fwrite(text_, 1, used_, stream_);
  used_ = 0;
}

void OutputText::append_beyond_room(std::string_view piece) {
  if (stream_ == nullptr) {
    spoilt_ = true;
    return;
  }
  // Held bytes go out first, keeping the pieces in order.
  write_out();
  if (piece.size() <= capacity_) {
    std::memcpy(text_, piece.data(), piece.size());
    used_ = piece.size();
  } else {
    std::fwrite(piece.data(), 1, piece.size(), stream_);
  }
}

void OutputText::append_format_text(std::string_view literal) {
  for (std::size_t percent = literal.find("%%"); percent != std::string_view::npos; percent = literal.find("%%")) {
    // "5%% x" appends "5%", then " x".
    append(literal.substr(0, percent + 1));
    literal.remove_prefix(percent + 2);
  }
  append(literal);
}

std::size_t OutputText::terminate() {
  // Later short pieces may still land after a spoil; length 0 discards them too.
  const std::size_t length = spoilt_ || capacity_ == 0 ? 0 : used_;
  if (capacity_ > 0) {
    text_[length] = '\0';
  }
  return length;
}

}  // namespace console_io::detail
