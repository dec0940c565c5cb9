/*
 * Sets up the scenes the lobby tests move between and counts handler registrations. The
 * constructor registers either the real lobby or a small one with just a pot panel, adds a table
 * scene whose component records balances, then loads Main. Each load of the small lobby with a
 * connection open registers the lasting handlers again. The count and the recorded balances are
 * static and outlive a world, so a new one clears both.
 */
#include "tests/lobby/road/road_world.h"

#include "core/protocol/out_packet.h"
#include "core/net/server_connection.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/table_registry.h"
#include "lobby/lasting_handlers.h"
#include "lobby/lobby_scene.h"
#include "lobby/pots/panel.h"
#include "lobby/pots/table.h"


namespace lobby::test {

namespace wire {

quint16 code(const char* command)
{
    return testsupport::ShellTestWorld::codeOf(command);
}

} // namespace wire

namespace {
int g_registrations = 0;

// Every pot slot gets a text of its own, so a test can read any slot through the panel.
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
        // Counted only along with a real registration; a lobby built without a connection leaves
        // the number as it is.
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
    // currentGameKey must hold this same key for a balance push to reach the table.
    entry::TableRegistry::instance().add(QStringLiteral("1"), QStringLiteral("TLMNControler"), this);
}

RoadWorld::RoadWorld(Lobby lobby)
{
    RecordingTable::received().clear();
    g_registrations = 0;
    if (lobby == Lobby::Real)
        engine().scenes().registerScene(QStringLiteral("Lobby"), [](engine::Node& root) { buildLobbyScene(root); });
    else
        engine().scenes().registerScene(QStringLiteral("Lobby"), &buildLobby);
    engine().scenes().registerScene(QStringLiteral("TLMN"), [](engine::Node& root) {
        root.createChild(QStringLiteral("TLMN"))->addComponent<RecordingTable>();
    });
    loadScene(QStringLiteral("Main"));
}

int RoadWorld::registrations()
{
    return g_registrations;
}

// Sends the frame first and then steps until done holds; the result tells whether it did.
bool RoadWorld::push(const char* command, const std::function<void(protocol::OutPacket&)>& write,
                     const std::function<bool()>& done)
{
    push(command, write);
    return stepUntil(done);
}

} // namespace lobby::test
