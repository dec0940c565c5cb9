#pragma once

// Shared pieces of the socket tests: the recording shell, a log catcher, and a fixture with an
// engine, the dispatcher and a scripted server over ws or wss.
#include "engine/engine.h"
#include "tests/support/log_catcher.h"
#include "tests/support/recording_shell.h"
#include "tools/scripted_server/scripted_server.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>

namespace net::test {

using testsupport::RecordingShell;
using testsupport::LogCatcher;

enum class Transport { Plain, Tls };
inline void PrintTo(Transport t, std::ostream* os)
{
    *os << (t == Transport::Tls ? "wss" : "ws");
}
std::string TransportName(const ::testing::TestParamInfo<Transport>& info);

// Steps the engine (0.016 s a frame) and processes the main thread's events until `done`
// holds or the time is up.
bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, int timeoutMs = 5000);
// A fixed number of frames, with events processed between them.
void StepFrames(engine::Engine& engine, int frames);
// Steps frames for a while so that anything still on its way would have arrived.
void Settle(engine::Engine& engine, int milliseconds = 150);

// The test CA as an extra trusted root of the game connection (and only that).
void TrustTestCa();

class SocketTest : public ::testing::TestWithParam<Transport> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool secure() const { return GetParam() == Transport::Tls; }
    testsupport::ScriptedServer& server() { return *m_server; }
    // A new current connection to the scripted server; false when it did not open.
    bool connect();
    // A fresh recording shell, for the next case of a table.
    void resetShell()
    {
        m_shell.reset();
        m_shell = std::make_unique<RecordingShell>();
    }
    // A node standing for a screen that owns handlers.
    engine::Node* screen(const QString& name = QStringLiteral("Screen"));

    engine::Engine m_engine;
    std::unique_ptr<RecordingShell> m_shell = std::make_unique<RecordingShell>();
    std::unique_ptr<testsupport::ScriptedServer> m_server;
};

} // namespace net::test
