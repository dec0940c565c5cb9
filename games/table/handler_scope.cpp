/*
 * Registers persistent packet handlers on the current connection and remembers their command
 * names, so that one call can remove them all.
 */
#include "games/table/handler_scope.h"

#include "core/net/server_connection.h"
#include "core/protocol/out_packet.h"
#include "games/table/games_log.h"

namespace games::table {

void HandlerScope::add(const QString& command, net::PacketHandler handler)
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection) {
        qCWarning(lcGames) << "table: no connection for" << command;
        return;
    }
    const QByteArray header = protocol::OutPacket::HeaderOnly(command);
    // Removing first makes a second add for the same command a replacement.
    connection->RemovePersistentHandler(header);
    connection->AddPersistentHandler(header, std::move(handler), command, m_owner);
    if (!m_commands.contains(command))
        m_commands << command;
}

void HandlerScope::removeAll()
{
    // The list is emptied before the connection is checked, so a repeated call, such as the
    // destructor's, has nothing left to remove.
    const QStringList commands = std::exchange(m_commands, {});
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    for (const QString& command : commands)
        connection->RemovePersistentHandler(protocol::OutPacket::HeaderOnly(command));
}

} // namespace games::table
