#pragma once

namespace games::cards::tlmn {

// Tiến lên miền nam's row of the catalog, with its table scene "TLMN".
void registerGame();

} // namespace games::cards::tlmn
