/*
 * Runs a scripted server and points the client's process-wide connection settings at it, so a test
 * can talk over a real socket. The constructor picks plain or TLS, connect() starts the server and
 * opens the socket from a node of the world, and the destructor resets the shared connection state
 * before it stops the server.
 */
#include "tests/entry/shell/shell_server.h"

#include "core/protocol/command_table.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "tests/entry/shell/shell_world.h"
#include "tests/support/test_data.h"

#include <QSslCertificate>

namespace entry::test {

quint16 codeOf(const char* command)
{
    return quint16(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

ServerLink::ServerLink(bool tls) : m_tls(tls)
{
    testsupport::ServerOptions options;
    if (tls) {
        options.tls = testsupport::testServerTls();
        net::AddTrustedCaCertificates(
            QSslCertificate::fromPath(testsupport::testCertPath(QStringLiteral("ca.pem"))));
    }
    m_server = std::make_unique<testsupport::ScriptedServer>(options);
}

ServerLink::~ServerLink()
{
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    net::ClearTrustedCaCertificates();
    m_server->stop();
}

bool ServerLink::connect(ShellWorld& world)
{
    if (!m_server->isRunning() && !m_server->start())
        return false;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    engine::Node* screen = world.engine().root().createChild(QStringLiteral("LobbyScreen"));
    connection->GetSocket().Connect(screen);
    // Engine steps drive the client side and the pump drives the server side. Both must see the
    // connection, and the server wait is skipped when the client never opens.
    return world.stepUntil([connection] { return connection->GetSocket().IsOpen(); })
           && m_server->pumpForConnections(1, 5000);
}

QString ServerLink::failures() const
{
    return m_server->failures().join(u'\n');
}

} // namespace entry::test
