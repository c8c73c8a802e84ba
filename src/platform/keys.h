#pragma once
// The key codes live in the core, where the name editor reads them; the platform's code and the
// game go on including them by this name.
#include "core/keys.h"
