/*
 * Adds the Poker twin's row to the game catalog when registerGame() is called.
 */
#include "games/cards/xito_poker/poker_game.h"

#include "games/cards/xito_poker/xito_poker_row.h"

namespace games::cards::poker {

void registerGame()
{
    entry::GameCatalog::instance().add(xito_poker::gameRow(xito_poker::Twin::Poker));
}

} // namespace games::cards::poker
