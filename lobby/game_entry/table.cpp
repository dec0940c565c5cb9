#include "lobby/game_entry/table.h"

#include "entry/game_catalog.h"

namespace lobby {

std::optional<ZoneGame> zoneGameOf(const QString& key)
{
    const entry::GameRow* row = entry::GameCatalog::instance().byZoneKey(key);
    if (!row)
        return std::nullopt;
    return ZoneGame{row->gameKey, row->title, row->entryScene};
}

std::optional<ContentGame> contentGameOf(const QString& key)
{
    if (key == u"chest")
        return ContentGame{"Chest", "CHEST", 15, "VersionChest", "chest", QStringLiteral("Rương báu")};
    if (key == u"fish")
        return ContentGame{"Fish", "FISH", 17, "VersionFish", "fish", QStringLiteral("Bắn cá")};
    if (key == u"bird")
        return ContentGame{"Bird", "BIRD", 19, "VersionBird", "bird", QStringLiteral("Săn chim")};
    return std::nullopt;
}

std::optional<ContentGame> contentGameOfScene(const QString& scene)
{
    for (const char* key : {"chest", "fish", "bird"})
        if (auto game = contentGameOf(QString::fromLatin1(key)); game && game->scene == scene)
            return game;
    return std::nullopt;
}

} // namespace lobby
