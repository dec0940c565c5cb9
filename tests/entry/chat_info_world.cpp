/*
 * Runs a small shell against a scripted server over a real socket, so tests can act on the
 * interface and read both what it shows and what it sent. The constructor swaps in fake platform
 * services, loads the Main scene, starts the server and connects to it. Nothing moves unless the
 * engine is stepped, so waiting for a frame or a panel means stepping until it appears.
 * Preferences, platform services, application state and the server connection are shared by the
 * process; the destructor puts them back, so only one world should exist at a time.
 */
#include "tests/entry/chat_info_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/command_table.h"
#include "core/net/game_socket.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "platform/recording_push_service.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <stdexcept>

namespace entry::test {

quint16 noticeCode(const char* command)
{
    return quint16(net::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

QByteArray noticeFields(const std::function<void(net::OutPacket&)>& write)
{
    // Any command will do: without its header the packet is the fields alone.
    net::OutPacket packet(QStringLiteral("PONG"));
    write(packet);
    return packet.ToBytes();
}

// The upper bound is exclusive: with value 9, a range of 0 to 5 gives 4. An empty range returns
// min first, because std::clamp is undefined when its upper limit is below its lower one.
int FixedRandom::integer(int min, int max)
{
    return max <= min ? min : std::clamp(value, min, max - 1);
}

namespace {
// Runs both when a world is built and when it ends, so neither an earlier test nor this one leaves
// a game key or an open event behind.
void resetState()
{
    services::AppState& state = services::AppState::instance();
    state.resetAppState();
    state.currentGameKey.clear();
    state.eventOpen = false;
}
} // namespace

NoticeWorld::NoticeWorld()
{
    // Preferences and services are replaced before any scene loads, so the shell is built with the
    // fakes in place.
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    platform::services().setPush(std::make_unique<platform::RecordingPushService>());
    auto opener = std::make_unique<platform::RecordingAddressOpener>();
    // The raw pointer is taken before the move, as the services own the object from then on. It is
    // valid only while they hold it; the same goes for m_random.
    m_opener = opener.get();
    platform::services().setAddressOpener(std::move(opener));
    auto random = std::make_unique<FixedRandom>();
    m_random = random.get();
    platform::services().setRandom(std::move(random));
    resetState();
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        LoadingControl::create(root);
    });
    m_engine.scenes().registerScene(QStringLiteral("Lobby"),
                                    [](engine::Node& root) { root.createChild(QStringLiteral("Lobby")); });
    m_engine.scenes().load(QStringLiteral("Main"));
    m_engine.step(1.0 / 60);
    m_engine.step(1.0 / 60);

    m_server = std::make_unique<testsupport::ScriptedServer>();
    // An early return leaves the world unconnected, which is why tests assert connected() first.
    // m_server is already set, so the destructor can still stop it.
    if (!m_server->start())
        return;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    engine::Node* screen = m_engine.root().createChild(QStringLiteral("LobbyScreen"));
    connection->GetSocket().Connect(screen);
    // Both ends have to agree: the client's socket is open, and then the server has seen one
    // connection within 5000 ms.
    m_connected = stepUntil([connection] { return connection->GetSocket().IsOpen(); })
                  && m_server->pumpForConnections(1, 5000);
}

// The client connection goes before the server it talks to. After restoreDefaults() the fakes may
// no longer be used through m_opener or m_random.
NoticeWorld::~NoticeWorld()
{
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    m_server->stop();
    resetState();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

LoadingControl& NoticeWorld::shell()
{
    LoadingControl* shell = LoadingControl::instance();
    if (!shell)
        throw std::logic_error("no shell");
    return *shell;
}

void NoticeWorld::step(double seconds)
{
    testsupport::stepFor(m_engine, seconds);
}

bool NoticeWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

std::optional<testsupport::ReceivedFrame> NoticeWorld::nextFrame(const char* command, int timeoutMs)
{
    std::optional<testsupport::ReceivedFrame> frame;
    const quint16 code = noticeCode(command);
    // Asks the server with a wait of 0, so the engine keeps stepping between looks. When time runs
    // out the result is empty.
    stepUntil([&] { return (frame = m_server->waitForFrame(code, 0)).has_value(); }, timeoutMs);
    return frame;
}

// Counts what the server has received so far without stepping, so step first when expecting 0.
// Frames already returned by nextFrame() are still counted.
int NoticeWorld::framesOf(const char* command) const
{
    const quint16 code = noticeCode(command);
    const auto frames = m_server->receivedFrames();
    return int(std::count_if(frames.begin(), frames.end(),
                             [code](const testsupport::ReceivedFrame& f) { return f.code == code; }));
}

// The text counts only while the panel is on; a hidden panel gives an empty string whatever text
// it last held.
QString NoticeWorld::errorShown()
{
    const ShellLayout& l = shell().layout();
    return l.errorPanel->activeSelf() ? l.errorText->text() : QString();
}

void NoticeWorld::closeError()
{
    shell().showErrorPanel(false);
    // Gives the panel time to close, so that a following errorShown() does not read the old
    // message.
    step(0.4);
}

} // namespace entry::test
