#include "app/tvel.h"

namespace veltoro {

void Tvel::zhodnot(side_t, capture_map& map) const {
  map = {};
}
void Tvel::zhodnot_smerom(uint8_t, uint8_t, int8_t, int8_t, side_t, capture_map&) const {}

}  // namespace veltoro
