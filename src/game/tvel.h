#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound_cues.h"
#include "assets/tbmp.h"
#include "core/bitmap32.h"
#include "core/board/move_lock.h"
#include "core/board/side.h"
#include "core/random.h"
#include "core/scores/table_file_record.h"
#include "core/scores/tscore_row.h"
#include "core/screen.h"
#include "core/search/search.h"
#include "core/search/strengths.h"
#include "game/scores/player_messages.h"
#include "platform/platform.h"
#include "view/canvas.h"
#include "view/draw_target.h"
#include "view/tdoska.h"
#include "view/tokno.h"
#include "view/tpolozka.h"
#include "view/ttabulka.h"

namespace veltoro {

// The main window: owns every piece of the game's state and runs the game flow. Member
// functions are defined in the source files of src/game/, one folder per part of the game.
class Tvel final : public WindowEvents {
 public:
  // A game talking to platform and drawing its random numbers from random. Nothing runs until
  // FormCreate.
  Tvel(Platform& platform, RandomSource& random);
  ~Tvel();
  Tvel(const Tvel&) = delete;
  Tvel& operator=(const Tvel&) = delete;

  // ---- Platform and shared objects (created by FormCreate) ----
  Platform& platform;    // the window, timers, sound and clock the game runs on
  RandomSource& random;  // the game's one random generator
  std::string table_file_name = "veltoro.tab";  // the table file, relative to the current dir
  // What stands at the table file's name is not the game's to use (a device, a folder, a link
  // made by another user): told once at start-up, and the close saves nothing there.
  bool table_file_not_kept = false;
  // Messages for the player shown once, in a box, when the start timer first ticks.
  std::vector<start_notice> start_notices;
  // The close's save failed and was told: the process ends with status 1, however it ends.
  bool tables_unsaved = false;
  // What this copy last read from the table file or wrote to it, so that a save can tell when
  // another copy of the game has written the file meanwhile.
  table_file_record table_file_seen;
  // load_tables has run; until then a save would only write the defaults over the file.
  bool tables_loaded = false;
  // final has begun: a close that reaches it again (the display lost during the save) only
  // ends the process, so the tables are saved once.
  bool closing = false;
  Bitmap32 back_buffer;            // the 640x480 frame every drawing goes into
  Bitmap32 row_strip;              // the band behind the name under edit, saved while it is edited
  std::unique_ptr<Canvas> canvas;  // text on the back buffer
  std::unique_ptr<tbmp> sprites;   // the pictures, drawn onto the back buffer
  std::unique_ptr<DrawTarget> draw_target;  // back buffer, sprites and canvas together
  SoundCues sounds;                         // the five decoded cue recordings

  // ---- Shared state ----
  screen screen_state = screen::main_menu;  // the screen shown
  // The board's lock: lock_free, or the screen on which the board work holding it began.
  screen move_lock = lock_free;
  bool gliding = false;            // the glide loop runs: handlers leave drawing to it
  side_t side_to_move = 0;         // +1 or -1
  by_side<uint8_t> side_kind;      // each seat's player kind (see player_kinds, is_person)
  by_side<uint16_t> side_score;    // the match scores
  uint8_t player1_kind = 0;        // the options: player 1's kind (0..4)
  uint8_t player1_colour = 0;      // player 1's stone colour (0..7)
  uint8_t player2_kind = 0;        // player 2's kind
  uint8_t player2_colour = 0;      // player 2's stone colour, never player 1's
  uint8_t shown_table = 0;         // the high-score table shown (0 people, 1..4 strengths)
  int32_t computer_countdown = 0;  // ticks until the computer makes the move it ghosted
  uint8_t chosen_col = 0;          // the cell the last search chose
  uint8_t chosen_row = 0;
  score_tables tables;  // the five high-score tables
  // Name-entry state.
  tscore_row edit_entry;             // the row under edit, the caret in the name being typed
  uint8_t edit_row = 0;              // its rank in table shown_table
  side_t edit_field = 0;             // which of its names is typed: +1 first, -1 second
  uint8_t edit_cursor = 0;           // the caret's place in that name, 1-based
  bool second_name_pending = false;  // the loser of a match between people types next
  uint8_t code_state = 0;            // progress through a hidden decoration code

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

  // ---- Start-up and shutdown (flow/start_up.cpp) ----
  // Builds everything once, loads the table file and arms the start timer.
  void FormCreate();
  // Decodes the sprites and finds the font now, rather than at the first frame: for the program
  // entry, once the window is shown and before the start timer ticks. After FormCreate.
  void make_pictures_and_letters();
  // The one-shot start: switches uvodhry off, then init.
  void uvodhryTimer();
  // Switches polozka on and glides the main menu in.
  void init();
  // The close request: runs final, which never returns.
  [[noreturn]] void FormClose();
  // Stops the computer timer, saves the table file and ends the process with the save's status;
  // the objects are left to the end of the process, not released one by one.
  [[noreturn]] void final();

  // Gives the four menu windows their lines as at start-up (input/menu_contents.cpp).
  void fill_menu_lines();
  // Gives the match panel its seven lines afresh, as at start-up and at the match start.
  void fill_match_panel_lines();

  // ---- Screen flow (flow/transitions.cpp, flow/glide_loop.cpp) ----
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

  // ---- Frame composition (flow/compose.cpp) ----
  // Composes the whole frame into back_buffer; shows it when present is true.
  void prekresli(bool present);

  // ---- Sound (sound/play_cue.cpp) ----
  // Plays cue 1..5 (1-4 in the background, 5 to its end); other numbers play nothing.
  void zvuk(uint8_t n);

  // ---- Board rules (play/rules.cpp) ----
  // Number of cells holding a stone of side.
  int pocet(side_t side) const;
  // True when side has no legal move; leaves stones and ghost as they were.
  bool zakys(side_t side);
  // Prepares a new demonstration game: random colours, starting position, side +1 to move.
  void hrapoz();

  // ---- Moves (play/moves.cpp) ----
  // Shows (ghost_only) or makes the move of side_to_move on (col, row).
  void tahaj(bool ghost_only, uint8_t col, uint8_t row);

  // ---- Computer player (play/search.cpp, play/computer_turn.cpp) ----
  // Searches the board for side; writes chosen_col/chosen_row when side has a move.
  int32_t komp(uint8_t level, uint8_t depth, side_t side);
  // The search komp makes: the board, the side, the strength's settings and the game's lock.
  search_request search_request_for(uint8_t level, uint8_t depth, side_t side) const;
  // Writes a search's chosen cell and ghost reset into the game; returns its value.
  int32_t take_search_result(const search_result& result);
  // The computer's turn and the demonstration match, once per polozka tick.
  void polozkaTimer();

  // ---- Input (input/) ----
  // A mouse button went down over the window.
  void FormMouseDown(MouseButton button, int x, int y);
  // The mouse moved over the window.
  void FormMouseMove(int x, int y);
  // A mouse button went up over the window.
  void FormMouseUp(MouseButton button, int x, int y);
  // A key was released (states 0..4: navigation; state 5: name entry).
  void FormFormKeyUp(uint16_t key, uint8_t shift);
  // A gamepad button was released: the key releases the keyboard would give for it, in name
  // entry those that step the letter before the caret.
  void pad_release(pad_button button);

  // ---- High scores (scores/) ----
  // Reads the table file or falls back to defaults; places the window.
  void load_tables();
  // Writes the table file safely (temporary file, then rename), merging what another copy of the
  // game wrote meanwhile and keeping a file it rejects; a failure is told on stderr and in a
  // message box.
  // False when the save failed (and was reported).
  bool save_tables();
  // Saves the table file now when the platform's close may never come (saves_as_it_goes), after
  // a change that is for good: a finished name, the options or the table shown left.
  void save_as_it_goes();
  // Tells the player that the save failed: what, why, and where the scores still are.
  void report_unsaved_tables(const unsaved_report& report);
  // Queues the start-up message that the table file is a link of another user, not followed.
  void notice_link_not_followed(const std::string& owner);
  // Queues the start-up message that the launcher could not use the data folder wanted and
  // the game runs in a new folder of its own (the current one) instead.
  void notice_data_fallback(const std::string& wanted);
  // Leaves a finished match: records a high-score row and starts name entry, or the main menu.
  void hra_zapis();
  // Name entry: one key release in screen_state 5.
  void name_entry_key(uint16_t key, uint8_t shift);

  // ---- Invariants (flow/invariants.cpp) ----
  // The first invariant of the state that does not hold (what it says, in words), or nullptr.
  const char* check_invariants() const;
  // In a debug build, aborts naming the first broken invariant; in a release build, nothing.
  void assert_invariants() const;

  // ---- WindowEvents: each handler, then (debug builds) the invariants ----
  void mouse_down(MouseButton button, int x, int y) override {
    FormMouseDown(button, x, y);
    assert_invariants();
  }
  void mouse_move(int x, int y) override {
    FormMouseMove(x, y);
    assert_invariants();
  }
  void mouse_up(MouseButton button, int x, int y) override {
    FormMouseUp(button, x, y);
    assert_invariants();
  }
  void key_up(uint16_t key, uint8_t modifiers) override {
    FormFormKeyUp(key, modifiers);
    assert_invariants();
  }
  void pad_released(pad_button button) override {
    pad_release(button);
    assert_invariants();
  }
  void timer_tick(TimerId timer) override;
  // Which coming polozka ticks change nothing but the computer's countdown, or nothing at all
  // (play/tick_outlook.cpp).
  TickOutlook tick_outlook(TimerId timer) const override;
  void close_requested() override { FormClose(); }
  // The page may go without a close: the tables are saved, and play goes on.
  void save_requested() override;

  // True when the seat of side_to_move is played by a person.
  bool person_to_move() const { return is_person(side_kind[side_to_move]); }

  // True until the first uvodhry tick: every input and timer handler returns at once.
  bool starting() const { return platform.timer_enabled(TimerId::uvodhry); }
};

}  // namespace veltoro
