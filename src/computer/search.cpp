#include "app/tvel.h"

namespace veltoro {

int32_t Tvel::komp(uint8_t, uint8_t, side_t) {
  return -10000;
}

}  // namespace veltoro
