#include "graphics/canvas.h"

namespace veltoro {

class GlyphCache {};

Canvas::Canvas(Bitmap32& target) : target_(target) {}
Canvas::~Canvas() = default;
void Canvas::set_font_height(int cell_height) {
  height_ = cell_height;
}
void Canvas::set_bold(bool bold) {
  bold_ = bold;
}
void Canvas::set_colour(uint32_t colour_word) {
  colour_ = colour_word;
}
void Canvas::text_out(int, int, std::string_view) {}
int Canvas::text_width(std::string_view) {
  return 0;
}

}  // namespace veltoro
