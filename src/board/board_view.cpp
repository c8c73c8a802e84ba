#include "board/tdoska.h"
#include "graphics/draw_target.h"

namespace veltoro {

void tdoska::draw(DrawTarget&, bool) const {}
std::optional<cell> tdoska::pick_cell(int, int) const {
  return std::nullopt;
}

}  // namespace veltoro
