#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/side.h"
#include "board/tdoska.h"
#include "graphics/canvas.h"
#include "graphics/draw_target.h"
#include "graphics/tbmp.h"
#include "graphics/tpolozka.h"
#include "menus/tokno.h"
#include "platform/bitmap32.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "scores/table_file_record.h"
#include "scores/tscore_row.h"
#include "scores/ttabulka.h"
#include "sound/sound_cues.h"

namespace veltoro {

// The capture counts of one side for all 64 cells, indexed [col][row].
using capture_map = grid8<int32_t>;

// Screen values of screen_state.
namespace screen {
inline constexpr uint8_t main_menu = 0;
inline constexpr uint8_t high_scores = 1;
inline constexpr uint8_t options = 2;
inline constexpr uint8_t match = 3;
inline constexpr uint8_t match_over = 4;
inline constexpr uint8_t name_entry = 5;
inline constexpr uint8_t transition = 6;
}  // namespace screen

// The main window: owns every piece of the game's state and runs the game flow. Member
// functions are defined in the source files of the subsystem they belong to.
class Tvel final : public WindowEvents {
 public:
  // A game talking to platform and drawing its random numbers from random. Nothing runs until
  // FormCreate.
  Tvel(Platform& platform, RandomSource& random);
  ~Tvel();
  Tvel(const Tvel&) = delete;
  Tvel& operator=(const Tvel&) = delete;

  // ---- Platform and shared objects (created by FormCreate) ----
  Platform& platform;
  RandomSource& random;
  std::string table_file_name = "veltoro.tab";  // the table file, relative to the current dir
  // The table file exists but could not be read at start-up: the save leaves it as it is, so
  // scores that could not be read are not replaced by the defaults.
  bool table_file_unreadable = false;
  // What this copy last read from the table file or wrote to it, so that a save can tell when
  // another copy of the game has written the file meanwhile.
  table_file_record table_file_seen;
  // load_tables has run; until then a save would only write the defaults over the file.
  bool tables_loaded = false;
  // final has begun: a close that reaches it again (the display lost during the save) only
  // ends the process, so the tables are saved once.
  bool closing = false;
  Bitmap32 back_buffer;
  Bitmap32 row_strip;
  std::unique_ptr<Canvas> canvas;
  std::unique_ptr<tbmp> sprites;
  std::unique_ptr<DrawTarget> draw_target;
  SoundCues sounds;

  // ---- Shared state ----
  uint8_t screen_state = 0;
  uint8_t move_lock = 0;  // FormCreate sets 4 (free)
  bool gliding = false;
  side_t side_to_move = 0;
  by_side<uint8_t> side_kind;    // 0 person, 1..4 computer strength
  by_side<uint16_t> side_score;  // match scores
  uint8_t player1_kind = 0;
  uint8_t player1_colour = 0;
  uint8_t player2_kind = 0;
  uint8_t player2_colour = 0;
  uint8_t shown_table = 0;
  int32_t computer_countdown = 0;
  uint8_t chosen_col = 0;
  uint8_t chosen_row = 0;
  score_tables tables;
  // Name-entry state.
  tscore_row edit_entry;
  uint8_t edit_row = 0;
  side_t edit_field = 0;
  uint8_t edit_cursor = 0;
  bool second_name_pending = false;
  uint8_t code_state = 0;

  // ---- The nine screen items ----
  tpolozka logo_item;
  tpolozka title_item;
  tpolozka mark_item;
  tokno main_menu;
  tokno options_menu;
  tokno scores_menu;
  toknovhre match_panel;
  tdoska board;
  ttabulka score_table;

  // ---- Start-up and shutdown (app/start_up.cpp) ----
  // Builds everything once, loads the table file and arms the start timer.
  void FormCreate();
  // The one-shot start: switches uvodhry off, then init.
  void uvodhryTimer();
  // Switches polozka on and glides the main menu in.
  void init();
  // The close request: runs final, which never returns.
  [[noreturn]] void FormClose();
  // Stops the computer timer, releases the objects, saves the table file, ends the process.
  [[noreturn]] void final();

  // Gives the four menu windows their lines as at start-up (menus/menu_contents.cpp).
  void fill_menu_lines();
  // Gives the match panel its seven lines afresh, as at start-up and at the match start.
  void fill_match_panel_lines();

  // ---- Screen flow (app/transitions.cpp, app/glide_loop.cpp) ----
  // To the main menu.
  void hra_zaciatok();
  // To the options.
  void hra_nastavenia();
  // To the high-score view.
  void hra_tabulka();
  // Into a new match.
  void hra_suboj();
  // The glide loop: runs until the board, the menus and the panel rest.
  void pobez();

  // ---- Frame composition (graphics/compose.cpp) ----
  // Composes the whole frame into back_buffer; shows it when present is true.
  void prekresli(bool present);

  // ---- Sound (sound/zvuk.cpp) ----
  // Plays cue 1..5 (1-4 in the background, 5 to its end); other numbers play nothing.
  void zvuk(uint8_t n);

  // ---- Board rules (board/rules.cpp) ----
  // Number of cells holding a stone of side.
  int pocet(side_t side) const;
  // True when side has no legal move; leaves stones and ghost as they were.
  bool zakys(side_t side);
  // Prepares a new demonstration game: random colours, starting position, side +1 to move.
  void hrapoz();

  // ---- Moves (board/moves.cpp) ----
  // Shows (ghost_only) or makes the move of side_to_move on (col, row).
  void tahaj(bool ghost_only, uint8_t col, uint8_t row);

  // ---- Computer player (computer/) ----
  // Fills map with the capture counts of side for every cell.
  void zhodnot(side_t side, capture_map& map) const;
  // Scans one line from (col, row) in steps of (dcol, drow), adding runs to map.
  void zhodnot_smerom(uint8_t col, uint8_t row, int8_t dcol, int8_t drow, side_t side,
                      capture_map& map) const;
  // Searches the board for side; writes chosen_col/chosen_row when side has a move.
  int32_t komp(uint8_t level, uint8_t depth, side_t side);
  // The computer's turn and the demonstration match, once per polozka tick.
  void polozkaTimer();

  // ---- Input (menus/mouse_input.cpp, menus/keyboard_input.cpp) ----
  // A mouse button went down over the window.
  void FormMouseDown(MouseButton button, int x, int y);
  // The mouse moved over the window.
  void FormMouseMove(int x, int y);
  // A mouse button went up over the window.
  void FormMouseUp(MouseButton button, int x, int y);
  // A key was released (states 0..4: navigation; state 5: name entry).
  void FormFormKeyUp(uint16_t key, uint8_t shift);

  // ---- High scores (scores/) ----
  // Reads the table file or falls back to defaults; places the window.
  void load_tables();
  // Writes the table file safely (temporary file, then rename), merging what another copy of the
  // game wrote meanwhile and keeping a file it rejects; a failure is told on stderr and in a
  // message box.
  void save_tables();
  // Tells the player that the save failed: what, why, and where the scores still are.
  void report_unsaved_tables(const std::string& reason, bool old_file_kept,
                             const std::string& keepsake);
  // Leaves a finished match: records a high-score row and starts name entry, or the main menu.
  void hra_zapis();
  // Name entry: one key release in screen_state 5.
  void name_entry_key(uint16_t key, uint8_t shift);

  // ---- WindowEvents ----
  void mouse_down(MouseButton button, int x, int y) override { FormMouseDown(button, x, y); }
  void mouse_move(int x, int y) override { FormMouseMove(x, y); }
  void mouse_up(MouseButton button, int x, int y) override { FormMouseUp(button, x, y); }
  void key_up(uint16_t key, uint8_t modifiers) override { FormFormKeyUp(key, modifiers); }
  void timer_tick(TimerId timer) override;
  void close_requested() override { FormClose(); }

  // True until the first uvodhry tick: every input and timer handler returns at once.
  bool starting() const { return platform.timer_enabled(TimerId::uvodhry); }
};

}  // namespace veltoro
