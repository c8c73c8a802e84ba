// The oblique board view: where stones, ghost stones and the cursor go, and which cell lies under
// a window point.
//
// A cell's lattice point lies at ((col - 1) * 48.9 + row * 15.1, (8 - row) * 50) from the board's
// corner. Horizontal positions are worked out in whole tenths of a pixel, so that a position
// exactly half-way between two pixels is recognised exactly and rounded by the board's rule.
#include <cstdint>

#include "view/board_lattice.h"
#include "view/draw_target.h"
#include "view/tdoska.h"

namespace veltoro {
namespace {

using namespace board_lattice;

// Floor division for a positive divisor.
constexpr int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A value given in tenths rounded to a whole pixel: halves go to the even neighbour, except on
// the cells (7,1) and (8,2), where they go up.
constexpr int32_t round_tenths(int64_t tenths, int col, int row) {
  const int64_t whole = floor_div(tenths, 10);
  const int64_t rest = tenths - whole * 10;  // 0..9
  if (rest < 5)
    return static_cast<int32_t>(whole);
  if (rest > 5)
    return static_cast<int32_t>(whole + 1);
  const bool halves_up = (col == 7 && row == 1) || (col == 8 && row == 2);
  if (halves_up || whole % 2 != 0)
    return static_cast<int32_t>(whole + 1);
  return static_cast<int32_t>(whole);
}

// The left edge of a sprite placed dx pixels right of the lattice point of (col, row).
constexpr int32_t left_edge(int32_t board_x, int col, int row, int dx) {
  const int64_t tenths =
      int64_t{board_x} * 10 + (col - 1) * column_tenths + row * lean_tenths + int64_t{dx} * 10;
  return round_tenths(tenths, col, row);
}

// The top edge of a sprite placed dy pixels below the lattice point of row.
constexpr int32_t top_edge(int32_t board_y, int row, int dy) {
  return board_y + (8 - row) * row_height + dy;
}

}  // namespace

void tdoska::draw(DrawTarget& target, bool match_screen) const {
  tbmp& store = target.sprites;
  store.draw_sprite(sprite, x, y);
  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 8; ++row) {
      if (const int8_t side = stones[col][row]; side != 0)
        store.draw_sprite(static_cast<uint8_t>(spr::stone_large + colour[side]),
                          left_edge(x, col, row, large_dx), top_edge(y, row, large_dy));
      if (const int8_t side = ghost[col][row]; side != 0)
        store.draw_sprite(static_cast<uint8_t>(spr::stone_small + colour[side]),
                          left_edge(x, col, row, small_dx), top_edge(y, row, small_dy));
    }
  }
  if (match_screen && cursor_shown)
    store.draw_sprite(spr::kurzor1, left_edge(x, cursor_col, cursor_row, cursor_dx),
                      top_edge(y, cursor_row, cursor_dy));
}

std::optional<cell> tdoska::pick_cell(int px, int py) const {
  // Row bands: 50 px each, the top row's band starting 2 px below the board's top edge.
  const int64_t t = (int64_t{py} - y + 48) / row_height;  // truncated toward zero
  if (t < 1 || t > 8)
    return std::nullopt;
  const int row = static_cast<int>(9 - t);
  // The column whose stone centre lies nearest: ((px - x - 24) - row * 15.1) / 48.9 + 1 rounded.
  // In tenths the quotient is n / 489; it is never half-way (489 is odd), so a plain
  // round-to-nearest does.
  const int64_t n = (int64_t{px} - x - 24) * 10 - row * lean_tenths;
  const int64_t col = floor_div(2 * n + column_tenths, 2 * column_tenths) + 1;
  if (col < 1 || col > 8)
    return std::nullopt;
  return cell{static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
}

}  // namespace veltoro
