#pragma once

// The world the lobby's login tests run in: the real shell (scene "Main") and the real lobby
// (scene "Lobby") against a scripted game server over TLS, with a temporary preference file,
// a fixed device, a credential store in memory, a recording address opener and a social
// sign-in the test decides.
#include "lobby/lobby_control.h"
#include "platform/doubles/fixed_device_info.h"
#include "platform/doubles/memory_credential_store.h"
#include "platform/doubles/recording_address_opener.h"
#include "platform/doubles/test_social_login.h"
#include "tests/support/shell_test_world.h"
#include "tests/support/wire_fields.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace lobby::test {

quint16 code(const char* command);

// Field encoders for expected frames.
using testsupport::wire::ascii;
using testsupport::wire::asciiLong;
using testsupport::wire::byte;
using testsupport::wire::int32;
using testsupport::wire::int64;
using testsupport::wire::str;

class LoginWorld : public testsupport::ShellTestWorld {
public:
    static constexpr const char* kDeviceId = "Dev-ABC-42";

    // Starts the server (over TLS) with the lobby's ordinary answers; the test starts the lobby.
    LoginWorld();
    ~LoginWorld() override;

    platform::TestSocialLogin& social() { return *m_social; }
    platform::RecordingAddressOpener& opener() { return *m_opener; }
    platform::MemoryCredentialStore& credentials() { return *m_credentials; }
    LobbyControl& lobby();

    // Loads "Main", whose shell loads "Lobby", and steps until the lobby lives.
    bool startLobby();
    // Steps until the lobby's socket is open and the start-up checks are answered.
    bool settleStartup();

    // The codes received so far, in order.
    QList<quint16> codes();
    int count(const char* command);

private:
    platform::TestSocialLogin* m_social = nullptr;
    platform::RecordingAddressOpener* m_opener = nullptr;
    platform::MemoryCredentialStore* m_credentials = nullptr;
};

} // namespace lobby::test
