#pragma once

// The world the lobby's login tests run in: the real shell (scene "Main") and the real lobby
// (scene "Lobby") against a scripted game server over TLS, with a temporary preference file,
// a fixed device, a credential store in memory, a recording address opener and a social
// sign-in the test decides.
#include "engine/engine.h"
#include "lobby/lobby_control.h"
#include "platform/fixed_device_info.h"
#include "platform/memory_credential_store.h"
#include "platform/recording_address_opener.h"
#include "platform/test_social_login.h"
#include "tools/scripted_server/scripted_server.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace lobby::test {

quint16 code(const char* command);

// Field encoders for expected frames, written independently of the client's writer.
QByteArray ascii(const QByteArray& text);
QByteArray asciiLong(const QByteArray& text);
QByteArray str(const QString& text);
QByteArray byte(int value);
QByteArray int32(qint32 value);
QByteArray int64(qint64 value);

class LoginWorld {
public:
    static constexpr const char* kDeviceId = "Dev-ABC-42";

    // Starts the server with the lobby's ordinary answers; the shell starts (and loads the
    // lobby) on the first step unless `serverFirst` is false, when the test drives that.
    LoginWorld();
    ~LoginWorld();
    LoginWorld(const LoginWorld&) = delete;
    LoginWorld& operator=(const LoginWorld&) = delete;

    engine::Engine& engine() { return m_engine; }
    testsupport::ScriptedServer& server() { return *m_server; }
    platform::TestSocialLogin& social() { return *m_social; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    platform::MemoryCredentialStore& credentials() { return *m_credentials; }
    LobbyControl& lobby();

    // Loads "Main", whose shell loads "Lobby", and steps until the lobby lives.
    bool startLobby();
    // Steps until the lobby's socket is open and the start-up checks are answered.
    bool settleStartup();

    void step(double seconds, double frame = 1.0 / 60);
    bool stepUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Pumps until a frame of the command arrived (and was handled); its body after the code.
    std::optional<QByteArray> waitFor(const char* command, int timeoutMs = 5000);
    // The codes received so far, in order.
    QList<quint16> codes() const;
    int count(const char* command) const;

private:
    QTemporaryDir m_prefsDir;
    engine::Engine m_engine;
    std::unique_ptr<testsupport::ScriptedServer> m_server;
    platform::TestSocialLogin* m_social = nullptr;
    platform::RecordingAddressOpener* m_opener = nullptr;
    platform::MemoryCredentialStore* m_credentials = nullptr;
};

} // namespace lobby::test
