#include "oracles/reference_search.h"

#include <cmath>
#include <cstdlib>

#include "oracles/line_scan_capture_map.h"

namespace veltoro {

namespace {

// Nearest integer, a half going to the even one (the default rounding mode).
int round_even(double v) {
  return static_cast<int>(std::nearbyint(v));
}

bool in_corner_block(int col, int row) {
  return (col <= 2 || col >= 7) && (row <= 2 || row >= 7);
}

// One search's board, settings and findings.
struct search_state {
  stone_grid stones;
  const search_request& request;
  RandomSource& random;
  search_result result;
  uint64_t nodes = 0;
};

// A trial move of side on (col, row): the capture rule in all eight directions (turning
// nothing under another screen's lock), then the new stone.
void make_trial_move(search_state& state, uint8_t col, uint8_t row, side_t side) {
  state.result.ghost_reset = true;
  if (state.request.trials_turn)
    place_stone(state.stones, col, row, side);
  else
    state.stones[col][row] = side;
}

// One node: values every move of side on the board, choosing among the best.
int32_t search_node(search_state& state, uint8_t depth, side_t side, search_trace* root) {
  ++state.nodes;
  const uint8_t level = state.request.level;
  stone_grid& board = state.stones;
  const int own = count_stones(board, side);
  const int opp = count_stones(board, static_cast<side_t>(-side));
  const int empty = 64 - own - opp;
  capture_map map;
  zhodnot(board, side, map);
  // The edge bonus, the second-ring penalty and the corner parity count of this node's board.
  const int bonus = round_even(std::sqrt(static_cast<double>(empty)));
  const int penalty = round_even(std::sqrt(static_cast<double>(empty)) / 2);
  int corner_count = (own + opp) % 2;
  for (int kc = 1; kc <= 8; ++kc)
    for (int kr = 1; kr <= 8; ++kr)
      if (in_corner_block(kc, kr) && board[kc][kr] != 0)
        ++corner_count;

  // Legality is kept apart from the value: a move may be worth no_move_value or less and still
  // be a move.
  grid8<int32_t> move_values{};
  grid8<bool> legal{};
  bool has_move = false;
  int32_t best = no_move_value;
  uint32_t ties = 0;
  int64_t sum = 0;
  int count = 0;

  for (uint8_t col = 1; col <= 8; ++col) {
    for (uint8_t row = 1; row <= 8; ++row) {
      int c = map[col][row];
      move_values[col][row] = no_move_value;
      if (c <= 0)
        continue;
      const bool searched = depth > 0 && c != opp;
      stone_grid saved;
      if (searched)
        saved = board;
      if (level >= 20 && own == 1 && opp == 4 && (col == 3 || col == 6) && (row == 3 || row == 6))
        c -= 100;
      int32_t m = 0;
      if (searched) {
        make_trial_move(state, col, row, side);
        m = search_node(state, static_cast<uint8_t>(depth - 1), static_cast<side_t>(-side),
                        nullptr);
        board = saved;
      }
      int32_t value;
      if (c == opp) {
        value = wipe_out_value;
      } else {
        if (level >= 20) {
          if (col == 1 || col == 8)
            c += bonus;
          if (row == 1 || row == 8)
            c += bonus;
        }
        if (level >= 30) {
          const bool corner = (col == 1 || col == 8) && (row == 1 || row == 8);
          if (corner && corner_count % 2 == 1)
            c += 1;
          if (col == 2 || col == 7)
            c -= penalty;
          if (row == 2 || row == 7)
            c -= penalty;
        }
        value = c * std::abs(c) - m;
      }
      move_values[col][row] = value;
      legal[col][row] = true;
      // The mean leaves out every value that reads as "no move", legal or not.
      if (value != no_move_value) {
        sum += value;
        ++count;
      }
      if (!has_move || value > best) {
        best = value;
        ties = 0;
        has_move = true;
      }
      if (value == best)
        ++ties;
    }
  }
  if (root) {
    root->move_values = move_values;
    root->legal = legal;
  }

  if (!has_move) {
    if (depth == 0)
      return pass_value;
    return pass_value -
           search_node(state, static_cast<uint8_t>(depth - 1), static_cast<side_t>(-side), nullptr);
  }

  // Among equal moves: the r-th, counting from column 8 and row 8 downwards.
  const uint32_t r = state.random.below(ties) + 1;
  uint32_t seen = 0;
  for (uint8_t col = 8; col >= 1 && seen < r; --col)
    for (uint8_t row = 8; row >= 1 && seen < r; --row)
      if (legal[col][row] && move_values[col][row] == best && ++seen == r) {
        state.result.chosen = true;
        state.result.chosen_cell = {col, row};
      }

  int32_t result = best;
  if (level >= 10) {
    if (count > 0)
      result += static_cast<int32_t>(static_cast<double>(sum) / count * 0.4);
    if (state.request.random_term)
      result += static_cast<int32_t>(state.random.below(depth * level / 10));
  }
  return result;
}

}  // namespace

search_result reference_search(const search_request& request, RandomSource& random,
                               search_trace* trace) {
  search_state state{request.stones, request, random, {}};
  state.result.value = search_node(state, request.depth, request.side, trace);
  if (trace)
    trace->nodes = state.nodes;
  return state.result;
}

}  // namespace veltoro
