#include "core/scores/scrambler.h"

namespace veltoro {

uint32_t scramble(std::span<uint8_t> bytes, scramble_direction direction) {
  scrambler_state state;
  for (uint8_t& byte : bytes) {
    const uint8_t changed = static_cast<uint8_t>(byte ^ state.key());
    state.advance(direction == scramble_direction::save ? changed : byte);
    byte = changed;
  }
  return state.check_word();
}

}  // namespace veltoro
