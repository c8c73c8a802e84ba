#include <algorithm>
#include <array>
#include <cstring>

#include "game/flow/glide_step.h"
#include "game/tvel.h"

namespace veltoro {

namespace {

constexpr int64_t ms_per_day = 86'400'000;

}  // namespace

int32_t glide_step_ms(int64_t t0_ms, int64_t t1_ms) {
  const int64_t difference = t1_ms >= t0_ms ? t1_ms - t0_ms : t0_ms - t1_ms;
  return static_cast<int32_t>(difference % ms_per_day);
}

void Tvel::pobez() {
  zvuk(cue::glide);
  if (gliding)
    return;  // a transition inside a running glide only retargets; that loop carries it on
  gliding = true;

  // The loop waits for these five. The logo, title, emblem and high-score window are advanced
  // too; every transition gives one of the five the longest glide, so none of them is left
  // moving (one that were would stand still until the next glide).
  const std::array<const tpolozka*, 5> waited_for = {&board, &main_menu, &options_menu,
                                                     &scores_menu, &match_panel};
  const std::array<tpolozka*, 9> advanced = {&logo_item,   &title_item,  &mark_item,
                                             &board,       &main_menu,   &options_menu,
                                             &scores_menu, &match_panel, &score_table};
  const auto any_moving = [&waited_for] {
    return std::any_of(waited_for.begin(), waited_for.end(),
                       [](const tpolozka* item) { return item->moving(); });
  };

  while (any_moving()) {
    const int64_t t0 = platform.local_time_ms();
    prekresli(true);
    const int64_t t1 = platform.local_time_ms();
    const int32_t step = glide_step_ms(t0, t1);
    for (tpolozka* item : advanced) {
      if (item->moving())
        item->advance(step);
    }
    // Input, timer ticks and a close request run here; a close never returns.
    platform.process_messages();
  }

  gliding = false;
  const bool name_entry = screen_state == screen::name_entry;
  prekresli(!name_entry);
  if (!name_entry)
    return;
  // Keep the band of the row under edit as composed, for the name-entry redraws; the window
  // keeps showing the loop's last frame until the first of them.
  const int32_t first_row = score_table.row_band_top(edit_row);
  for (int k = 0; k < row_strip.height; ++k) {
    const int32_t source = first_row + k;
    if (source < 0 || source >= back_buffer.height)
      continue;  // a band reaching past the frame keeps what the strip held there
    std::memcpy(row_strip.row(k), back_buffer.row(source),
                sizeof(uint32_t) * static_cast<std::size_t>(row_strip.width));
  }
  platform.repaint();
}

}  // namespace veltoro
