/*
 * Runs a scripted TLS game server and points the client's current connection at it. The
 * constructor trusts the test CA, connect() starts the server, gives its address to a new
 * connection and steps the world until the socket is open. The destructor clears the static
 * connection settings again, so they don't reach the next test.
 */
#include "tests/entry/forms/forms_server.h"

#include "core/protocol/command_table.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "tests/entry/forms/forms_world.h"
#include "tests/support/test_data.h"

#include <QSslCertificate>

namespace entry::test {

quint16 commandCode(const char* command)
{
    return quint16(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

FormsServer::FormsServer()
{
    testsupport::ServerOptions options;
    options.tls = testsupport::testServerTls();
    net::AddTrustedCaCertificates(QSslCertificate::fromPath(testsupport::testCertPath(QStringLiteral("ca.pem"))));
    m_server = std::make_unique<testsupport::ScriptedServer>(options);
}

FormsServer::~FormsServer()
{
    // The connection is dropped before the server it talks to is stopped.
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    net::ClearTrustedCaCertificates();
    m_server->stop();
}

bool FormsServer::connect(FormsWorld& world)
{
    if (!m_server->start())
        return false;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    engine::Node* screen = world.engine().root().createChild(QStringLiteral("LobbyScreen"));
    connection->GetSocket().Connect(screen);
    // Both ends are awaited: the client's socket by stepping the world, then the server's own
    // count of one connection.
    return world.stepUntil([connection] { return connection->GetSocket().IsOpen(); })
           && m_server->pumpForConnections(1, 5000);
}

} // namespace entry::test
