// Saves before the close, for platforms whose close may never reach the game (a browser page).
#include "game/tvel.h"

namespace veltoro {

void Tvel::save_as_it_goes() {
  if (platform.saves_as_it_goes())
    save_requested();
}

void Tvel::save_requested() {
  // The close's own save is the last; before the start timer's tick nothing was loaded.
  if (closing || !tables_loaded)
    return;
  save_tables();
}

}  // namespace veltoro
