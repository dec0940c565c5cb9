#include "games/table/placeholder_table.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "entry/shell.h"
#include "games/table/games_log.h"


namespace games {

PlaceholderTable::PlaceholderTable(QString sceneName, engine::Button* leaveButton)
    : m_sceneName(std::move(sceneName)), m_leaveButton(leaveButton)
{
}

void PlaceholderTable::start()
{
    // The table list put the loading cover up before loading this scene.
    if (engine::Engine* eng = engine())
        eng->routines().start(this, entry::LoadingControl::_start());
}

void PlaceholderTable::leaveTable()
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (m_leaving || !connection)
        return;
    m_leaving = true;
    if (m_leaveButton)
        m_leaveButton->setInteractable(false);
    services::AppState& state = services::AppState::instance();
    state.clientMode = 0;
    state.requestedClientMode = 0;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    protocol::OutPacket request(QStringLiteral("ENTER_PARENT_PLACE"));
    request.WriteHeader();
    request.WriteString(QString());
    request.WriteByte(state.clientMode);
    connection->request(request.ToBytes(), [this](protocol::InPacket& reply) { onLeft(reply); },
                        {.owner = this, .onError = [this](const QString&) { onLeaveRefused(); }});
}

void PlaceholderTable::onLeft(protocol::InPacket&)
{
    // The table list reads its own name here: back from a table, it only asks for the levels.
    services::AppState::instance().currentScreen = m_sceneName;
    if (engine::Engine* eng = engine())
        eng->scenes().load(QStringLiteral("TableList"));
}

void PlaceholderTable::onLeaveRefused()
{
    // The connection has shown the error; the player may try again.
    qCInfo(lcGames) << "placeholder table: leaving" << m_sceneName << "refused";
    m_leaving = false;
    if (m_leaveButton)
        m_leaveButton->setInteractable(true);
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->hideLoadingCover();
}

} // namespace games
