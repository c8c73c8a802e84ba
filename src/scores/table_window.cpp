#include "graphics/draw_target.h"
#include "scores/ttabulka.h"

namespace veltoro {

void ttabulka::draw_row(DrawTarget&, const score_tables&, uint8_t, uint8_t) const {}
void ttabulka::draw_table(DrawTarget&, const score_tables&, uint8_t) const {}
void ttabulka::fill_defaults(score_tables&, RandomSource&) {}

}  // namespace veltoro
