#include "app/tvel.h"

namespace veltoro {

void Tvel::FormMouseDown(MouseButton, int, int) {}
void Tvel::FormMouseMove(int, int) {}
void Tvel::FormMouseUp(MouseButton, int, int) {}

}  // namespace veltoro
