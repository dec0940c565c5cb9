#pragma once

namespace slotgames::fish {

// The fish slot's row of the catalog: its scene "Fish", entered from its content tile once the
// lobby has downloaded its bundle; its pots are the third row of the jackpot list.
void registerGame();

} // namespace slotgames::fish
