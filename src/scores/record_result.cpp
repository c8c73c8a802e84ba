#include "app/tvel.h"

namespace veltoro {

void Tvel::hra_zapis() {}

}  // namespace veltoro
