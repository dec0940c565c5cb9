#pragma once

namespace slotgames::bird {

// The bird slot's row of the catalog: its scene "Bird", entered from its content tile once the
// lobby has downloaded its bundle; its pots are the second row of the jackpot list.
void registerGame();

} // namespace slotgames::bird
