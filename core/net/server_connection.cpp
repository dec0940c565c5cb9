/*
 * Owns the current connection and forwards requests and handler registrations to its socket. A
 * separate flag tells whether that connection is still usable: clearing it retires the socket but
 * leaves the object in place until it is replaced or reset. Current() can therefore be non-null
 * while connected() is false.
 */
#include "core/net/server_connection.h"

#include "core/net/game_socket.h"

#include <QCoreApplication>
#include <atomic>

namespace net {

namespace {
std::unique_ptr<ServerConnection> g_current;
std::atomic<bool> g_connected{false};
} // namespace

ServerConnection::ServerConnection() : m_socket(std::make_unique<GameSocket>(connectableAddress())) {}

// Defined here, where GameSocket is a complete type, because the unique_ptr member needs that to
// delete it.
ServerConnection::~ServerConnection() = default;

ServerConnection* ServerConnection::Current()
{
    return g_current.get();
}

bool ServerConnection::connected()
{
    return g_connected;
}

void ServerConnection::setConnected(bool on)
{
    g_connected = on;
    // The flag is cleared before the socket retires, and the IsRetired test keeps a repeated call
    // from retiring it twice.
    if (!on && g_current && !g_current->m_socket->IsRetired())
        g_current->m_socket->Retire();
}

ServerConnection* ServerConnection::CreateConnection()
{
    // The socket's thread must stop while the application still exists, not among the statics.
    static const bool cleanUpRegistered = [] {
        qAddPostRoutine(&ServerConnection::Reset);
        return true;
    }();
    Q_UNUSED(cleanUpRegistered);
    // The constructor throws when the address is refused. Nothing has been swapped by then, so the
    // existing connection and the flag stay as they were.
    std::unique_ptr<ServerConnection> next(new ServerConnection());
    // The new connection is in place before the old one is destroyed, so anything that destruction
    // runs sees the new one through Current().
    std::unique_ptr<ServerConnection> previous = std::exchange(g_current, std::move(next));
    g_connected = true;
    // Its socket is retired and closed: late frames and notifications of it are ignored.
    previous.reset();
    return g_current.get();
}

void ServerConnection::Reset()
{
    // Moved out first, so Current() is already null while the connection is being destroyed.
    std::unique_ptr<ServerConnection> previous = std::move(g_current);
    g_connected = false;
    previous.reset();
}

void ServerConnection::request(const QByteArray& frame, PacketHandler onReply, RequestOptions options)
{
    m_socket->request(frame, std::move(onReply), std::move(options));
}

void ServerConnection::SendWithHandler(const QByteArray& frame, PacketHandler handler, bool registerHandler, int track)
{
    m_socket->SendOneShot(frame, std::move(handler), registerHandler, track);
}

void ServerConnection::AddPersistentHandler(const QByteArray& frame, PacketHandler handler, const QString& logName,
                                            const engine::Object* owner)
{
    m_socket->AddPersistentHandler(frame, std::move(handler), logName, owner);
}

void ServerConnection::RemovePersistentHandler(const QByteArray& frame)
{
    m_socket->RemovePersistentHandler(frame);
}

GameSocket& ServerConnection::GetSocket()
{
    return *m_socket;
}

} // namespace net
