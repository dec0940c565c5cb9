/*
 * Answers the table list's questions about table games from the game catalog. One lookup starts
 * from a game key and one from a scene name, and both copy the row into a TableGame; capacity and
 * scene build on the key lookup, so an unknown key yields 0 or an empty name.
 */
#include "lobby/tablelist/table_games.h"

#include "entry/game_catalog.h"

namespace lobby::tablelist {

namespace {
TableGame toGame(const entry::GameRow& row)
{
    return TableGame{row.gameKey, row.table->seats, row.table->scene, row.title};
}
} // namespace

std::optional<TableGame> tableGameOf(const QString& gameKey)
{
    const entry::GameRow* row = entry::GameCatalog::instance().byGameKey(gameKey);
    if (!row || !row->table)
        return std::nullopt;
    return toGame(*row);
}

std::optional<TableGame> tableGameOfScene(const QString& scene)
{
    const entry::GameRow* row = entry::GameCatalog::instance().byTableScene(scene);
    if (!row)
        return std::nullopt;
    return toGame(*row);
}

int tableCapacity(const QString& gameKey)
{
    const auto game = tableGameOf(gameKey);
    return game ? game->capacity : 0;
}

QString tableSceneOf(const QString& gameKey)
{
    const auto game = tableGameOf(gameKey);
    return game ? game->scene : QString();
}

QStringList tableSceneNames()
{
    QStringList names;
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows())
        if (row.table && !row.table->scene.isEmpty())
            names << row.table->scene;
    return names;
}

bool isPutOutMarker(const QString& screen)
{
    // One letter is cut off the end: a row with marker "Abc" matches "AbcK". The scene name stands
    // in when the row's marker is empty.
    if (!screen.endsWith(QLatin1Char('K')))
        return false;
    const QString marker = screen.chopped(1);
    for (const entry::GameRow& row : entry::GameCatalog::instance().rows()) {
        if (!row.table)
            continue;
        const QString& own = row.table->marker.isEmpty() ? row.table->scene : row.table->marker;
        // Without the empty test, a bare "K" would match a row that has neither marker nor scene.
        if (!own.isEmpty() && own == marker)
            return true;
    }
    return false;
}

} // namespace lobby::tablelist
