#pragma once

#include "engine/object.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace entry {

class TableInterface;

// The one way to reach a table: each live table controller registers itself here under its
// game key and its controller's name. A registration ends when the table is destroyed, so a
// table that is gone (or being destroyed) is never reached.
class TableRegistry {
public:
    static TableRegistry& instance();

    // The controllers the catalog names for a game key, in the order they are called; none
    // for a key without tables.
    static QStringList controllersOf(const QString& gameKey);

    // A second registration of the same key and controller replaces the first. Null, an
    // empty key or an empty name is logged and refused.
    void add(const QString& gameKey, const QString& controller, TableInterface* table);
    // Ends every registration of the table.
    void remove(const TableInterface* table);

    // The live table registered under the key as that controller, or null.
    TableInterface* find(const QString& gameKey, const QString& controller);
    // The key's live tables: the controllers of controllersOf in that order, then any other in
    // the order they registered.
    std::vector<TableInterface*> tablesOf(const QString& gameKey);

    // Calls `call` on each live table of the key (of AppState's current game key); a table
    // that an earlier call destroyed is skipped. Returns how many were called.
    int forEach(const QString& gameKey, const std::function<void(TableInterface&)>& call);
    int forEachLive(const std::function<void(TableInterface&)>& call);

private:
    struct Entry {
        QString gameKey;
        QString controller;
        engine::Weak<TableInterface> table;
    };
    void prune();

    std::vector<Entry> m_entries; // in registration order
};

} // namespace entry
