#pragma once

namespace games::boards::xiangqi {

// The rows of Cờ tướng and of Cờ úp, its variant on the same board; both wait in the chess room, a placeholder until it is built.
void registerGame();

} // namespace games::boards::xiangqi
