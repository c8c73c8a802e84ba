#include "app/tvel.h"

namespace veltoro {

tdoska::tdoska(uint8_t& move_lock, const uint8_t& screen_state)
    : move_lock_(&move_lock), screen_state_(&screen_state) {
  sprite = spr::doska;
}

int tdoska::turn_line(bool, uint8_t, uint8_t, int8_t, int8_t, side_t) {
  return 0;
}
int tdoska::turn_all(bool, uint8_t, uint8_t, side_t) {
  return 0;
}
int Tvel::pocet(side_t) const {
  return 0;
}
bool Tvel::zakys(side_t) {
  return true;
}
void Tvel::hrapoz() {}

}  // namespace veltoro
