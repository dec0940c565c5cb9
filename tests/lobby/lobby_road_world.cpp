/*
 * Joins a client engine to a scripted game server so that a test can move between scenes and
 * exchange real frames. The constructor prepares the scenes and loads the first one; connect()
 * then starts the server and opens the socket, so it comes before push() and waitFor(). Waiting is
 * done by stepping the engine, which keeps the client running while a test looks for a frame or a
 * state. The wire helpers build the expected bytes by hand. Application state, preferences and the
 * connection are shared by the whole process, so the destructor puts them back for the next test.
 */
#include "tests/lobby/lobby_road_world.h"

#include "tests/support/engine_steps.h"
#include "core/net/game_socket.h"
#include "core/net/out_packet.h"
#include "core/net/server_connection.h"
#include "core/services/app_state.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/text.h"
#include "entry/loading_control.h"
#include "entry/table_registry.h"
#include "core/net/command_table.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_scene.h"
#include "lobby/pots_panel.h"
#include "lobby/pots_table.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtEndian>

namespace lobby::test {

namespace wire {

// Asks the client's own command table, so expected codes follow that table and not numbers written
// into the tests.
quint16 code(const char* command)
{
    return quint16(net::CommandTable::GetInstance().CodeOf(QString::fromLatin1(command)));
}

// Keeps the low eight bits: 0x0102 gives 02 and -1 gives FF. str() relies on this for the low half
// of its values.
QByteArray byte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

// Big-endian: 1 becomes 00 00 00 01.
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

// The length takes one byte, so the text may have at most 255 bytes. "minh" gives 04 6D 69 6E 68.
QByteArray ascii(const QByteArray& text)
{
    return byte(int(text.size())) + text;
}

// The length counts UTF-16 units, not bytes, and takes two bytes: "VN" gives 00 02 00 56 00 4E.
QByteArray str(const QString& text)
{
    QByteArray out = byte(int(text.size() >> 8)) + byte(int(text.size()));
    for (const QChar c : text)
        out += byte(c.unicode() >> 8) + byte(c.unicode());
    return out;
}

} // namespace wire

namespace {
// Lives at file level because the scene builder is a plain function that knows no RoadWorld.
int g_registrations = 0;

void buildLobby(engine::Node& root)
{
    engine::Node* lobbyNode = root.createChild(QStringLiteral("Lobby"));
    auto* panel = lobbyNode->addComponent<PotsPanel>();
    for (int slot = 0; slot < PotTable::kSlotCount; ++slot) {
        engine::Node* node = lobbyNode->createChild(QStringLiteral("pot%1").arg(slot));
        panel->setLobbyPotText(slot, node->addComponent<engine::Text>());
    }
    // The lobby's after-login step, as it runs on each return of a logged-in player.
    if (net::ServerConnection::Current()) {
        // A lobby built without a current connection registers nothing and is not counted.
        LastingHandlers::registerLobbyHandlers();
        LastingHandlers::registerUnread();
        ++g_registrations;
    }
}
} // namespace

// The list outlives the table, so a test can still read the balances after the "TLMN" scene is
// gone.
std::vector<RecordingTable::Balance>& RecordingTable::received()
{
    static std::vector<Balance> list;
    return list;
}

void RecordingTable::awake()
{
    entry::TableRegistry::instance().add(QStringLiteral("1"), QStringLiteral("TLMNControler"), this);
}

RoadWorld::RoadWorld(Lobby lobby)
{
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    services::AppState::instance().resetAppState();
    services::AppState::instance().currentGameKey.clear();
    // Left over from an earlier world in the same process, as is the counter below.
    RecordingTable::received().clear();
    g_registrations = 0;
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    if (lobby == Lobby::Real)
        m_engine.scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) { buildLobbyScene(root); });
    else
        m_engine.scenes().registerScene(QStringLiteral("Lobby"), &buildLobby);
    m_engine.scenes().registerScene(QStringLiteral("TLMN"), [](engine::Node& root) {
        root.createChild(QStringLiteral("TLMN"))->addComponent<RecordingTable>();
    });
    m_engine.scenes().registerScene(QStringLiteral("TableList"),
                                    [](engine::Node& root) { root.createChild(QStringLiteral("TableList")); });
    loadScene(QStringLiteral("Main"));
    // Created but not yet listening; connect() starts it.
    m_server = std::make_unique<testsupport::ScriptedServer>();
}

// The connection is dropped while the server still runs. The members go after this body, so the
// preferences leave the temporary file before m_prefsDir deletes its directory.
RoadWorld::~RoadWorld()
{
    net::ServerConnection::Reset();
    net::ServerConnection::setGameServerHost(QString());
    m_server->stop();
    services::AppState::instance().resetAppState();
    services::AppState::instance().currentGameKey.clear();
    platform::services().restoreDefaults();
    engine::Preferences::useFile(QString());
}

QStringList RoadWorld::received(const QStringList& only) const
{
    QStringList out;
    for (const testsupport::ReceivedFrame& f : m_server->receivedFrames()) {
        const QString name = net::CommandTable::GetInstance().NameOfCode(f.code);
        if (only.contains(name))
            out.append(name);
    }
    return out;
}

std::optional<QByteArray> RoadWorld::waitFor(const char* command, int timeoutMs)
{
    const quint16 wanted = wire::code(command);
    std::optional<QByteArray> body;
    stepUntil(
        [&] {
            // A timeout of 0 only polls. Waiting here would hold up the engine, which has to run
            // for the client to send the frame.
            if (auto frame = m_server->waitForFrame(wanted, 0))
                body = frame->body();
            return body.has_value();
        },
        timeoutMs);
    return body;
}

int RoadWorld::registrations()
{
    return g_registrations;
}

bool RoadWorld::connect()
{
    if (!m_server->start())
        return false;
    net::ServerConnection::setGameServerHost(m_server->url().toString());
    net::ServerConnection* connection = net::ServerConnection::CreateConnection();
    engine::Node* screen = m_engine.root().createChild(QStringLiteral("ConnectScreen"));
    connection->GetSocket().Connect(screen);
    // Both ends must agree: the client's socket is open and the server has seen one connection.
    return stepUntil([connection] { return connection->GetSocket().IsOpen(); })
           && m_server->pumpForConnections(1, 5000);
}

void RoadWorld::loadScene(const QString& name)
{
    m_engine.scenes().load(name);
    m_engine.step(1.0 / 60);
    m_engine.step(1.0 / 60);
}

// The seconds are engine time in frames of 1/60, with no sleep between them. Qt's events are
// handled after each frame so that socket data can arrive.
void RoadWorld::step(double seconds)
{
    for (double done = 0; done < seconds; done += 1.0 / 60) {
        m_engine.step(1.0 / 60);
        QCoreApplication::processEvents();
    }
}

bool RoadWorld::stepUntil(const std::function<bool()>& done, int timeoutMs)
{
    return testsupport::stepUntil(m_engine, done, timeoutMs);
}

// The condition `done` should be false before the call; one that already holds says nothing about
// the handler. False means it did not come true within the default time of stepUntil().
bool RoadWorld::push(const char* command, const std::function<void(net::OutPacket&)>& write,
                     const std::function<bool()>& done)
{
    net::OutPacket packet(QString::fromLatin1(command));
    packet.WriteHeader();
    write(packet);
    m_server->push(packet.ToBytes());
    return stepUntil(done);
}

} // namespace lobby::test
