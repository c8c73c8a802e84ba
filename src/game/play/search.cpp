// The computer's search as the game calls it: the request read off the game's state, the result
// written back into it.
#include "core/search/search.h"

#include "core/board/move_lock.h"
#include "game/tvel.h"

namespace veltoro {

search_request Tvel::search_request_for(uint8_t level, uint8_t depth, side_t side) const {
  search_request request;
  request.stones = board.stones;
  request.side = side;
  request.level = level;
  request.depth = depth;
  request.random_term = !is_person(side_kind[side_to_move]) && !is_person(side_kind[-side_to_move]);
  request.trials_turn = move_lock == lock_free || move_lock == screen_state;
  return request;
}

int32_t Tvel::take_search_result(const search_result& result) {
  if (result.ghost_reset)
    board.ghost = {};
  if (result.chosen) {
    chosen_col = result.chosen_cell.col;
    chosen_row = result.chosen_cell.row;
  }
  return result.value;
}

int32_t Tvel::komp(uint8_t level, uint8_t depth, side_t side) {
  return take_search_result(search_move(search_request_for(level, depth, side), random));
}

}  // namespace veltoro
