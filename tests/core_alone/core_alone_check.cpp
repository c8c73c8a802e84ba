// Links every part of the core into one program: a search from the start position, a match
// score, the default tables through the codec, and the random generator.
#include <cstdio>

#include "core/board/capture_rules.h"
#include "core/board/match_score.h"
#include "core/random.h"
#include "core/scores/scrambler.h"
#include "core/scores/table_image.h"
#include "core/search/search.h"

int main() {
  using namespace veltoro;
  GameRandom random(1);
  search_request request;
  request.stones = start_position();
  request.level = 30;
  request.depth = 4;
  const search_result found = search_move(request, random);
  const scores_after_move after = score_move(1000, 1000, 1);
  score_tables tables;
  std::array<uint8_t, table_image_size> image{};
  pack_tables(tables, image);
  const uint32_t check = scramble(image, scramble_direction::save);
  std::printf("chosen %d,%d score %u/%u check %u\n", found.chosen_cell.col, found.chosen_cell.row,
              after.mover, after.other, check);
  return found.chosen ? 0 : 1;
}
