#pragma once

namespace games::cards::tlmn {

// Tiến lên miền nam's row of the catalog; its table is the placeholder table until it is built.
void registerGame();

} // namespace games::cards::tlmn
