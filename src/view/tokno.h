#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/sprite_ids.h"
#include "view/tpolozka.h"

namespace veltoro {

struct DrawTarget;

// Text colour words (red in the low byte).
inline constexpr uint32_t colour_black = 0x000000;
inline constexpr uint32_t colour_red = 0x0000FF;
inline constexpr uint32_t colour_green = 0x008000;

// One menu line: its text (Windows-1250 bytes, drawn unchanged) and colour word.
struct ttext {
  std::string text;
  uint32_t colour = 0;
};

// A line record holding a copy of text and the colour.
ttext make_line(std::string_view text, uint32_t colour);

// A framed menu window that glides and shows a column of lines and a keyboard marker.
class tokno : public tpolozka {
 public:
  std::vector<ttext> lines;   // the lines shown, top first; each owns an equal band of the frame
  int32_t marker_line = 0;    // the line the keyboard marker stands on
  bool marker_shown = false;  // the marker shows (after the first key of the screen)

  // A window with the MENU frame, no lines, at rest.
  tokno() { sprite = spr::menu; }

  // Replaces the lines with copies of the given ones and stores the marker values; their
  // colours are the lines' resting colours.
  void set_lines(std::span<const ttext> new_lines, bool shown, uint8_t line);
  // Gives every line its resting colour back, as when nothing is under the pointer.
  void show_resting_colours();
  // Draws frame, texts and marker into the back buffer.
  void draw(DrawTarget& target) const;
  // The index of the line whose band holds window point (px, py), or -1.
  int32_t line_at(int32_t px, int32_t py) const;

 private:
  std::vector<uint32_t> resting_colours_;
};

// The in-match panel: a menu window whose leading score line is bold and that has no marker.
class toknovhre : public tokno {
 public:
  // Draws frame and texts; the score line of the leading side (unsigned comparison) is bold.
  void draw(DrawTarget& target, uint16_t score_plus, uint16_t score_minus) const;
};

}  // namespace veltoro
