#pragma once

#include "tools/scripted_server/server_options.h"

#include <QByteArray>
#include <QString>
#include <QWebSocketProtocol>

namespace testsupport {

class ScriptedServer;

// The connection a frame came from, as handed to a handler: lets it answer that client only.
// Valid while the server object lives; calls after stop() do nothing.
class Session
{
public:
    Session(ScriptedServer& server, quint64 clientId);

    quint64 clientId() const { return m_clientId; }

    void send(const QByteArray& bytes, MessageKind kind = MessageKind::Binary) const;
    void close(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
               const QString& reason = {}) const;
    // Cuts the TCP connection without a close handshake.
    void drop() const;

private:
    ScriptedServer* m_server;
    quint64 m_clientId;
};

} // namespace testsupport
