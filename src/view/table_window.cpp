// The high-score window: a darkened band of the frame with the ten rows of the shown table, and
// the default rows that stand in the tables when there is no valid table file.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/scores/default_rows.h"
#include "view/darken.h"
#include "view/draw_target.h"
#include "view/ttabulka.h"

namespace veltoro {
namespace {

constexpr int window_width = 631;   // columns X .. X + 630
constexpr int window_height = 306;  // lines Y .. Y + 305
constexpr int name_height = 25;     // the font height a name starts from, and the score's
constexpr int rank_height = 21;

// Text colour words of the eight colour indexes of a style byte (red in the low byte).
constexpr uint32_t name_colours[8] = {
    0x000000,  // black
    0xFF0000,  // blue
    0x0000FF,  // red
    0xFF00FF,  // fuchsia
    0x00FF00,  // lime
    0xFFFF00,  // aqua
    0x00FFFF,  // yellow
    0xFFFFFF,  // white
};

// The decorations of a style byte, in drawing order: bit, sprite, width step, lift.
struct Decoration {
  uint8_t bit;
  uint8_t sprite;
  int width_step;
  int lift;
};
constexpr Decoration decorations[] = {{3, spr::znacka_m, 25, 0},
                                      {4, spr::tolbina, 31, 0},
                                      {5, spr::martan, 35, 0},
                                      {6, spr::lienka, 30, 2}};

// Darkens every pixel of the window's area that lies inside the frame.
void darken_area(Bitmap32& frame, int32_t x, int32_t y) {
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + window_width - 1, frame.width - 1);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + window_height - 1, frame.height - 1);
  if (left > right || top > bottom)
    return;
  const int count = static_cast<int>(right - left + 1);
  for (int64_t r = top; r <= bottom; ++r)
    darken_run(frame.row(static_cast<int>(r)) + left, count);
}

// Decimal digits of value followed by suffix, in buffer (no allocation).
std::string_view decimal(char (&buffer)[8], unsigned value, std::string_view suffix = {}) {
  char* end = std::to_chars(buffer, buffer + 6, value).ptr;
  end = std::copy(suffix.begin(), suffix.end(), end);
  return {buffer, static_cast<std::size_t>(end - buffer)};
}

// Draws one name with its decorations, starting at column left of band top band_top: icons, then
// the name in the largest height from 25 down at which it is narrower than limit - advance.
void draw_name(DrawTarget& target, int32_t left, int32_t band_top, uint8_t style,
               std::string_view name, int limit) {
  Canvas& canvas = target.canvas;
  canvas.set_font_height(name_height);
  canvas.set_bold(true);
  int advance = 0;
  for (const Decoration& d : decorations) {
    if (style & (1u << d.bit)) {
      target.sprites.draw_sprite(d.sprite, left + advance, band_top - d.lift);
      advance += d.width_step;
    }
  }
  canvas.set_colour(name_colours[style & 7]);
  int height = name_height;
  canvas.set_font_height(height);
  int width = canvas.text_width(name);
  // Height 1 is the floor: no stored name can make the fitting run on.
  while (width >= limit - advance && height > 1) {
    --height;
    canvas.set_font_height(height);
    width = canvas.text_width(name);
  }
  canvas.text_out(left + advance, band_top + (name_height - height) / 2, name);
}

// The characters of a name, never more than its 32 places, whatever its length byte says.
std::string_view stored_text(const short_name& name) {
  return {name.chars.data(), std::min<std::size_t>(name.length, name.chars.size())};
}

}  // namespace

void ttabulka::draw_row(DrawTarget& target, const score_tables& tables, uint8_t t,
                        uint8_t rank) const {
  if (t >= table_count || rank < 1 || rank > table_rows)
    return;
  const tscore_row& row = tables.at(t, rank);
  const int32_t text_top = row_band_top(rank) + 1;  // the texts begin one line down
  Canvas& canvas = target.canvas;
  char buffer[8];

  canvas.set_bold(false);
  canvas.set_colour(colour_black);
  canvas.set_font_height(rank_height);
  canvas.text_out(x + 5, text_top + 2, decimal(buffer, rank, "."));

  draw_name(target, x + 30, text_top, row.styles[+1], stored_text(row.names[+1]), 270);
  draw_name(target, x + 310, text_top, row.styles[-1], stored_text(row.names[-1]), 230);

  canvas.set_colour(colour_black);
  canvas.set_font_height(name_height);
  canvas.text_out(x + 550, text_top, decimal(buffer, row.score));
}

void ttabulka::draw_table(DrawTarget& target, const score_tables& tables,
                          uint8_t shown_table) const {
  darken_area(target.back_buffer, x, y);
  for (uint8_t rank = 1; rank <= table_rows; ++rank)
    draw_row(target, tables, shown_table, rank);
}

void ttabulka::fill_defaults(score_tables& tables, RandomSource& random) {
  fill_default_tables(tables, random);
}

}  // namespace veltoro
