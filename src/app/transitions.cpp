#include "app/tvel.h"

namespace veltoro {

void Tvel::hra_zaciatok() {}
void Tvel::hra_nastavenia() {}
void Tvel::hra_tabulka() {}
void Tvel::hra_suboj() {}

}  // namespace veltoro
