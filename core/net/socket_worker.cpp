#include "core/net/socket_worker.h"

#include "core/net/net_log.h"

#include <QDebug>
#include <QSslError>
#include <QWebSocket>

namespace net {

SocketWorker::SocketWorker(Events events) : m_events(std::move(events)) {}

SocketWorker::~SocketWorker()
{
    cutOff();
    if (m_abandoned)
        m_abandoned->abort();
}

void SocketWorker::open(const QUrl& url, std::uint64_t generation, const QSslConfiguration& tls)
{
    cutOff();
    m_abandoned.reset(); // not inside its own notification: we run from a posted call
    m_tlsRefused = false;
    m_client = std::make_unique<QWebSocket>();
    QWebSocket* c = m_client.get();
    c->setMaxAllowedIncomingFrameSize(kMaxIncomingBytes);
    c->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
    if (url.scheme() == QLatin1String("wss"))
        c->setSslConfiguration(tls);

    connect(c, &QWebSocket::connected, this, [this, generation] { m_events.opened(generation); });
    connect(c, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& frame) {
        if (!m_events.binary(frame))
            abandon();
    });
    connect(c, &QWebSocket::textMessageReceived, this, [this](const QString&) {
        abandon();
        m_events.malformed(QStringLiteral("a text message: the game protocol is binary only"));
    });
    connect(c, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, c](QAbstractSocket::SocketError error) {
                const QString why = c->errorString();
                const bool tlsRefused = m_tlsRefused || error == QAbstractSocket::SslHandshakeFailedError;
                abandon();
                m_events.error(why, tlsRefused);
            });
    // Certificate problems are reported and never ignored: the handshake fails, and the
    // error notification above gives the connection up. The reason is written in every build:
    // a player's report of an insecure connection needs it.
    connect(c, &QWebSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
        m_tlsRefused = true;
        for (const QSslError& e : errors) {
            qCWarning(lcNet).noquote() << "game connection: certificate refused:" << e.errorString();
        }
    });
    connect(c, &QWebSocket::disconnected, this, &SocketWorker::onDisconnected);
    c->open(url);
}

bool SocketWorker::send(const QByteArray& frame)
{
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState) {
        m_client->sendBinaryMessage(frame);
        return true;
    }
    qCWarning(lcNet) << "a frame sent before the connection was open was dropped";
    return false;
}

void SocketWorker::close()
{
    if (!m_client)
        return;
    QWebSocket* c = m_client.get();
    c->disconnect(this);
    c->close();
}

void SocketWorker::closeForQuit()
{
    if (!m_client)
        return;
    QWebSocket* c = m_client.get();
    c->disconnect(this);
    c->close(QWebSocketProtocol::CloseCodeGoingAway);
    c->flush();
}

void SocketWorker::abandon()
{
    if (!m_client)
        return;
    cutOff();
    m_abandoned->abort();
}

void SocketWorker::onDisconnected()
{
    if (m_client && m_client->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData) {
        abandon();
        m_events.malformed(QStringLiteral("a message over the 1 MiB limit"));
        return;
    }
    m_events.closed();
}

void SocketWorker::cutOff()
{
    if (!m_client)
        return;
    m_client->disconnect(this);
    // Kept until the next open or the end of the thread: we may be inside its own notification.
    m_abandoned = std::move(m_client);
}

} // namespace net
