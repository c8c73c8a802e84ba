#pragma once
#include <cstdint>

#include "core/board/capture_rules.h"
#include "core/board/side.h"
#include "core/random.h"
#include "core/search/search_trace.h"

namespace veltoro {

// What the computer's search is asked: the position and the settings of one strength.
struct search_request {
  stone_grid stones{};       // the board searched; it is never changed
  side_t side = +1;          // the side whose move is chosen: +1 or -1
  uint8_t level = 0;         // 0, 10, 20 or 30: which terms a move's value has
  uint8_t depth = 0;         // plies searched below the root, 0..4
  bool random_term = false;  // both seats are computers: a random term is drawn into the value
  // False when another screen holds the board's lock: every trial move then turns nothing (its
  // one new stone is still placed), as the board's capture rule does under a foreign lock.
  bool trials_turn = true;
};

// What the search found.
struct search_result {
  int32_t value = 0;         // the root's value
  bool chosen = false;       // a node chose a cell (the side to search, or a later one, had a move)
  cell chosen_cell{};        // the last cell a node chose, when chosen
  bool ghost_reset = false;  // a trial move was made, which empties the board's ghost layer
};

// Searches request on bitboards, drawing ties and random terms from random; allocates nothing.
// Fills trace (node count, the root's move values and legal cells) when one is given.
search_result search_move(const search_request& request, RandomSource& random,
                          search_trace* trace = nullptr);

}  // namespace veltoro
