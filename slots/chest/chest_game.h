#pragma once

#include "slots/common/namespace_guard.h"

namespace slots::chest {

// The chest slot machine's row of the catalog: its scene "Chest", entered from its content tile
// once the lobby has downloaded its bundle; its pots are the first row of the jackpot list.
void registerGame();

} // namespace slots::chest
