#pragma once

#include "tools/scripted_server/server_options.h"

#include <QObject>
#include <QString>
#include <QWebSocketProtocol>

#include <map>
#include <memory>
#include <optional>

class QWebSocket;
class QWebSocketServer;

namespace testsupport {

class ScriptState;
class ScriptedServer;

// The scripted server's sockets. Lives on the server thread; every method must be called there.
class ServerWorker : public QObject
{
    Q_OBJECT

public:
    ServerWorker(ScriptState& state, ScriptedServer& owner);
    ~ServerWorker() override;

    // Starts listening on 127.0.0.1; the bound port, or 0 with `error` set.
    quint16 listen(const ServerOptions& options, quint16 port, QString* error);
    // Cuts every client and stops listening.
    void shutdown();

    void sendAll(const QByteArray& bytes, MessageKind kind);
    void closeAll(QWebSocketProtocol::CloseCode code, const QString& reason);
    void dropAll();

    void sendTo(quint64 clientId, const QByteArray& bytes, MessageKind kind);
    void closeOne(quint64 clientId, QWebSocketProtocol::CloseCode code, const QString& reason);
    void dropOne(quint64 clientId);

private:
    void acceptPending();
    void onBinary(quint64 clientId, const QByteArray& bytes);
    void onText(quint64 clientId, const QString& text);
    void onDisconnected(quint64 clientId);
    void forget(quint64 clientId, std::optional<int> clientCloseCode = std::nullopt);
    QWebSocket* client(quint64 clientId);

    ScriptState& m_state;
    ScriptedServer& m_owner;
    std::unique_ptr<QWebSocketServer> m_server;
    std::map<quint64, QWebSocket*> m_clients;
    quint64 m_lastId = 0;
};

} // namespace testsupport
