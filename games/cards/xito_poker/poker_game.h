#pragma once

namespace games::cards::poker {

// Poker's row of the catalog; its table is the poker tables' controller.
void registerGame();

} // namespace games::cards::poker
