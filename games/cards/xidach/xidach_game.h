#pragma once

namespace games::cards::xidach {

// Xì dách's row of the catalog, with its table's scene.
void registerGame();

} // namespace games::cards::xidach
