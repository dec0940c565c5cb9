/*
 * Searches the catalog for games that carry window or content facts and returns null for any other
 * game. The returned pointers follow the catalog's own lifetime rule: do not keep them across a
 * change of its rows.
 */
#include "entry/game_facts.h"

#include "entry/game_catalog.h"

namespace entry {

const GameRow* windowGame(const QString& gameKey)
{
    const GameRow* row = GameCatalog::instance().byGameKey(gameKey);
    return row && row->window ? row : nullptr;
}

const GameRow* contentGame(const QString& key)
{
    // Without this, an empty key would match a content row whose key was left empty.
    if (key.isEmpty())
        return nullptr;
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.content && row.content->key == key)
            return &row;
    return nullptr;
}

const GameRow* contentGameOfScene(const QString& scene)
{
    if (scene.isEmpty())
        return nullptr;
    for (const GameRow& row : GameCatalog::instance().rows())
        if (row.content && row.entryScene == scene)
            return &row;
    return nullptr;
}

} // namespace entry
