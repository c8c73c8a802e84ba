#include "app/tvel.h"

namespace veltoro {

void Tvel::zvuk(uint8_t) {}

}  // namespace veltoro
