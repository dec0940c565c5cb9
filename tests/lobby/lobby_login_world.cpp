/*
 * Sets up and tears down the surroundings of a lobby test, and encodes the fields its frames are
 * made of. The constructor swaps process-wide services for test doubles, starts the scripted
 * server and registers the scenes; startLobby then loads the first scene. From there a test
 * alternates between stepping the engine and looking at what the server received, mostly through
 * waitFor. The destructor undoes the process-wide changes, so worlds must follow one another and
 * not overlap.
 */
#include "tests/lobby/lobby_login_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/command_table.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "entry/loading_control.h"
#include "entry/screen_orientation.h"
#include "lobby/lobby_scene.h"
#include "lobby/login/login_settings.h"
#include "platform/recording_push_service.h"
#include "platform/services.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/frames.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslCertificate>
#include <QtEndian>
#include <stdexcept>

namespace lobby::test {

quint16 code(const char* command)
{
    return quint16(net::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

// The length takes one byte, so the text may have at most 255 bytes.
QByteArray ascii(const QByteArray& text)
{
    return byte(int(text.size())) + text;
}

QByteArray asciiLong(const QByteArray& text)
{
    return int32(qint32(text.size())) + text;
}

// The length counts UTF-16 units, not bytes, and each unit follows high byte first. "10" becomes
// 00 02 00 31 00 30, and an empty text is just 00 00. The two length bytes allow up to 65535
// units.
QByteArray str(const QString& text)
{
    QByteArray out;
    out.append(char((text.size() >> 8) & 0xFF));
    out.append(char(text.size() & 0xFF));
    for (const QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

QByteArray byte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

// Big-endian: 1000 becomes 00 00 03 E8.
QByteArray int32(qint32 value)
{
    QByteArray out(4, 0);
    qToBigEndian(value, out.data());
    return out;
}

QByteArray int64(qint64 value)
{
    QByteArray out(8, 0);
    qToBigEndian(value, out.data());
    return out;
}

namespace {

// Runs at both ends of a world, because the app state and the orientation outlive it and would
// reach the next test.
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
    // No maintenance and no new version, so by default the start-up chain runs to its end without
    // a dialog.
    s.on(code("APP.MAINTAIN"), replySuccess(str("0") + str("0") + str(QString())));
    s.on(code("APP.NEW_VERSION"), replySuccess(str("0") + str("0") + str(QString()) + str(QString())));
    // Any other command gets a success without fields, so a test scripts only the replies it cares
    // about.
    s.onUnmatched(replySuccess());
}

} // namespace

LoginWorld::LoginWorld()
{
    // The file has to be switched first, so that the setting below lands in the temporary
    // directory.
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    engine::Preferences::setString(QString::fromLatin1(LoginSettings::kCountryFallbackKey),
                                   QStringLiteral("http://127.0.0.1:1/country"));
    platform::Services& services = platform::services();
    services.setPush(std::make_unique<platform::RecordingPushService>());
    auto opener = std::make_unique<platform::RecordingAddressOpener>();
    // The raw pointer is taken before the move. The services own the object from then on, and the
    // world's accessors only borrow it.
    m_opener = opener.get();
    services.setAddressOpener(std::move(opener));
    auto credentials = std::make_unique<platform::MemoryCredentialStore>();
    m_credentials = credentials.get();
    services.setCredentials(std::move(credentials));
    auto social = std::make_unique<platform::TestSocialLogin>();
    m_social = social.get();
    services.setSocialLogin(std::move(social));
    services.setDeviceInfo(std::make_unique<platform::FixedDeviceInfo>(QString::fromLatin1(kDeviceId)));
    resetState();

    testsupport::ServerOptions options;
    options.tls = testsupport::testServerTls();
    // The client must trust the test authority before it connects, or the TLS handshake with the
    // scripted server fails.
    net::AddTrustedCaCertificates(QSslCertificate::fromPath(testsupport::testCertPath(QStringLiteral("ca.pem"))));
    m_server = std::make_unique<testsupport::ScriptedServer>(options);
    ordinaryAnswers(*m_server);
    if (!m_server->start())
        throw std::runtime_error("scripted server did not start");
    // The address is read after the start, when the server is listening.
    net::ServerConnection::setGameServerHost(m_server->url().toString());

    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    m_engine.scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) { buildLobbyScene(root); });
}

LoginWorld::~LoginWorld()
{
    // The client's connection goes first, while its server is still running. The preferences leave
    // the temporary file here too, before the directory is removed along with the members.
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    net::ClearTrustedCaCertificates();
    m_server->stop();
    resetState();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

LobbyControl& LoginWorld::lobby()
{
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        throw std::logic_error("no lobby");
    return *lobby;
}

bool LoginWorld::startLobby()
{
    m_engine.scenes().load(QStringLiteral("Main"));
    return stepUntil([] { return LobbyControl::instance() != nullptr; }, 2000);
}

// The version check is the last link of the chain, so its arrival means that the maintenance check
// was passed. If a test scripts a maintenance notice or error, this times out and returns false.
bool LoginWorld::settleStartup()
{
    return stepUntil([] {
        net::ServerConnection* c = net::ServerConnection::Current();
        return c && c->GetSocket().IsOpen();
    }) && waitFor("APP.NEW_VERSION").has_value();
}

void LoginWorld::step(double seconds, double frame)
{
    testsupport::stepFor(m_engine, seconds, frame);
}

bool LoginWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

std::optional<QByteArray> LoginWorld::waitFor(const char* command, int timeoutMs)
{
    const quint16 wanted = code(command);
    std::optional<QByteArray> body;
    // The server is polled with a zero timeout, so the waiting is done by engine steps and the
    // client keeps running between looks. On timeout the result is empty.
    stepUntil(
        [&] {
            if (auto frame = m_server->waitForFrame(wanted, 0))
                body = frame->body();
            return body.has_value();
        },
        timeoutMs);
    return body;
}

QList<quint16> LoginWorld::codes() const
{
    QList<quint16> out;
    for (const testsupport::ReceivedFrame& f : m_server->receivedFrames())
        out.append(f.code);
    return out;
}

// Counts what has arrived so far without stepping or pumping, so a test for "nothing sent" has to
// give the frame time to arrive first.
int LoginWorld::count(const char* command) const
{
    return int(codes().count(code(command)));
}

} // namespace lobby::test
