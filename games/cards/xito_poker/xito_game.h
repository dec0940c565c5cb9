#pragma once

namespace games::cards::xito {

// Xì tố's row of the catalog; its table is the poker tables' controller.
void registerGame();

} // namespace games::cards::xito
