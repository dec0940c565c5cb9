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
#include "lobby/lasting_handlers.h"
#include "lobby/pots_panel.h"
#include "lobby/pots_table.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace lobby::test {

namespace {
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
        LastingHandlers::registerLobbyHandlers();
        LastingHandlers::registerUnread();
        ++g_registrations;
    }
}
} // namespace

std::vector<RecordingTable::Balance>& RecordingTable::received()
{
    static std::vector<Balance> list;
    return list;
}

void RecordingTable::awake()
{
    entry::TableRegistry::instance().add(QStringLiteral("1"), QStringLiteral("TLMNControler"), this);
}

RoadWorld::RoadWorld()
{
    engine::Preferences::useFile(m_prefsDir.filePath(QStringLiteral("prefs.ini")));
    services::AppState::instance().resetAppState();
    services::AppState::instance().currentGameKey.clear();
    RecordingTable::received().clear();
    g_registrations = 0;
    m_engine.scenes().registerScene(QStringLiteral("Main"), [](engine::Node& root) {
        root.createChild(QStringLiteral("Main"));
        entry::LoadingControl::create(root);
    });
    m_engine.scenes().registerScene(QStringLiteral("Lobby"), &buildLobby);
    m_engine.scenes().registerScene(QStringLiteral("TLMN"), [](engine::Node& root) {
        root.createChild(QStringLiteral("TLMN"))->addComponent<RecordingTable>();
    });
    m_engine.scenes().registerScene(QStringLiteral("TableList"),
                                    [](engine::Node& root) { root.createChild(QStringLiteral("TableList")); });
    loadScene(QStringLiteral("Main"));
    m_server = std::make_unique<testsupport::ScriptedServer>();
}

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
    return stepUntil([connection] { return connection->GetSocket().IsOpen(); })
           && m_server->pumpForConnections(1, 5000);
}

void RoadWorld::loadScene(const QString& name)
{
    m_engine.scenes().load(name);
    m_engine.step(1.0 / 60);
    m_engine.step(1.0 / 60);
}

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
