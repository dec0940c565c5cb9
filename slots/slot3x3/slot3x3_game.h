#pragma once

namespace slotgames::slot3x3 {

// The three-by-three slot's row of the catalog: a slot game in a window of the shell, over the
// other windows.
void registerGame();

} // namespace slotgames::slot3x3
