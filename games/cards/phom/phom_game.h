#pragma once

namespace games::cards::phom {

// Phỏm's row of the catalog and its table scene "Phom".
void registerGame();

} // namespace games::cards::phom
