#pragma once
#include <cstdint>

#include "core/random.h"
#include "core/scores/tscore_row.h"
#include "view/tokno.h"

namespace veltoro {

struct DrawTarget;

// The high-score window: draws one of the five tables over a darkened band of the frame.
class ttabulka : public tokno {
 public:
  // The height of one row's band in pixels.
  static constexpr int32_t row_pitch = 30;
  // The top line of rank's band (1..10) in the frame: the band name entry keeps and redraws,
  // which begins one line above the row's texts.
  int32_t row_band_top(int rank) const { return y + row_pitch * rank - 26; }

  // Draws row rank (1..10) of table t (0..4), placed by the window's position.
  void draw_row(DrawTarget& target, const score_tables& tables, uint8_t t, uint8_t rank) const;
  // Darkens the window's 631x306 area and draws rows 1..10 of table shown_table.
  void draw_table(DrawTarget& target, const score_tables& tables, uint8_t shown_table) const;
  // Overwrites all 50 rows with the default contents, drawing from random.
  static void fill_defaults(score_tables& tables, RandomSource& random);
};

}  // namespace veltoro
