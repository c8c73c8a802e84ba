#include "app/tvel.h"

namespace veltoro {

void Tvel::pobez() {}

}  // namespace veltoro
