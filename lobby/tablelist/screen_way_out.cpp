// The table list's ways out that are not a table: back to the lobby, and the shell's panels.
#include "lobby/tablelist/screen_way_out.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/recharge_entry.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "lobby/tablelist/table_list.h"

namespace lobby::tablelist {

void WayOut::leavePlace()
{
    services::AppState& state = services::AppState::instance();
    state.clientMode = 0;
    state.requestedClientMode = 0;
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    protocol::OutPacket request(QStringLiteral("ENTER_PARENT_PLACE"));
    request.WriteHeader();
    request.WriteString(QString());
    request.WriteByte(state.clientMode);
    connection->request(request.ToBytes(), [](protocol::InPacket&) {}, {.owner = &m_list});
}

void WayOut::back()
{
    engine::Engine* eng = m_list.engine();
    eng->routines().start(&m_list, entry::LoadingControl::_start());
    // Out of the zone into the game's place, then out of that into the lobby's.
    leavePlace();
    leavePlace();
    eng->routines().start(&m_list, BackToLobbyRoutine());
    m_list.header().unsubscribeBalance();
}

engine::Routine WayOut::BackToLobbyRoutine()
{
    // The cover stays up until the lobby lifts it.
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    services::AppState::instance().currentScreen = QStringLiteral("TableList");
    m_list.header().unsubscribeBalance();
    m_list.engine()->scenes().load(QStringLiteral("Lobby"));
    co_await engine::WaitSeconds{0.05};
}

void WayOut::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_GENERAL);
}

void WayOut::openSetting()
{
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->openSettingPanel();
}

void WayOut::showRecharePanel()
{
    if (entry::RechargeEntry* recharge = entry::RechargeEntry::instance())
        recharge->showRechargeScene(true);
}

} // namespace lobby::tablelist
