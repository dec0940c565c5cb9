#pragma once

namespace games::cards::phom {

// Phỏm's row of the catalog; its table is the placeholder table until it is built.
void registerGame();

} // namespace games::cards::phom
