/*
 * Runs the engine and Qt's event loop by hand, so that tests wait for network results by stepping
 * frames until a condition holds. Set-up resets the app state, trusts the test CA, starts a
 * scripted server and points ServerConnection at it; only then can connect() open a connection.
 * Tear-down drops the connection before the server stops, then steps the engine so that queued
 * work runs out while it still exists.
 */
#include "tests/core/net/socket/socket_harness.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "core/services/app_state.h"
#include "tests/support/test_data.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslCertificate>
#include <QThread>

namespace net::test {

std::string TransportName(const ::testing::TestParamInfo<Transport>& info)
{
    return info.param == Transport::Tls ? "Tls" : "Plain";
}

bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        engine.step(0.016);
        // Tested after a step and before the deadline, so even a timeout of 0 gets one full step.
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::usleep(300);
    }
}

void StepFrames(engine::Engine& engine, int frames)
{
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        engine.step(0.016);
    }
}

void Settle(engine::Engine& engine, int milliseconds)
{
    // The condition never holds, so the whole time is used up and the false result means nothing.
    StepUntil(engine, [] { return false; }, milliseconds);
}

void TrustTestCa()
{
    // Clearing first leaves exactly the test CA, however often this is called.
    ClearTrustedCaCertificates();
    AddTrustedCaCertificates(QSslCertificate::fromPath(testsupport::testCertPath(QStringLiteral("ca.pem"))));
}

void SocketTest::SetUp()
{
    services::AppState::instance().resetAppState();
    TrustTestCa();
    testsupport::ServerOptions options;
    if (secure())
        options.tls = testsupport::testServerTls();
    m_server = std::make_unique<testsupport::ScriptedServer>(options);
    ASSERT_TRUE(m_server->start()) << m_server->errorString().toStdString();
    ServerConnection::setGameServerHost(m_server->url().toString());
}

void SocketTest::TearDown()
{
    ServerConnection::Reset();
    ServerConnection::setGameServerHost(QString());
    m_server->stop();
    // Whatever the connection queued dies with this engine's dispatcher.
    StepFrames(m_engine, 2);
}

bool SocketTest::connect()
{
    ServerConnection* connection = ServerConnection::CreateConnection();
    // Shared with the callback, which may still run after a timeout has ended this method.
    auto opened = std::make_shared<bool>(false);
    connection->GetSocket().Connect(screen(QStringLiteral("Lobby")), [opened] { *opened = true; });
    // The client side must open first; then the server has to count the connection too.
    return StepUntil(m_engine, [&] { return *opened; }) && m_server->pumpForConnections(1, 5000);
}

engine::Node* SocketTest::screen(const QString& name)
{
    // Reusing the node lets a test call connect() repeatedly without piling up screens.
    if (engine::Node* existing = m_engine.root().findChild(name))
        return existing;
    return m_engine.root().createChild(name);
}

} // namespace net::test
