#pragma once
#include <cstdint>

namespace veltoro {

// A screen item that rests at a position or glides to a target in a straight line.
class tpolozka {
 public:
  uint8_t sprite = 0;  // the picture drawn for the item (spr::*)
  int32_t x = 0;       // the top-left corner in frame pixels, where it is now
  int32_t y = 0;
  int32_t start_x = 0;  // where the current glide began
  int32_t start_y = 0;
  int32_t target_x = 0;  // where the current glide ends
  int32_t target_y = 0;
  int32_t elapsed = 0;   // milliseconds of the current glide gone by, 0..duration
  int32_t duration = 0;  // the current glide's length in milliseconds; 0: at rest
  // The line (a menu window) or cell code (the board) under the pointer, -1 for none.
  int32_t hover = 0;
  // The line or cell code the pointer was pressed on, -1 for none.
  int32_t pressed = 0;

  // Starts a glide to (new_x, new_y) over ms milliseconds, unless already resting exactly there.
  void glide_to(int32_t new_x, int32_t new_y, int32_t ms);
  // Moves the current glide on by step milliseconds; only called while moving.
  void advance(int32_t step);
  // True while a glide runs.
  bool moving() const { return duration != 0; }
};

}  // namespace veltoro
