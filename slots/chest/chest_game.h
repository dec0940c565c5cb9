#pragma once

namespace slotgames::chest {

// The chest slot machine's row of the catalog: its scene "Chest", entered from its content tile
// once the lobby has downloaded its bundle; its pots are the first row of the jackpot list.
void registerGame();

} // namespace slotgames::chest
