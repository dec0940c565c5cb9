/*
 * Reads the phrases straight from the game catalog and stores nothing itself. Rows without a table
 * or with no phrases are skipped, so the keys listed have phrases to offer.
 */
#include "entry/quick_messages.h"

#include "entry/game_catalog.h"

namespace entry::QuickMessages {

QStringList gameKeys()
{
    QStringList keys;
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.table && !row.table->quickPhrases.isEmpty())
            keys.append(row.gameKey);
    return keys;
}

QStringList forGame(const QString& gameKey)
{
    const TableGameFacts* game = GameCatalog::instance().tableGame(gameKey);
    return game ? game->quickPhrases : QStringList();
}

} // namespace entry::QuickMessages
