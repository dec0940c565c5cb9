#pragma once

namespace games::cards::chan {

// Chắn's row of the catalog and its table.
void registerGame();

} // namespace games::cards::chan
