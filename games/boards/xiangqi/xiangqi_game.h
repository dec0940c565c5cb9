#pragma once

namespace games::boards::xiangqi {

// The rows of Cờ tướng and of Cờ úp, its variant on the same board; both wait in the chess wait
// room and play at the xiangqi table.
void registerGame();

} // namespace games::boards::xiangqi
