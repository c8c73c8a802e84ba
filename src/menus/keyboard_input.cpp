#include "app/tvel.h"

namespace veltoro {

void Tvel::FormFormKeyUp(uint16_t, uint8_t) {}

}  // namespace veltoro
