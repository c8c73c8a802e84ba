#include "support/game_search.h"

#include "oracles/reference_search.h"

namespace veltoro {

int32_t fast_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side, search_trace* trace) {
  return game.take_search_result(
      search_move(game.search_request_for(level, depth, side), game.random, trace));
}

int32_t reference_komp(Tvel& game, uint8_t level, uint8_t depth, side_t side, search_trace* trace) {
  return game.take_search_result(
      reference_search(game.search_request_for(level, depth, side), game.random, trace));
}

}  // namespace veltoro
