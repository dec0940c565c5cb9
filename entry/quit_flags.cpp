/*
 * Finds the live tables a game's catalog row names and sets the quit flag on them. An unknown key
 * gives an empty list and so a count of 0.
 */
#include "entry/quit_flags.h"

#include "entry/game_catalog.h"
#include "entry/table_interface.h"
#include "entry/table_registry.h"
#include "engine/object.h"

#include <vector>

namespace entry {

QStringList QuitFlags::controllersOf(const QString& gameKey)
{
    const TableGameFacts* game = GameCatalog::instance().tableGame(gameKey);
    return game ? game->leaveControllers : QStringList();
}

int QuitFlags::flag(const QString& gameKey)
{
    TableRegistry& registry = TableRegistry::instance();
    // Looked up first and held weakly: setting one flag may end another table.
    std::vector<engine::Weak<TableInterface>> tables;
    for (const QString& controller : controllersOf(gameKey))
        if (TableInterface* table = registry.find(gameKey, controller))
            tables.emplace_back(table);
    int set = 0;
    for (const engine::Weak<TableInterface>& table : tables) {
        // With three tables found, if flagging the first ends the second, the second is skipped
        // here and the result is 2.
        if (!table || table->isDestroying())
            continue;
        table->setRegQuit(true);
        ++set;
    }
    return set;
}

} // namespace entry
