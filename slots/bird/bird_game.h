#pragma once

#include "slots/common/namespace_guard.h"

namespace slots::bird {

// The bird slot's row of the catalog: its scene "Bird", entered from its content tile once the
// lobby has downloaded its bundle; its pots are the second row of the jackpot list.
void registerGame();

} // namespace slots::bird
