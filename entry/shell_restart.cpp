/*
 * Closes the current connection's socket, if there is one, and then resets the connection either
 * way.
 */
#include "entry/shell_restart.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"

namespace entry {

void dropConnection()
{
    if (net::ServerConnection* current = net::ServerConnection::Current())
        current->GetSocket().Close();
    net::ServerConnection::Reset();
}

} // namespace entry
