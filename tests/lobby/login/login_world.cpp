/*
 * Sets up the process-wide services, preferences and server address that the real shell and lobby
 * use, so that a login can run without leaving this machine. The constructor puts the doubles in
 * place, gives the server its answers and starts it, but loads no scene. A test may then change
 * the answers, call startLobby() and, once the lobby exists, settleStartup(). What the client sent
 * is read back from the frames the server received.
 */
#include "tests/lobby/login/login_world.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "entry/screen_orientation.h"
#include "lobby/lobby_scene.h"
#include "lobby/login/login_settings.h"
#include "platform/doubles/recording_push_service.h"
#include "platform/services.h"
#include "tests/support/install_double.h"
#include "tests/support/test_data.h"

#include <stdexcept>

namespace lobby::test {

quint16 code(const char* command)
{
    return testsupport::ShellTestWorld::codeOf(command);
}

namespace {

// Runs before and after each world, because the login state and the orientation belong to the
// process and would carry over into the next test.
void resetState()
{
    services::AppState& state = services::AppState::instance();
    state.resetAppState();
    state.isLoggedIn = false;
    state.loginKind.clear();
    entry::screen::setOrientation(entry::ScreenOrientation::LandscapeLeft);
}

void ordinaryAnswers(testsupport::ScriptedServer& s)
{
    using testsupport::replySuccess;
    // Nothing listens on port 1: both country lookups fail at once.
    s.on(code("IP_LOOKUP.URL"), replySuccess(str(QStringLiteral("http://127.0.0.1:1/ip"))));
    s.on(code("LOST_PWD.URL"), replySuccess(str(QStringLiteral("https://account.portal.invalid/lost"))));
    s.on(code("APP.MAINTAIN"), replySuccess(str("0") + str("0") + str(QString())));
    s.on(code("APP.NEW_VERSION"), replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
    // Any other command gets a success reply without fields, so requests a test does not care
    // about are still answered.
    s.onUnmatched(replySuccess());
}

} // namespace

LoginWorld::LoginWorld() : ShellTestWorld(testsupport::testServerOptions(true))
{
    // This address comes from the preferences and not from the server, so it has to be set
    // separately to keep the second lookup on this machine.
    engine::Preferences::setString(QString::fromLatin1(LoginSettings::kCountryFallbackKey),
                                   QStringLiteral("http://127.0.0.1:1/country"));
    platform::Services& services = platform::services();
    services.setPush(std::make_unique<platform::RecordingPushService>());
    // The three raw pointers only give tests access to the installed doubles; this class never
    // deletes them.
    m_opener = testsupport::install<platform::RecordingAddressOpener>(&platform::Services::setAddressOpener);
    m_credentials = testsupport::install<platform::MemoryCredentialStore>(&platform::Services::setCredentials);
    m_social = testsupport::install<platform::TestSocialLogin>(&platform::Services::setSocialLogin);
    services.setDeviceInfo(std::make_unique<platform::FixedDeviceInfo>(QString::fromLatin1(kDeviceId)));
    resetState();

    // The answers are in place before the server starts, so even the first request finds them.
    ordinaryAnswers(server());
    if (!server().start())
        throw std::runtime_error("scripted server did not start");
    net::ServerConnection::setGameServerHost(server().url().toString());
    engine().scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) { buildLobbyScene(root); });
}

LoginWorld::~LoginWorld()
{
    resetState();
}

// Throws instead of returning null, so a test that has not started the lobby stops with a message.
LobbyControl& LoginWorld::lobby()
{
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        throw std::logic_error("no lobby");
    return *lobby;
}

// True as soon as the lobby object exists; its socket may still be closed, which settleStartup()
// waits for.
bool LoginWorld::startLobby()
{
    engine().scenes().load(QStringLiteral("Main"));
    return stepUntil([] { return LobbyControl::instance() != nullptr; }, 2000);
}

// If the socket does not open in time, the second wait is skipped and the result is false.
bool LoginWorld::settleStartup()
{
    return stepUntil([] {
        net::ServerConnection* c = net::ServerConnection::Current();
        return c && c->GetSocket().IsOpen();
    }) && waitFor("APP.NEW_VERSION").has_value();
}

QList<quint16> LoginWorld::codes()
{
    QList<quint16> out;
    for (const testsupport::ReceivedFrame& f : server().receivedFrames())
        out.append(f.code);
    return out;
}

// Counts from the first frame received, start-up included, so a test interested in later requests
// has to compare with an earlier count.
int LoginWorld::count(const char* command)
{
    return int(codes().count(code(command)));
}

} // namespace lobby::test
