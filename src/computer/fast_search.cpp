#include "computer/fast_search.h"

#include <bit>
#include <cstdlib>

#include "app/tvel.h"
#include "board/move_lock.h"
#include "computer/bitboard.h"
#include "computer/reference_search.h"
#include "computer/search_tables.h"

namespace veltoro {

namespace {

using bits::bitboard;

struct search_context {
  RandomSource& random;
  uint8_t level;
  bool random_term;  // both seats are computers
  uint64_t nodes = 0;
  bool trial_made = false;  // a trial move ran turn_all, which empties the ghost layer
  bool chosen_written = false;
  int chosen = 0;  // bit index of the last cell a node chose
};

// Tier: how many of the level thresholds 10, 20 and 30 are met.
template <int Tier>
int32_t search_node(search_context& ctx, bitboard own_stones, bitboard opp_stones, int depth,
                    search_trace* root) {
  ++ctx.nodes;
  const int own = std::popcount(own_stones);
  const int opp = std::popcount(opp_stones);
  const int empty = 64 - own - opp;
  bitboard moves = bits::legal_moves(own_stones, opp_stones);
  if (root) {
    root->move_values = {};
    root->legal = {};
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        root->move_values[col][row] = no_move_value;
  }
  if (moves == 0) {
    if (depth == 0)
      return -16;
    return -16 - search_node<Tier>(ctx, opp_stones, own_stones, depth - 1, nullptr);
  }

  const bool opening = Tier >= 2 && own == 1 && opp == 4;
  const int edge = bits::edge_bonus[empty];
  const int ring = bits::ring_penalty[empty];
  const bool odd_corners =
      (std::popcount((own_stones | opp_stones) & bits::corner_blocks) + own + opp) % 2 == 1;

  int32_t best = 0;
  uint32_t ties = 0;
  bitboard best_cells = 0;
  int64_t sum = 0;
  int count = 0;
  do {
    const int sq = std::countr_zero(moves);
    const bitboard cell = moves & (0 - moves);
    moves &= moves - 1;
    const bitboard turned = bits::flips(sq, own_stones, opp_stones);
    int c = std::popcount(turned);
    const bool searched = depth > 0 && c != opp;
    if (opening && (cell & bits::opening_cells))
      c -= 100;
    int32_t m = 0;
    if (searched) {
      ctx.trial_made = true;
      m = search_node<Tier>(ctx, opp_stones & ~turned, own_stones | turned | cell, depth - 1,
                            nullptr);
    }
    int32_t value;
    if (c == opp) {
      value = wipe_out_value;
    } else {
      if constexpr (Tier >= 2)
        c += edge * bits::edge_lines[sq];
      if constexpr (Tier >= 3) {
        if (odd_corners && (cell & bits::corners))
          c += 1;
        c -= ring * bits::ring_lines[sq];
      }
      value = c * std::abs(c) - m;
    }
    if (root) {
      root->move_values[bits::column_of(sq)][bits::row_of(sq)] = value;
      root->legal[bits::column_of(sq)][bits::row_of(sq)] = true;
    }
    sum += value;
    ++count;
    if (count == 1 || value > best) {
      best = value;
      ties = 0;
      best_cells = 0;
    }
    if (value == best) {
      ++ties;
      best_cells |= cell;
    }
  } while (moves);

  // The r-th best cell counting down from column 8, row 8: the r-th highest bit.
  const uint32_t r = ctx.random.below(ties) + 1;
  for (uint32_t i = 1; i < r && best_cells; ++i)
    best_cells &= ~std::bit_floor(best_cells);
  if (best_cells) {
    ctx.chosen = 63 - std::countl_zero(best_cells);
    ctx.chosen_written = true;
  }

  int32_t result = best;
  if constexpr (Tier >= 1) {
    result += static_cast<int32_t>(static_cast<double>(sum) / count * 0.4);
    if (ctx.random_term)
      result += static_cast<int32_t>(ctx.random.below(depth * ctx.level / 10));
  }
  return result;
}

}  // namespace

int32_t fast_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side, search_trace* trace) {
  // Under another screen's lock every trial move turns nothing; that rare search runs on the
  // board itself.
  if (game.move_lock != lock_free && game.move_lock != game.screen_state)
    return reference_komp(game, level, depth, side, trace);

  search_context ctx{
      game.random, level,
      game.side_kind[game.side_to_move] != 0 && game.side_kind[-game.side_to_move] != 0};
  const bitboard own = bits::stones_of(game.board.stones, side);
  const bitboard opp = bits::stones_of(game.board.stones, static_cast<side_t>(-side));
  int32_t result;
  if (level >= 30)
    result = search_node<3>(ctx, own, opp, depth, trace);
  else if (level >= 20)
    result = search_node<2>(ctx, own, opp, depth, trace);
  else if (level >= 10)
    result = search_node<1>(ctx, own, opp, depth, trace);
  else
    result = search_node<0>(ctx, own, opp, depth, trace);

  if (ctx.trial_made)
    game.board.ghost = {};
  if (ctx.chosen_written) {
    game.chosen_col = static_cast<uint8_t>(bits::column_of(ctx.chosen));
    game.chosen_row = static_cast<uint8_t>(bits::row_of(ctx.chosen));
  }
  if (trace)
    trace->nodes = ctx.nodes;
  return result;
}

}  // namespace veltoro
