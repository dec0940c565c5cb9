// The table list's ways out that are not a table: back to the lobby, and the shell's panels.
#include "lobby/tablelist/table_list.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "engine/engine.h"
#include "entry/chat/chat_box.h"
#include "entry/openers/recharge_entry.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"

namespace lobby::tablelist {

void TableList::leavePlace()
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
    connection->SendWithHandler(request.ToBytes(), [](protocol::InPacket&) {}, true, 1, this);
}

void TableList::back()
{
    engine()->routines().start(this, entry::LoadingControl::_start());
    // Out of the zone into the game's place, then out of that into the lobby's.
    leavePlace();
    leavePlace();
    engine()->routines().start(this, BackToLobbyRoutine());
    unsubscribeBalance();
}

engine::Routine TableList::BackToLobbyRoutine()
{
    // The cover stays up until the lobby lifts it.
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    services::AppState::instance().currentScreen = QStringLiteral("TableList");
    unsubscribeBalance();
    engine()->scenes().load(QStringLiteral("Lobby"));
    co_await engine::WaitSeconds{0.05};
}

void TableList::showChatBox()
{
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->showChatBox(entry::LoadingControl::CHANNEL_GENERAL);
}

void TableList::openSetting()
{
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->openSettingPanel();
}

void TableList::showRecharePanel()
{
    if (entry::RechargeEntry* recharge = entry::RechargeEntry::instance())
        recharge->showRechargeScene(true);
}

} // namespace lobby::tablelist
