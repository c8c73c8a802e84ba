#include "app/tvel.h"

namespace veltoro {

void Tvel::polozkaTimer() {}

}  // namespace veltoro
