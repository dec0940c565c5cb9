#pragma once

namespace slotgames::zombie {

// The zombie slot's row of the catalog: a line slot machine in a window of the shell, over
// the other windows.
void registerGame();

} // namespace slotgames::zombie
