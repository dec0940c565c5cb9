/*
 * Runs the server end of the sockets: it accepts clients, gives each a number, hands their binary
 * frames to the script state and carries out sends, closes and drops. Sockets are looked up by
 * number in one map, so a call for a client that has left finds nothing and does nothing. A client
 * leaves that map before its departure is reported, first to the state and then to the leave
 * observer. Clients can arrive only after listen() has succeeded.
 */
#include "tools/scripted_server/server_worker.h"

#include "tools/scripted_server/frames.h"
#include "tools/scripted_server/script_state.h"
#include "tools/scripted_server/session.h"
#include "tools/scripted_server/tls_setup.h"

#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>

#include <exception>
#include <vector>

namespace testsupport {

namespace {

void sendOn(QWebSocket* socket, const QByteArray& bytes, MessageKind kind)
{
    // Text is decoded as UTF-8 first, so bytes that are not valid UTF-8 do not reach the client
    // unchanged.
    if (kind == MessageKind::Text)
        socket->sendTextMessage(QString::fromUtf8(bytes));
    else
        socket->sendBinaryMessage(bytes);
}

} // namespace

ServerWorker::ServerWorker(ScriptState& state, ScriptedServer& owner)
    : m_state(state)
    , m_owner(owner)
{
}

ServerWorker::~ServerWorker()
{
    // After an earlier shutdown() this finds no clients and no server and does nothing. With
    // clients left it still calls into m_state, which must therefore outlive the worker.
    shutdown();
}

// Binds the `port` argument; options.port is not read here. `error` must not be null, as the
// failure paths write to it unchecked.
quint16 ServerWorker::listen(const ServerOptions& options, quint16 port, QString* error)
{
    const bool secure = options.tls.has_value();
    m_server = std::make_unique<QWebSocketServer>(QStringLiteral("scripted-server"),
                                                  secure ? QWebSocketServer::SecureMode
                                                         : QWebSocketServer::NonSecureMode);
    if (secure) {
        const auto tls = serverTlsConfiguration(*options.tls, error);
        if (!tls) {
            m_server.reset();
            return 0;
        }
        m_server->setSslConfiguration(*tls);
    }
    connect(m_server.get(), &QWebSocketServer::newConnection, this, &ServerWorker::acceptPending);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        *error = m_server->errorString();
        m_server.reset();
        return 0;
    }
    return m_server->serverPort();
}

void ServerWorker::shutdown()
{
    // The map is emptied first, so an observer that calls back in during the loop finds no client
    // to act on. Detaching each socket before abort() keeps its disconnected signal from reaching
    // onDisconnected(), which leaves this loop to report the departure.
    const auto clients = std::move(m_clients);
    m_clients.clear();
    for (const auto& [id, socket] : clients) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
        m_state.connectionClosed();
        if (const LeaveObserver observer = m_state.leaveObserver())
            observer(id);
    }
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        m_server.reset();
    }
}

void ServerWorker::sendAll(const QByteArray& bytes, MessageKind kind)
{
    for (const auto& [id, socket] : m_clients)
        sendOn(socket, bytes, kind);
}

void ServerWorker::closeAll(QWebSocketProtocol::CloseCode code, const QString& reason)
{
    // The ids are copied because a disconnect reported during close() would make forget() erase
    // from the map being walked.
    std::vector<quint64> ids;
    for (const auto& entry : m_clients)
        ids.push_back(entry.first);
    for (const quint64 id : ids)
        closeOne(id, code, reason);
}

void ServerWorker::dropAll()
{
    // dropOne() erases its entry, which would invalidate a loop over m_clients itself.
    std::vector<quint64> ids;
    for (const auto& entry : m_clients)
        ids.push_back(entry.first);
    for (const quint64 id : ids)
        dropOne(id);
}

void ServerWorker::sendTo(quint64 clientId, const QByteArray& bytes, MessageKind kind)
{
    if (QWebSocket* socket = client(clientId))
        sendOn(socket, bytes, kind);
}

void ServerWorker::closeOne(quint64 clientId, QWebSocketProtocol::CloseCode code, const QString& reason)
{
    // The count drops once the client answers the close and the socket reports disconnected.
    if (QWebSocket* socket = client(clientId))
        socket->close(code, reason);
}

void ServerWorker::dropOne(quint64 clientId)
{
    QWebSocket* socket = client(clientId);
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    forget(clientId);
}

void ServerWorker::acceptPending()
{
    // One signal may stand for several waiting connections, so the queue is emptied. Ids start at
    // 1 and are not reused, even after another listen().
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        const quint64 id = ++m_lastId;
        m_clients[id] = socket;
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, id](const QByteArray& bytes) { onBinary(id, bytes); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { onText(id, text); });
        connect(socket, &QWebSocket::disconnected, this, [this, id] { onDisconnected(id); });
        m_state.connectionOpened(socket->requestUrl().path());
    }
}

void ServerWorker::onBinary(quint64 clientId, const QByteArray& bytes)
{
    const std::optional<quint16> code = frameCode(bytes);
    if (!code) {
        m_state.recordFailure(QStringLiteral("frame of %1 byte(s) from client %2, too short for a code")
                                  .arg(bytes.size())
                                  .arg(clientId));
        return;
    }
    const ReceivedFrame frame{clientId, *code, bytes};
    if (const FrameObserver observer = m_state.observer())
        observer(frame);
    if (const Handler handler = m_state.route(frame)) {
        Session session(m_owner, clientId);
        try {
            handler(frame, session);
        } catch (const std::exception& e) {
            m_state.recordFailure(QStringLiteral("handler for frame %1 threw: %2")
                                      .arg(frame.code)
                                      .arg(QString::fromUtf8(e.what())));
        }
    }
    // Recorded last, also when the handler threw a std::exception, so a recorded frame has already
    // been through observer and handler. Frames too short for a code never get here.
    m_state.recordFrame(frame);
}

void ServerWorker::onText(quint64 clientId, const QString& text)
{
    m_state.recordFailure(QStringLiteral("text message from client %1 (%2 characters); the protocol is binary")
                              .arg(clientId)
                              .arg(text.size()));
}

void ServerWorker::onDisconnected(quint64 clientId)
{
    if (QWebSocket* socket = client(clientId)) {
        socket->disconnect(this);
        // Qt reports the normal code also for a client that sent no close frame; a client that
        // says it is going away sent one.
        const int code = int(socket->closeCode());
        // Code 1006 means that no close frame came, so it is passed on as no code; 1001, for
        // example, is passed on as 1001.
        forget(clientId, code == QWebSocketProtocol::CloseCodeAbnormalDisconnection ? std::nullopt
                                                                                    : std::optional<int>(code));
    }
}

void ServerWorker::forget(quint64 clientId, std::optional<int> clientCloseCode)
{
    const auto found = m_clients.find(clientId);
    if (found == m_clients.end())
        return;
    // Deletion is deferred because this can run inside one of the socket's own signals.
    found->second->deleteLater();
    m_clients.erase(found);
    m_state.connectionClosed(clientCloseCode);
    if (const LeaveObserver observer = m_state.leaveObserver())
        observer(clientId);
}

QWebSocket* ServerWorker::client(quint64 clientId)
{
    const auto found = m_clients.find(clientId);
    return found == m_clients.end() ? nullptr : found->second;
}

} // namespace testsupport
