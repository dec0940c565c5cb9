#pragma once

namespace games::cards::maubinh {

// Mậu binh's row of the catalog; its table is the placeholder table until it is built.
void registerGame();

} // namespace games::cards::maubinh
