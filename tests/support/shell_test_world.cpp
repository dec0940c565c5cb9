/*
 * Builds a client world around an engine and puts the process-wide state it touches back when it
 * ends. Preferences, app state, trusted certificates, platform services and the server connection
 * are shared by the whole process, so the constructor and destructor must cover the same ground.
 * Scenes are registered first, then loaded, and only stepping the engine builds them. Traffic runs
 * between the client's connection and a scripted server made on demand: connect() opens it, push()
 * sends to the client, and the frame helpers poll the server while the engine runs.
 */
#include "tests/support/shell_test_world.h"

#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/net/tls_trust.h"
#include "core/protocol/command_table.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "entry/shell.h"
#include "platform/services.h"
#include "tests/support/engine_steps.h"
#include "tests/support/test_data.h"
#include "tools/scripted_server/handler.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {
// Runs at both ends of a world, so neither what an earlier test left nor what this one leaves can
// leak into another.
void resetAppState()
{
    services::AppState& state = services::AppState::instance();
    state.resetAppState();
    // A reset keeps these across a restart; each world starts without them.
    state.pendingNotEnoughChip.clear();
    state.currentGameKey.clear();
    state.verifiedPhone.clear();
    state.activationRequested = false;
    // A table entered in one world would otherwise ask the next world's server for its mode.
    state.requestedClientMode = 0;
    state.clientMode = 0;
}
} // namespace

ShellTestWorld::ShellTestWorld(ServerOptions serverOptions) : m_serverOptions(std::move(serverOptions))
{
    // The preferences are redirected before anything else, so that all later reads and writes go
    // to the temporary file.
    engine::Preferences::useFile(prefsFile());
    resetAppState();
    if (m_serverOptions.tls)
        net::AddTrustedCaCertificates(QSslCertificate::fromPath(testCertPath(QStringLiteral("ca.pem"))));
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    registerStandIn(QStringLiteral("Lobby"));
    registerStandIn(QStringLiteral("TableList"));
}

// The client's connection goes before the server stops, so the client does not live through a lost
// server during teardown. The engine is a member and is destroyed only after this body, when the
// default services and preferences are already back.
ShellTestWorld::~ShellTestWorld()
{
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    if (m_server)
        m_server->stop();
    if (m_serverOptions.tls)
        net::ClearTrustedCaCertificates();
    resetAppState();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

entry::LoadingControl& ShellTestWorld::shell()
{
    entry::LoadingControl* shell = entry::LoadingControl::instance();
    if (!shell)
        throw std::logic_error("no shell");
    return *shell;
}

void ShellTestWorld::startShell(int frames)
{
    m_engine.scenes().load(QStringLiteral("Main"));
    for (int i = 0; i < frames; ++i)
        m_engine.step(1.0 / 60);
}

void ShellTestWorld::registerStandIn(const QString& scene)
{
    // The scene name is captured by value because the builder runs at a later load, long after the
    // argument is gone.
    m_engine.scenes().registerScene(scene, [scene](engine::Node& root) { root.createChild(scene); });
}

void ShellTestWorld::loadScene(const QString& name, int frames)
{
    m_engine.scenes().load(name);
    for (int i = 0; i < frames; ++i)
        m_engine.step(1.0 / 60);
}

// Skips nodes that are being destroyed, since those of the scene just left can still hang under
// the root. Returns an empty string when no scene node is there.
QString ShellTestWorld::shownScene()
{
    for (const auto& child : m_engine.root().children())
        if (!child->keepOnLoad() && !child->isDestroying())
            return child->name();
    return QString();
}

void ShellTestWorld::step(double seconds, double frame)
{
    stepFor(m_engine, seconds, frame);
}

bool ShellTestWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    // Qualified because the member of the same name hides the free function.
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

// Unlike stepUntil(), this waits without moving the engine's clock, which roundTrip() relies on.
bool ShellTestWorld::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::waitUntil(m_engine, done, timeoutMs);
}

ScriptedServer& ShellTestWorld::server()
{
    if (!m_server)
        m_server = std::make_unique<ScriptedServer>(m_serverOptions);
    return *m_server;
}

// The server has to be running before its URL is read, as the URL holds the port. Success needs
// both ends: the client's socket is open and the server has counted exactly one connection.
bool ShellTestWorld::connect()
{
    if (!server().start())
        return false;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    engine::Node* owner = m_engine.root().createChild(QStringLiteral("ConnectionOwner"));
    // Without this the next scene load would destroy the node the socket was connected with.
    owner->setKeepOnLoad(true);
    connection->GetSocket().Connect(owner);
    return stepUntil([connection] { return connection->GetSocket().IsOpen(); })
           && m_server->pumpForConnections(1, 5000);
}

void ShellTestWorld::push(const char* command, const std::function<void(protocol::OutPacket&)>& write)
{
    protocol::OutPacket packet(QString::fromLatin1(command));
    packet.WriteHeader();
    if (write)
        write(packet);
    server().push(packet.ToBytes());
}

std::optional<ReceivedFrame> ShellTestWorld::nextFrame(const char* command, int timeoutMs)
{
    std::optional<ReceivedFrame> frame;
    const quint16 code = codeOf(command);
    // Polls with a timeout of 0 so that the engine keeps stepping; a blocking wait would stall the
    // client that is to send the frame. A hit takes the frame from the server, so calling again
    // gives the next one of that command.
    stepUntil([&] { return bool(frame = server().waitForFrame(code, 0)); }, timeoutMs);
    return frame;
}

std::optional<QByteArray> ShellTestWorld::waitFor(const char* command, int timeoutMs)
{
    const std::optional<ReceivedFrame> frame = nextFrame(command, timeoutMs);
    return frame ? std::optional<QByteArray>(frame->body()) : std::nullopt;
}

bool ShellTestWorld::roundTrip()
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection || !m_server)
        return false;
    // A command the client never sends itself, answered here and nowhere else.
    const char* marker = "GET_REMAIN_DURATION";
    // The rule stays after the call and the marker is recorded like any other frame, so an
    // unfiltered receivedCommands() lists it too.
    m_server->on(codeOf(marker), replySuccess());
    protocol::OutPacket request{QString::fromLatin1(marker)};
    request.WriteHeader();
    // Shared with the callback, which could still be held after a timeout, when a local flag would
    // be gone.
    auto answered = std::make_shared<bool>(false);
    engine::Node* owner = m_engine.root().createChild(QStringLiteral("RoundTrip"));
    // A scene loaded meanwhile (a reply that leaves a screen) must not take the marker's owner.
    owner->setKeepOnLoad(true);
    connection->request(request.ToBytes(), [answered](protocol::InPacket&) { *answered = true; },
                        {.owner = owner, .track = false});
    const bool done = waitUntil([answered] { return *answered; });
    owner->destroy();
    return done;
}

// Reads the whole record without taking anything, so frames already handed out by nextFrame() are
// listed as well.
QStringList ShellTestWorld::receivedCommands(const QStringList& only)
{
    QStringList names;
    for (const ReceivedFrame& frame : server().receivedFrames()) {
        const QString name = protocol::CommandTable::GetInstance().NameOfCode(frame.code);
        if (only.isEmpty() || only.contains(name))
            names.append(name);
    }
    return names;
}

quint16 ShellTestWorld::codeOf(const char* command)
{
    return quint16(protocol::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

QByteArray ShellTestWorld::reply(const char* command, const std::function<void(protocol::OutPacket&)>& write)
{
    protocol::OutPacket packet(QString::fromLatin1(command));
    packet.WriteHeader();
    // The status byte stands between the header and the fields; without `write` the reply ends
    // here.
    packet.WriteByte(0);
    if (write)
        write(packet);
    return packet.ToBytes();
}

} // namespace testsupport
