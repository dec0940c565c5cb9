/*
 * Looks a lobby button's key up in the catalog and copies the row's entry data into a ZoneGame.
 */
#include "lobby/game_entry/table.h"

#include "entry/game_catalog.h"

namespace lobby {

std::optional<ZoneGame> zoneGameOf(const QString& key)
{
    const entry::GameRow* row = entry::GameCatalog::instance().byZoneKey(key);
    if (!row)
        return std::nullopt;
    return ZoneGame{row->gameKey, row->title, row->entryScene, row->entryWait.seconds, row->entryWait.unscaled};
}

} // namespace lobby
