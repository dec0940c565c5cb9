/*
 * Turns the signals of a QWebSocket into flags and growing lists, which the wait helpers poll
 * while they pump events. Nothing is recorded unless events are processed, so a test calls open or
 * send and then a wait before it reads the results.
 */
#include "tests/support/ws_test_client.h"

#include "tools/scripted_server/pump_until.h"

namespace testsupport {

WsTestClient::WsTestClient(std::optional<QSslConfiguration> tls)
{
    if (tls)
        m_socket.setSslConfiguration(*tls);
    connect(&m_socket, &QWebSocket::connected, this, [this] {
        m_connected = true;
        m_everConnected = true;
    });
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        m_connected = false;
        m_disconnected = true;
    });
    connect(&m_socket, &QWebSocket::binaryMessageReceived, this,
            [this](const QByteArray& message) { m_binary.append(message); });
    connect(&m_socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& message) { m_text.append(message); });
    connect(&m_socket, &QWebSocket::sslErrors, this,
            [this](const QList<QSslError>& errors) { m_sslErrors.append(errors); });
    // Qt 6.4 names this signal error(); the getter of the same name needs the overload pick.
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError error) { m_errors.append(error); });
}

void WsTestClient::open(const QUrl& url)
{
    // A flag left from an earlier connection would end the next waitConnected at once.
    m_disconnected = false;
    m_socket.open(url);
}

void WsTestClient::send(const QByteArray& frame)
{
    m_socket.sendBinaryMessage(frame);
}

void WsTestClient::close()
{
    m_socket.close();
}

bool WsTestClient::waitConnected(int timeoutMs)
{
    // The wait also ends on a failure, so its own result is ignored and the flag decides.
    pumpUntil([this] { return m_connected || m_disconnected || !m_errors.isEmpty(); }, timeoutMs);
    return m_connected;
}

bool WsTestClient::waitDisconnected(int timeoutMs)
{
    return pumpUntil([this] { return m_disconnected; }, timeoutMs);
}

// `count` is a total since construction: with two messages recorded, pass 3 to wait for another.
bool WsTestClient::waitForBinary(int count, int timeoutMs)
{
    return pumpUntil([&] { return m_binary.size() >= count; }, timeoutMs);
}

bool WsTestClient::waitForText(int count, int timeoutMs)
{
    return pumpUntil([&] { return m_text.size() >= count; }, timeoutMs);
}

} // namespace testsupport
