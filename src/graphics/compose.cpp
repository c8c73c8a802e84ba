#include "app/tvel.h"

namespace veltoro {

void Tvel::prekresli(bool present) {
  if (present)
    platform.present(back_buffer);
}

}  // namespace veltoro
