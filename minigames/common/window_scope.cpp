/*
 * Records what a window has running, so that one `clear` can undo it: handlers by command,
 * routines by slot, listeners and tweens in lists. `clear` leaves the scope empty but usable, so
 * the window can fill it again when it is next shown.
 */
#include "minigames/common/window_scope.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "minigames/common/minigames_log.h"

#include <utility>

namespace minigames {

void WindowScope::addLasting(const QString& command, net::PacketHandler handler)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcMiniGames) << "window: no connection for" << command;
        return;
    }
    const QByteArray header = protocol::OutPacket::HeaderOnly(command);
    // Removed first, so that adding a command again replaces its handler; the command itself is
    // listed once.
    connection->RemovePersistentHandler(header);
    connection->AddPersistentHandler(header, std::move(handler), QString(), m_owner);
    if (!m_commands.contains(command))
        m_commands << command;
}

void WindowScope::addListener(std::function<void()> remove)
{
    if (remove)
        m_listeners.push_back(std::move(remove));
}

engine::RoutineRunner* WindowScope::routines() const
{
    // Null without an owner or while the owner has no engine; nothing is started then.
    engine::Engine* eng = m_owner ? m_owner->engine() : nullptr;
    return eng ? &eng->routines() : nullptr;
}

engine::RoutineId WindowScope::startRoutine(int slot, engine::Routine routine)
{
    stopRoutine(slot);
    engine::RoutineRunner* runner = routines();
    if (!runner)
        return 0;
    const engine::RoutineId id = runner->start(m_owner, std::move(routine));
    // An id of 0 is not recorded, which leaves the slot empty.
    if (id)
        m_routines[slot] = id;
    return id;
}

void WindowScope::stopRoutine(int slot)
{
    const auto it = m_routines.find(slot);
    if (it == m_routines.end())
        return;
    const engine::RoutineId id = it->second;
    // The slot is forgotten even when there is no runner left to tell.
    m_routines.erase(it);
    if (engine::RoutineRunner* runner = routines())
        runner->stop(id);
}

bool WindowScope::routineRunning(int slot) const
{
    const auto it = m_routines.find(slot);
    const engine::RoutineRunner* runner = routines();
    // The id of a routine that ended by itself stays in the map, so the runner has the last word.
    return it != m_routines.end() && runner && runner->isRunning(it->second);
}

void WindowScope::addTween(engine::Tween tween)
{
    m_tweens.push_back(std::move(tween));
}

void WindowScope::clear()
{
    // Each container is emptied before it is walked, here and below, so a remover that calls back
    // into the scope can't disturb the loop, and a second `clear` finds nothing to do.
    for (engine::Tween& t : std::exchange(m_tweens, {}))
        if (t.isActive())
            t.kill();
    for (const auto& [slot, id] : std::exchange(m_routines, {}))
        if (engine::RoutineRunner* runner = routines())
            runner->stop(id);
    for (std::function<void()>& remove : std::exchange(m_listeners, {}))
        remove();
    const QStringList commands = std::exchange(m_commands, {});
    if (net::ServerConnection* connection = net::ServerConnection::Current())
        for (const QString& command : commands)
            connection->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(command));
}

} // namespace minigames
