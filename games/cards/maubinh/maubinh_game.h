#pragma once

namespace games::cards::maubinh {

// Mậu binh's row of the catalog, with its table scene "MauBinh".
void registerGame();

} // namespace games::cards::maubinh
