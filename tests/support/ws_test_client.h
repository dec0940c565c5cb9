#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>
#include <QUrl>
#include <QWebSocket>

#include <optional>

namespace testsupport {

// A plain QWebSocket client on the calling thread that records everything it sees. The wait
// helpers process that thread's events, so the connection makes progress while they wait.
class WsTestClient : public QObject
{
    Q_OBJECT

public:
    explicit WsTestClient(std::optional<QSslConfiguration> tls = std::nullopt);

    void open(const QUrl& url);
    void send(const QByteArray& frame);
    void close();

    // True once connected; false at the timeout or as soon as the attempt failed.
    bool waitConnected(int timeoutMs = 5000);
    bool waitDisconnected(int timeoutMs = 5000);
    bool waitForBinary(int count, int timeoutMs = 5000);
    bool waitForText(int count, int timeoutMs = 5000);

    bool isConnected() const { return m_connected; }
    bool everConnected() const { return m_everConnected; }
    bool isDisconnected() const { return m_disconnected; }
    const QList<QByteArray>& binaryMessages() const { return m_binary; }
    const QStringList& textMessages() const { return m_text; }
    const QList<QSslError>& sslErrors() const { return m_sslErrors; }
    const QList<QAbstractSocket::SocketError>& errors() const { return m_errors; }
    QWebSocketProtocol::CloseCode closeCode() const { return m_socket.closeCode(); }
    QString closeReason() const { return m_socket.closeReason(); }
    QWebSocket& socket() { return m_socket; }

private:
    QWebSocket m_socket;
    QList<QByteArray> m_binary;
    QStringList m_text;
    QList<QSslError> m_sslErrors;
    QList<QAbstractSocket::SocketError> m_errors;
    bool m_connected = false;
    bool m_everConnected = false;
    bool m_disconnected = false;
};

} // namespace testsupport
