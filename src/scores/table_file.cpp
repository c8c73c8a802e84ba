#include "app/tvel.h"

namespace veltoro {

void Tvel::load_tables() {}
void Tvel::save_tables() {}

}  // namespace veltoro
