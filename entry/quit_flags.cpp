#include "entry/quit_flags.h"

#include "entry/table_interface.h"
#include "entry/table_registry.h"
#include "engine/object.h"

#include <QList>
#include <utility>
#include <vector>

namespace entry {

QStringList QuitFlags::controllersOf(const QString& gameKey)
{
    static const QList<std::pair<QString, QStringList>> table = {
        {QStringLiteral("1"), {QStringLiteral("BoardManager"), QStringLiteral("TLMNControler")}},
        {QStringLiteral("maubinh"), {QStringLiteral("MauBinhController")}},
        {QStringLiteral("xocdia"), {QStringLiteral("XocDiaControler")}},
        {QStringLiteral("0"), {QStringLiteral("PhomController")}},
        {QStringLiteral("xito"), {QStringLiteral("XiToController")}},
        {QStringLiteral("blackjack"), {QStringLiteral("XiDachController")}},
        {QStringLiteral("chan"), {QStringLiteral("ChanController")}},
    };
    for (const auto& row : table)
        if (row.first == gameKey)
            return row.second;
    return {};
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
        if (!table || table->isDestroying())
            continue;
        table->setRegQuit(true);
        ++set;
    }
    return set;
}

} // namespace entry
