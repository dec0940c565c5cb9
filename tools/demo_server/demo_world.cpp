/*
 * Keeps the state the rules share: balances by player name, and accounts, visitors and rooms. A
 * login ties a connection to an account and opens its balance; openRoom then builds a room from
 * the visitor's path, level and seats. Only the ledger locks; the maps of DemoWorld rely on
 * staying on one thread.
 */
#include "tools/demo_server/demo_world.h"

#include "tools/demo_server/table/table_room.h"

#include <numeric>

namespace demo {

qint64 Ledger::open(const QByteArray& name, qint64 opening)
{
    std::lock_guard lock(m_mutex);
    // try_emplace leaves an existing balance alone, so logging in again does not refill the chips.
    return m_balances.try_emplace(name, opening).first->second;
}

qint64 Ledger::add(const QByteArray& name, qint64 delta)
{
    std::lock_guard lock(m_mutex);
    return m_balances[name] += delta;
}

std::optional<qint64> Ledger::balanceOf(const QByteArray& name) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_balances.find(name);
    if (it == m_balances.end())
        return std::nullopt;
    return it->second;
}

std::map<QByteArray, qint64> Ledger::balances() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, which later plays do not change.
    return m_balances;
}

qint64 Ledger::total() const
{
    std::lock_guard lock(m_mutex);
    return std::accumulate(m_balances.begin(), m_balances.end(), qint64(0),
                           [](qint64 sum, const auto& entry) { return sum + entry.second; });
}

DemoWorld::DemoWorld(TableSettings settings) : m_settings(settings)
{
    // Registered up front so that a login under this name finds the fixed id and does not draw a
    // new one.
    m_accounts.emplace(kDemoPlayerName, Account{});
}

const Account& DemoWorld::logIn(quint64 clientId, const QByteArray& name)
{
    auto it = m_accounts.find(name);
    // The id is raised before use, so the first new name gets 1002.
    if (it == m_accounts.end())
        it = m_accounts.emplace(name, Account{name, ++m_lastUserId}).first;
    m_ledger.open(name, kDemoOpeningChips);
    visitor(clientId).account = it->second;
    return it->second;
}

// Defined here, where table_room.h makes TableRoom complete, as the unique_ptr members need for
// deletion.
DemoWorld::~DemoWorld() = default;

void DemoWorld::addRoomKind(const QByteArray& gameKey, RoomMaker make)
{
    m_roomKinds[gameKey] = std::move(make);
}

TableRoom* DemoWorld::room(quint64 clientId) const
{
    const auto it = m_rooms.find(clientId);
    return it == m_rooms.end() ? nullptr : it->second.get();
}

TableRoom* DemoWorld::openRoom(testsupport::ScriptedServer& server, quint64 clientId)
{
    if (TableRoom* open = room(clientId))
        return open;
    const Visitor& v = visitor(clientId);
    const QByteArray game = v.path.isEmpty() ? QByteArray("1") : v.path.front();
    const auto kind = m_roomKinds.find(game);
    if (kind == m_roomKinds.end())
        return nullptr;
    TableSettings settings = m_settings;
    // A created table for 4 gets 3 bots; 0 seats keeps the configured number.
    if (v.seats >= 2)
        settings.bots = v.seats - 1;
    // With seed 1 the rooms get 1, 2, 3 and so on, whichever connection opens them.
    std::unique_ptr<TableRoom> made =
        kind->second(RoomSetup{server, clientId, v, betOfLevel(game, v.level), settings, m_settings.seed + m_roomsOpened++, m_ledger});
    // Read before the move below, which leaves `made` null.
    TableRoom* result = made.get();
    if (made)
        m_rooms[clientId] = std::move(made);
    return result;
}

void DemoWorld::closeRoom(quint64 clientId)
{
    // Destroys the room, so pointers from room() or openRoom() dangle afterwards. The visitor
    // entry stays.
    m_rooms.erase(clientId);
}

void DemoWorld::forget(quint64 clientId)
{
    m_rooms.erase(clientId);
    m_visitors.erase(clientId);
    // These run last, when the visitor is already erased; calling visitor() from one would create
    // a blank entry again.
    for (const auto& forgetter : m_forgetters)
        forgetter(clientId);
}

void DemoWorld::addForgetter(std::function<void(quint64 clientId)> forget)
{
    m_forgetters.push_back(std::move(forget));
}

} // namespace demo
