#pragma once

namespace slotgames::slotmachine {

// The slot machine's row of the catalog: the lobby's last tile, entered by its own scene (a
// placeholder until it is built).
void registerGame();

} // namespace slotgames::slotmachine
