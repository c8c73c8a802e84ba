#include <cstdlib>
#include <memory>

#include "assets/sprite_load.h"
#include "core/board/move_lock.h"
#include "game/flow/item_places.h"
#include "game/tvel.h"
#include "view/glyph_cache.h"

namespace veltoro {

Tvel::Tvel(Platform& platform_, RandomSource& random_)
    : platform(platform_), random(random_), board(move_lock, screen_state) {}

Tvel::~Tvel() = default;

void Tvel::FormCreate() {
  random.seed_from_clock(platform.local_time_ms());        // 1
  back_buffer = Bitmap32(frame_width, frame_height);       // 3 (2: the window double-buffers)
  row_strip = Bitmap32(frame_width, ttabulka::row_pitch);  // 4
  // 5 and 6. The letters and pictures are made the first time they are needed: the program
  // entry asks for them once the window is shown, while the start timer runs.
  canvas = std::make_unique<Canvas>(
      back_buffer, Canvas::PendingGlyphs([] { return std::make_unique<GlyphCache>(); }));
  sprites = std::make_unique<tbmp>(back_buffer, tbmp::PendingPictures(load_sprite_pictures));
  draw_target = std::make_unique<DrawTarget>(DrawTarget{back_buffer, *sprites, *canvas});
  sounds.load();
  // 7: the nine items already exist as members; each is at rest.
  canvas->set_font_height(35);  // 8
  canvas->set_bold(false);
  move_lock = lock_free;  // 9
  hrapoz();               // 10
  const struct {
    tpolozka& item;
    item_place at;
  } places[] = {{logo_item, place::logo_away},          {title_item, place::title_away},
                {mark_item, place::mark_away},          {board, place::board_at_start},
                {main_menu, place::main_menu_away},     {options_menu, place::options_away},
                {scores_menu, place::scores_menu_away}, {match_panel, place::match_panel_away},
                {score_table, place::score_table_away}};
  for (const auto& p : places) {  // 11
    p.item.x = p.at.x;
    p.item.y = p.at.y;
  }
  fill_menu_lines();                           // 12
  load_tables();                               // 13
  platform.set_timer(TimerId::uvodhry, true);  // 14
}

void Tvel::make_pictures_and_letters() {
  sprites->bitmap(0);
  canvas->text_width("");
}

void Tvel::uvodhryTimer() {
  platform.set_timer(TimerId::uvodhry, false);
  // What the player must know before playing (the scores are not kept where they look for
  // them), over the window that has just appeared.
  for (const start_notice& notice : start_notices)
    platform.show_notice(notice.title, notice.text);
  start_notices.clear();
  init();
}

void Tvel::init() {
  platform.set_timer(TimerId::polozka, true);
  hra_zaciatok();
}

void Tvel::timer_tick(TimerId timer) {
  if (timer == TimerId::uvodhry) {
    uvodhryTimer();
  } else {
    polozkaTimer();
  }
  assert_invariants();
}

void Tvel::FormClose() {
  final();
}

void Tvel::final() {
  if (closing)
    platform.end_process(tables_unsaved ? 1 : 0);  // the display lost while the save's box is up
  closing = true;
  platform.set_timer(TimerId::polozka, false);
  // The objects live until the process ends; nothing of the game runs after the save below, so
  // releasing them one by one would only cost time at shutdown.
  // The status tells whoever started the game that the scores of this run were not kept.
  platform.end_process(save_tables() ? 0 : 1);
  std::abort();  // end_process never returns
}

}  // namespace veltoro
