#include "app/tvel.h"
#include "computer/fast_search.h"

namespace veltoro {

int32_t Tvel::komp(uint8_t level, uint8_t depth, side_t side) {
  return fast_komp(*this, level, depth, side);
}

}  // namespace veltoro
