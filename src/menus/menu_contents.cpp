#include "app/tvel.h"

namespace veltoro {

void Tvel::fill_menu_lines() {}
void Tvel::fill_match_panel_lines() {}

}  // namespace veltoro
