#pragma once

namespace games::boards::chess {

// Cờ vua's row of the catalog: it waits in the chess wait room and plays at the chess table.
void registerGame();

} // namespace games::boards::chess
