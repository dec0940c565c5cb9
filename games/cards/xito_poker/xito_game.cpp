/*
 * Adds the Xì tố twin's row to the game catalog when registerGame() is called.
 */
#include "games/cards/xito_poker/xito_game.h"

#include "games/cards/xito_poker/xito_poker_row.h"

namespace games::cards::xito {

void registerGame()
{
    entry::GameCatalog::instance().add(xito_poker::gameRow(xito_poker::Twin::XiTo));
}

} // namespace games::cards::xito
