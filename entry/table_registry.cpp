/*
 * Keeps a list of weak references to tables, each under a game key and a controller name, and
 * finds or calls the tables through it. Entries whose table is gone are swept out when the list is
 * next used, so destroying a table needs no call here. Lookups also pass over tables that still
 * exist but are being torn down. Calls to many tables go through tablesOf, which puts them in the
 * catalog's order.
 */
#include "entry/table_registry.h"

#include "core/services/app_state.h"
#include "engine/node.h"
#include "entry/game_catalog.h"
#include "entry/shell_log.h"
#include "entry/table_interface.h"

#include <QDebug>
#include <algorithm>
#include <utility>

namespace entry {

namespace {

// A weak reference can still point at a table whose destruction has begun, so the component and
// its node are both asked. The null tests come first because the later ones dereference.
bool reachable(const TableInterface* table)
{
    return table && !table->isDestroying() && table->node() && !table->node()->isDestroying();
}

} // namespace

TableRegistry& TableRegistry::instance()
{
    static TableRegistry registry;
    return registry;
}

QStringList TableRegistry::controllersOf(const QString& gameKey)
{
    const TableGameFacts* game = GameCatalog::instance().tableGame(gameKey);
    return game ? game->controllers : QStringList();
}

void TableRegistry::add(const QString& gameKey, const QString& controller, TableInterface* table)
{
    if (!table || gameKey.isEmpty() || controller.isEmpty()) {
        qCWarning(lcShell) << "tables: registration refused for" << gameKey << controller;
        return;
    }
    prune();
    for (Entry& entry : m_entries) {
        if (entry.gameKey == gameKey && entry.controller == controller) {
            // A replaced table keeps the old entry's place in the list. If the old table was
            // already gone, prune has dropped its entry and the new one goes to the end.
            entry.table = table;
            return;
        }
    }
    m_entries.push_back(Entry{gameKey, controller, engine::Weak<TableInterface>(table)});
}

void TableRegistry::remove(const TableInterface* table)
{
    std::erase_if(m_entries, [table](const Entry& entry) { return !entry.table || entry.table.get() == table; });
}

void TableRegistry::prune()
{
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.table; });
}

TableInterface* TableRegistry::find(const QString& gameKey, const QString& controller)
{
    prune();
    for (const Entry& entry : m_entries)
        if (entry.gameKey == gameKey && entry.controller == controller)
            return reachable(entry.table.get()) ? entry.table.get() : nullptr;
    return nullptr;
}

std::vector<TableInterface*> TableRegistry::tablesOf(const QString& gameKey)
{
    prune();
    const QStringList order = controllersOf(gameKey);
    std::vector<std::pair<qsizetype, TableInterface*>> ranked;
    for (const Entry& entry : m_entries) {
        if (entry.gameKey != gameKey || !reachable(entry.table.get()))
            continue;
        const qsizetype rank = order.indexOf(entry.controller);
        // With two controllers in the catalog, their ranks are 0 and 1 and an unlisted controller
        // gets 2, behind both.
        ranked.emplace_back(rank < 0 ? order.size() : rank, entry.table.get());
    }
    // Unlisted controllers share one rank, so the sort must be stable to keep their registration
    // order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TableInterface*> tables;
    for (const auto& row : ranked)
        tables.push_back(row.second);
    return tables;
}

int TableRegistry::forEach(const QString& gameKey, const std::function<void(TableInterface&)>& call)
{
    // Held weakly: a call may leave the table, destroying this or another controller.
    std::vector<engine::Weak<TableInterface>> tables;
    for (TableInterface* table : tablesOf(gameKey))
        tables.emplace_back(table);
    int called = 0;
    for (const engine::Weak<TableInterface>& table : tables) {
        // Checked again right before each call, since an earlier call may have begun the teardown.
        // A table registered during the loop is not in this copy and is not called.
        if (!reachable(table.get()))
            continue;
        call(*table.get());
        ++called;
    }
    return called;
}

int TableRegistry::forEachLive(const std::function<void(TableInterface&)>& call)
{
    return forEach(services::AppState::instance().currentGameKey, call);
}

} // namespace entry
