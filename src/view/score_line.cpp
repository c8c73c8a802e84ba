#include "view/score_line.h"

#include <array>
#include <charconv>

namespace veltoro {
namespace {

constexpr std::string_view score_indent = "       ";

// Formats the line into buffer and returns its length; every line fits in 32 characters (the
// bounds checks only keep a number that did not fit from writing past the buffer).
std::size_t format_score_line(std::array<char, 32>& buffer, side_t s, uint16_t score, int count) {
  char* out = std::copy(score_indent.begin(), score_indent.end(), buffer.data());
  char* const end = buffer.data() + buffer.size();
  const auto put = [&out, end](char c) {
    if (out != end)
      *out++ = c;
  };
  out = std::to_chars(out, end, player_number(s)).ptr;
  put(':');
  put(' ');
  out = std::to_chars(out, end, score).ptr;
  if (count > 0) {
    put('+');
    out = std::to_chars(out, end, count).ptr;
  }
  return static_cast<std::size_t>(out - buffer.data());
}

}  // namespace

void write_score_line(tokno& panel, side_t s, uint16_t score, int count) {
  const int line = score_line_index(static_cast<int>(panel.lines.size()), s);
  if (line < 0 || static_cast<std::size_t>(line) >= panel.lines.size())
    return;
  std::array<char, 32> buffer;
  panel.lines[static_cast<std::size_t>(line)].text.assign(
      buffer.data(), format_score_line(buffer, s, score, count));
}

}  // namespace veltoro
