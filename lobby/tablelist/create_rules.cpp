/*
 * Hands the writing of a new table's rules to the functions stored in the game's catalog row,
 * found by game key. A missing row or an unset function writes nothing.
 */
#include "lobby/tablelist/create_rules.h"

#include "entry/game_catalog.h"

namespace lobby::tablelist {

bool writeDefaultCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet)
{
    const entry::TableGameFacts* game = entry::GameCatalog::instance().tableGame(gameKey);
    return game && game->create.writeDefault && game->create.writeDefault(request, maxBet);
}

void writePanelCreateRules(protocol::OutPacket& request, const QString& gameKey, std::int32_t maxBet, bool fourPlayers)
{
    const entry::TableGameFacts* game = entry::GameCatalog::instance().tableGame(gameKey);
    if (game && game->create.writePanel)
        game->create.writePanel(request, entry::CreateChoices{maxBet, fourPlayers});
}

bool logsCreatedTableNumber(const QString& gameKey)
{
    const entry::TableGameFacts* game = entry::GameCatalog::instance().tableGame(gameKey);
    // A game without a catalog row is logged too; it takes a row to turn logging off.
    return !game || game->create.logsTableNumber;
}

} // namespace lobby::tablelist
