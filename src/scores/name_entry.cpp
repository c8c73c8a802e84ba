#include "app/tvel.h"

namespace veltoro {

void Tvel::name_entry_key(uint16_t, uint8_t) {}

}  // namespace veltoro
