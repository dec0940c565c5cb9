#pragma once

// Shared pieces of the socket tests: a recording shell, a log catcher, and a fixture with an
// engine, the dispatcher and a scripted server over ws or wss.
#include "core/net/shell_port.h"
#include "engine/engine.h"
#include "tests/support/log_catcher.h"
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

// The shell as a test double: records what the connection asks of it.
class RecordingShell : public ShellPort {
public:
    RecordingShell() { setShellPort(this); }
    ~RecordingShell() override { setShellPort(nullptr); }

    double silenceCounter() const override { return silence; }
    void startSilenceCount() override { setSilence(0); }
    void stopSilenceCount() override { setSilence(-1); }
    void showProcessing(bool on) override { processing.append(on); }
    void showError(const QString& text) override { errors.append(text); }
    void showError2(const QString& text) override { errors.append(text); }
    void showDisconnectPanel(bool on) override { if (on) ++disconnectPanels; }
    void setDisconnectText(const QString& text) override { disconnectTexts.append(text); }
    void hideLoadingCover() override { ++coverHidden; }
    void showConfirmDialog(const QString& text, std::function<void()>) override { confirms.append(text); }
    void closeConfirmDialog() override {}
    void notEnoughChip(const QString& text) override { errors.append(text); }
    void showQuestion(const QString& text, std::function<void()>) override { confirms.append(text); }
    QString avatarLoadingSprite() const override { return QStringLiteral("loading"); }
    QString avatarFallbackSprite() const override { return QStringLiteral("fallback"); }
    QString builtInAvatarSprite(int index) const override { return QString::number(index); }

    void setSilence(double seconds)
    {
        silence = seconds;
        silenceHistory.append(seconds);
    }

    double silence = -1;
    QList<double> silenceHistory;
    QList<bool> processing;
    QStringList errors;
    QStringList confirms;
    int disconnectPanels = 0;
    QStringList disconnectTexts;
    int coverHidden = 0;
};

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
