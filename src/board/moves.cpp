#include "app/tvel.h"

namespace veltoro {

void Tvel::tahaj(bool, uint8_t, uint8_t) {}

}  // namespace veltoro
