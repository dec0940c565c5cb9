/*
 * Forwards a handler's replies to the server together with the stored client id. It holds no
 * socket, so copies of a session are cheap and address the same client.
 */
#include "tools/scripted_server/session.h"

#include "tools/scripted_server/scripted_server.h"

namespace testsupport {

Session::Session(ScriptedServer& server, quint64 clientId)
    : m_server(&server)
    , m_clientId(clientId)
{
}

void Session::send(const QByteArray& bytes, MessageKind kind) const
{
    m_server->sendTo(m_clientId, bytes, kind);
}

void Session::close(QWebSocketProtocol::CloseCode code, const QString& reason) const
{
    m_server->closeClient(m_clientId, code, reason);
}

void Session::drop() const
{
    m_server->dropClient(m_clientId);
}

} // namespace testsupport
