#include "menus/tokno.h"

#include "graphics/draw_target.h"

namespace veltoro {

ttext make_line(std::string_view text, uint32_t colour) {
  return ttext{std::string(text), colour};
}

void tokno::set_lines(std::span<const ttext> new_lines, bool shown, uint8_t line) {
  lines.assign(new_lines.begin(), new_lines.end());
  marker_shown = shown;
  marker_line = line;
}

void tokno::draw(DrawTarget&) const {}
int32_t tokno::line_at(int32_t, int32_t) const {
  return -1;
}
void toknovhre::draw(DrawTarget&, uint16_t, uint16_t) const {}

}  // namespace veltoro
