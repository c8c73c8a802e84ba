// The computer's search: a full-width search of every legal move to the request's depth, on
// bitboards, with no pruning (every cell is tried, as the game has always done).
//
// The node value. Each legal move of the side to move is valued from c, the count of stones it
// turns: from tier 2 a positional term is added to c, and the move is worth c * |c| - m, where m
// is the value of the opponent's node after the move (0 at depth 0). A node with no legal move
// passes: pass_value, less the opponent's node one ply down when there is depth left.
// Wipe-out. A move that turns every opposing stone is worth wipe_out_value and is not searched
// further.
// The tiers by level: tier 0 (level below 10) is the capture count alone; tier 1 (10) adds the
// blend and the random term; tier 2 (20) the edge bonus, round(sqrt(empty cells)) for each edge
// the cell lies on, and the opening penalty; tier 3 (30) the corner parity (+1 on a corner when
// the stones of the corner blocks and of the board together are odd) and the second-ring
// penalty, round(sqrt(empty cells) / 2) for each second line the cell lies on.
// The opening penalty. In the reply to a game's first move (one stone against four) a move onto
// one of the four diagonal cells next to the centre (3,3), (3,6), (6,3), (6,6) has 100 taken off
// its capture count before it is squared.
// The choice among equal moves. Every node, after its children, draws r = below(ties) + 1 and
// takes the r-th of its best cells counted down from column 8, row 8; the cell of the last node
// to choose (the root, when it has a move) is the search's chosen cell.
// The blend. From tier 1 a node's value is its best move's value plus trunc(0.4 * the mean of its
// move values), the mean leaving out values equal to no_move_value; when both seats are
// computers, below(depth * level / 10) is added on top.
// Trial moves are made on copies of the bitboards; under another screen's lock they place their
// stone but turn nothing, as the board's capture rule does.
#include "core/search/search.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <cstdlib>

#include "core/search/bitboard.h"
#include "core/search/capture_planes.h"
#include "core/search/search_tables.h"

namespace veltoro {

namespace {

using bits::bitboard;

// Bit counting: the processor's popcnt instruction where it has one (chosen at run time, since
// the build targets every x86-64, whose first processors lack it), otherwise the library's.
struct portable_count {
  static int count(bitboard b) { return std::popcount(b); }
};
#if defined(__x86_64__)
struct popcnt_count {
  static int count(bitboard b) {
    bitboard n;
    asm("popcnt %1, %0" : "=r"(n) : "r"(b) : "cc");
    return static_cast<int>(n);
  }
};
#endif

struct search_context {
  RandomSource& random;
  uint8_t level;
  bool random_term;  // both seats are computers
  // Stones a trial move turns: all of them, or none under another screen's lock.
  bits::bitboard trial_mask;
  uint64_t nodes = 0;
  bool trial_made = false;  // a trial move ran turn_all, which empties the ghost layer
  bool chosen_written = false;
  int chosen = 0;  // bit index of the last cell a node chose
};

// What a node's position gives every move's value. Tier: how many of the level thresholds 10,
// 20 and 30 are met.
template <int Tier, class Bits>
struct node_terms {
  int opp;
  bool opening;            // the reply to a game's first move
  const int8_t* position;  // per cell, from Tier 2
  node_terms(bitboard own_stones, bitboard opp_stones, int own_count, int opp_count)
      : opp(opp_count), opening(Tier >= 2 && own_count == 1 && opp_count == 4) {
    if constexpr (Tier >= 2) {
      const int empty = 64 - own_count - opp_count;
      const bool odd = Tier >= 3 && (Bits::count((own_stones | opp_stones) & bits::corner_blocks) +
                                     own_count + opp_count) %
                                            2 ==
                                        1;
      position = bits::position_terms[Tier - 2][empty][odd].data();
    }
  }

  // The value of the move on sq (bit cell) turning c stones, whose answer is worth m.
  int32_t value(int c, int sq, bitboard cell, int32_t m) const {
    if (opening && (cell & bits::opening_cells))
      c -= 100;
    if (c == opp)
      return wipe_out_value;
    if constexpr (Tier >= 2)
      c += position[sq];
    return c * std::abs(c) - m;
  }
};

// The running sums of a node's move values, taken in the search's cell order: the best value,
// how many cells hold it and which, and the sum and count of the values that enter the mean
// (all but those that read as "no move").
struct move_list {
  int size = 0;
  int32_t best = INT32_MIN;
  uint32_t ties = 0;
  bitboard best_cells = 0;
  int64_t sum = 0;
  int mean_count = 0;

  void add_to_mean(int32_t value) {
    const bool counted = value != no_move_value;
    sum += counted ? value : 0;
    mean_count += counted;
  }
  void add(bitboard cell, int32_t value) {
    ++size;
    add_to_mean(value);
    const bool above = value > best;
    const bool equal = value == best;
    ties = above ? 1 : ties + equal;
    best_cells = above ? cell : (equal ? best_cells | cell : best_cells);
    best = above ? value : best;
  }
};

// The end of a node with moves: the choice among the best, then the returned value.
template <int Tier>
int32_t finish(search_context& ctx, const move_list& moves, int depth) {
  // The r-th best cell counting down from column 8, row 8: the r-th highest bit.
  const uint32_t r = ctx.random.below(moves.ties) + 1;
  bitboard cells = moves.best_cells;
  for (uint32_t i = 1; i < r && cells; ++i)
    cells &= ~std::bit_floor(cells);
  if (cells) {
    ctx.chosen = 63 - std::countl_zero(cells);
    ctx.chosen_written = true;
  }
  int32_t result = moves.best;
  if constexpr (Tier >= 1) {
    if (moves.mean_count > 0)
      result += static_cast<int32_t>(static_cast<double>(moves.sum) / moves.mean_count * 0.4);
    if (ctx.random_term)
      result += static_cast<int32_t>(ctx.random.below(depth * ctx.level / 10));
  }
  return result;
}

// The move values of a position at depth 0, whose capture planes are known: every move valued
// by itself.
template <int Tier, class Bits>
move_list answer_values(bitboard own_stones, bitboard opp_stones,
                        const bits::capture_planes& counts) {
  move_list moves;
  if (counts.legal == 0)
    return moves;
  const node_terms<Tier, Bits> terms(own_stones, opp_stones, Bits::count(own_stones),
                                     Bits::count(opp_stones));
  // Two passes: the values and the best first, then the ties, so neither loop branches.
  int32_t values[64];
  uint8_t squares[64];
  for (bitboard left = counts.legal; left; left &= left - 1) {
    const int sq = std::countr_zero(left);
    const int32_t value = terms.value(counts.count(sq), sq, left & (0 - left), 0);
    values[moves.size] = value;
    squares[moves.size] = static_cast<uint8_t>(sq);
    ++moves.size;
    moves.add_to_mean(value);
    moves.best = value > moves.best ? value : moves.best;
  }
  for (int i = 0; i < moves.size; ++i) {
    const bool equal = values[i] == moves.best;
    moves.ties += equal;
    moves.best_cells |= static_cast<bitboard>(equal) << squares[i];
  }
  return moves;
}

// A node at depth 0 with the values of its moves.
template <int Tier>
int32_t leaf_result(search_context& ctx, const move_list& moves) {
  ++ctx.nodes;
  if (moves.size == 0)
    return pass_value;
  return finish<Tier>(ctx, moves, 0);
}

template <int Tier, class Bits>
int32_t leaf_node(search_context& ctx, bitboard own_stones, bitboard opp_stones) {
  return leaf_result<Tier>(ctx, answer_values<Tier, Bits>(own_stones, opp_stones,
                                                          bits::planes_of(own_stones, opp_stones)));
}

// A node at depth 1: its trial moves first, then the capture planes of all the answering
// positions in one go, then the answers in move order.
template <int Tier, class Bits>
int32_t frontier_node(search_context& ctx, bitboard own_stones, bitboard opp_stones) {
  ++ctx.nodes;
  const int own = Bits::count(own_stones);
  const int opp = Bits::count(opp_stones);
  bitboard left = bits::legal_moves(own_stones, opp_stones);
  if (left == 0)
    return pass_value - leaf_node<Tier, Bits>(ctx, opp_stones, own_stones);
  struct trial {
    uint8_t sq;
    int8_t count;
    int8_t answer;  // index of its answering position, or -1 when not searched
  } trials[64];
  bitboard answer_own[64], answer_opp[64];
  int n = 0, searched = 0;
  for (; left; left &= left - 1) {
    const int sq = std::countr_zero(left);
    const bitboard cell = left & (0 - left);
    const bitboard flipped = bits::flips(sq, own_stones, opp_stones);
    const int c = Bits::count(flipped);
    const bitboard turned = flipped & ctx.trial_mask;
    int answer = -1;
    if (c != opp) {
      answer = searched++;
      answer_own[answer] = opp_stones & ~turned;
      answer_opp[answer] = own_stones | turned | cell;
    }
    trials[n++] = {static_cast<uint8_t>(sq), static_cast<int8_t>(c), static_cast<int8_t>(answer)};
  }
  if (searched > 0)
    ctx.trial_made = true;
  bits::capture_planes planes[64];
  bits::planes_of_boards(answer_own, answer_opp, searched, planes);

  const node_terms<Tier, Bits> terms(own_stones, opp_stones, own, opp);
  move_list moves;
  for (int i = 0; i < n; ++i) {
    const trial& t = trials[i];
    const int32_t m = t.answer >= 0
                          ? leaf_result<Tier>(ctx, answer_values<Tier, Bits>(answer_own[t.answer],
                                                                             answer_opp[t.answer],
                                                                             planes[t.answer]))
                          : 0;
    const bitboard cell = bitboard{1} << t.sq;
    moves.add(cell, terms.value(t.count, t.sq, cell, m));
  }
  return finish<Tier>(ctx, moves, 1);
}

template <int Tier, class Bits>
int32_t search_node(search_context& ctx, bitboard own_stones, bitboard opp_stones, int depth,
                    search_trace* root);

template <int Tier, class Bits>
int32_t child_node(search_context& ctx, bitboard own_stones, bitboard opp_stones, int depth) {
  if (depth == 0)
    return leaf_node<Tier, Bits>(ctx, own_stones, opp_stones);
  if (depth == 1)
    return frontier_node<Tier, Bits>(ctx, own_stones, opp_stones);
  return search_node<Tier, Bits>(ctx, own_stones, opp_stones, depth, nullptr);
}

// Any node; trial moves are made on copies of the bitboards.
template <int Tier, class Bits>
int32_t search_node(search_context& ctx, bitboard own_stones, bitboard opp_stones, int depth,
                    search_trace* root) {
  ++ctx.nodes;
  const int own = Bits::count(own_stones);
  const int opp = Bits::count(opp_stones);
  bitboard left = bits::legal_moves(own_stones, opp_stones);
  if (root) {
    root->move_values = {};
    root->legal = {};
    for (int col = 1; col <= 8; ++col)
      for (int row = 1; row <= 8; ++row)
        root->move_values[col][row] = no_move_value;
  }
  if (left == 0) {
    if (depth == 0)
      return pass_value;
    return pass_value - child_node<Tier, Bits>(ctx, opp_stones, own_stones, depth - 1);
  }
  const node_terms<Tier, Bits> terms(own_stones, opp_stones, own, opp);
  move_list moves;
  for (; left; left &= left - 1) {
    const int sq = std::countr_zero(left);
    const bitboard cell = left & (0 - left);
    const bitboard flipped = bits::flips(sq, own_stones, opp_stones);
    const int c = Bits::count(flipped);
    const bitboard turned = flipped & ctx.trial_mask;
    int32_t m = 0;
    if (depth > 0 && c != opp) {
      ctx.trial_made = true;
      m = child_node<Tier, Bits>(ctx, opp_stones & ~turned, own_stones | turned | cell, depth - 1);
    }
    const int32_t value = terms.value(c, sq, cell, m);
    if (root) {
      root->move_values[bits::column_of(sq)][bits::row_of(sq)] = value;
      root->legal[bits::column_of(sq)][bits::row_of(sq)] = true;
    }
    moves.add(cell, value);
  }
  return finish<Tier>(ctx, moves, depth);
}

template <class Bits>
int32_t by_level(search_context& ctx, bitboard own, bitboard opp, int depth, search_trace* trace) {
  if (ctx.level >= 30)
    return search_node<3, Bits>(ctx, own, opp, depth, trace);
  if (ctx.level >= 20)
    return search_node<2, Bits>(ctx, own, opp, depth, trace);
  if (ctx.level >= 10)
    return search_node<1, Bits>(ctx, own, opp, depth, trace);
  return search_node<0, Bits>(ctx, own, opp, depth, trace);
}

int32_t dispatch(search_context& ctx, bitboard own, bitboard opp, int depth, search_trace* trace) {
#if defined(__x86_64__)
  if (__builtin_cpu_supports("popcnt"))
    return by_level<popcnt_count>(ctx, own, opp, depth, trace);
#endif
  return by_level<portable_count>(ctx, own, opp, depth, trace);
}

}  // namespace

search_result search_move(const search_request& request, RandomSource& random,
                          search_trace* trace) {
  assert(request.side == +1 || request.side == -1);
  assert(request.depth <= 4);
  search_context ctx{random, request.level, request.random_term,
                     request.trials_turn ? ~bitboard{0} : bitboard{0}};
  const bitboard own = bits::stones_of(request.stones, request.side);
  const bitboard opp = bits::stones_of(request.stones, static_cast<side_t>(-request.side));
  search_result result;
  result.value = dispatch(ctx, own, opp, request.depth, trace);
  result.ghost_reset = ctx.trial_made;
  result.chosen = ctx.chosen_written;
  if (ctx.chosen_written)
    result.chosen_cell = {static_cast<uint8_t>(bits::column_of(ctx.chosen)),
                          static_cast<uint8_t>(bits::row_of(ctx.chosen))};
  if (trace)
    trace->nodes = ctx.nodes;
  return result;
}

}  // namespace veltoro
