#pragma once

namespace games::boards::chess {

// Cờ vua's row of the catalog; it waits in the chess room, a placeholder until it is built.
void registerGame();

} // namespace games::boards::chess
