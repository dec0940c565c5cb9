/*
 * Keeps the games in one vector, where a row is found by zone key, game key or table scene through
 * linear searches. Adding a row either appends it or merges it over the rows that share a key with
 * it, so no two rows share a non-empty zone key or game key. Lookups return pointers into the
 * vector, which stay usable only until the next add or clear.
 */
#include "entry/game_catalog.h"

#include "entry/shell_log.h"

#include <QDebug>
#include <algorithm>
#include <cstddef>

namespace entry {

namespace {

// Empty keys never match, so two rows that both lack a zone key stay separate games.
bool sameKey(const QString& a, const QString& b)
{
    return !a.isEmpty() && a == b;
}

} // namespace

GameCatalog& GameCatalog::instance()
{
    static GameCatalog catalog;
    return catalog;
}

bool GameCatalog::add(GameRow row)
{
    if (row.zoneKey.isEmpty() && row.gameKey.isEmpty()) {
        qCWarning(lcShell) << "catalog: a game row without a zone key or a game key is refused" << row.title;
        return false;
    }
    const auto known = [&row](const GameRow& old) {
        return sameKey(old.zoneKey, row.zoneKey) || sameKey(old.gameKey, row.gameKey);
    };
    // Counted only after the refusal above, so a refused row leaves the revision as it was.
    ++m_revision;
    const auto first = std::find_if(m_rows.begin(), m_rows.end(), known);
    if (first == m_rows.end()) {
        m_rows.push_back(std::move(row));
        return true;
    }
    // The new row takes the first one's place; any other row it shares a key with goes.
    const auto place = first - m_rows.begin();
    *first = std::move(row);
    const GameRow& kept = m_rows[size_t(place)];
    // Rows before the place cannot match, since it was the first match for these keys. Going from
    // the back keeps the remaining indexes valid while erasing. With rows (a,1) and (b,2), adding
    // (b,1) replaces the first and erases the second, which shares b.
    for (auto i = m_rows.size(); i-- > size_t(place) + 1;)
        if (sameKey(m_rows[i].zoneKey, kept.zoneKey) || sameKey(m_rows[i].gameKey, kept.gameKey))
            m_rows.erase(m_rows.begin() + std::ptrdiff_t(i));
    return true;
}

const GameRow* GameCatalog::byZoneKey(const QString& zoneKey) const
{
    for (const GameRow& row : m_rows)
        if (sameKey(row.zoneKey, zoneKey))
            return &row;
    return nullptr;
}

const GameRow* GameCatalog::byGameKey(const QString& gameKey) const
{
    for (const GameRow& row : m_rows)
        if (sameKey(row.gameKey, gameKey))
            return &row;
    return nullptr;
}

const GameRow* GameCatalog::byTableScene(const QString& scene) const
{
    for (const GameRow& row : m_rows)
        if (row.table && sameKey(row.table->scene, scene))
            return &row;
    return nullptr;
}

const TableGameFacts* GameCatalog::tableGame(const QString& gameKey) const
{
    const GameRow* row = byGameKey(gameKey);
    return row && row->table ? &*row->table : nullptr;
}

} // namespace entry
