/*
 * Decides whether a leave goes out now or waits for the match end, then carries it through.
 * press() and matchEnded() lead to leave(), which sends the request; its reply loads the table
 * list, and an error puts the flags back. kicked() skips the request and goes straight to the
 * list. m_requesting blocks a second request while one is open, and m_leaving blocks everything
 * once the table is being left.
 */
#include "games/table/leave_flow.h"

#include "core/net/server_connection.h"
#include "core/protocol/in_packet.h"
#include "core/protocol/out_packet.h"
#include "core/services/app_state.h"
#include "core/services/shell_dialogs.h"
#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene_manager.h"
#include "entry/chat/chat_box.h"
#include "entry/effects/coin_effects.h"
#include "entry/shell.h"
#include "games/table/games_log.h"
#include "games/table/processing_request.h"

#include <utility>

namespace games::table {

bool LeaveFlow::mustStay() const
{
    // Once the match is over the hook is not asked, so its answer may lag behind. A missing hook
    // means the player may go.
    return !m_matchOver && m_hooks.mustStay && m_hooks.mustStay();
}

void LeaveFlow::press()
{
    if (m_leaving || m_requesting)
        return;
    if (!mustStay()) {
        // Set without calling the hook: a leave that goes out at once needs no notice.
        m_registered = true;
        leave();
        return;
    }
    m_registered = !m_registered;
    // Remembers that the player saw a notice, so a refusal knows whether there is one to take
    // back.
    m_announced = m_registered;
    if (m_hooks.registered)
        m_hooks.registered(m_registered);
}

void LeaveFlow::matchEnded()
{
    // Must come before leave(), since mustStay() reads it.
    m_matchOver = true;
    if (m_registered)
        leave();
}

bool LeaveFlow::leave()
{
    if (m_leaving || m_requesting)
        return false;
    if (mustStay() && !m_registered)
        return false;
    if (entry::CoinEffects* coins = entry::CoinEffects::instance())
        coins->delCoins();
    request();
    return true;
}

void LeaveFlow::request()
{
    net::ServerConnection* connection = net::ServerConnection::Current();
    if (!connection)
        return;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    protocol::OutPacket frame(QStringLiteral("ENTER_PARENT_PLACE"));
    frame.WriteHeader();
    frame.WriteString(QString());
    frame.WriteByte(0);
    // Set before sending, and cleared by both the reply and the error; while it stays set, press()
    // and leave() do nothing.
    m_requesting = true;
    requestWithProcessing(*connection, frame.ToBytes(), [this](protocol::InPacket&) {
        m_requesting = false;
        goToTableList(m_screenName);
    }, {.owner = m_owner, .onError = [this](const QString&) {
        // The error is shown; the table goes on following the server.
        m_requesting = false;
        // Nor does the refused leave wait for the match end: the player is told it is off.
        m_registered = false;
        // The exchange clears the flag, so the notice is taken back once, and only if it was
        // given.
        if (std::exchange(m_announced, false) && m_hooks.registered)
            m_hooks.registered(false);
        qCInfo(lcGames) << "table: leaving" << m_screenName << "refused";
        if (entry::LoadingControl* shell = entry::LoadingControl::instance())
            shell->hideLoadingCover();
    }});
}

void LeaveFlow::kicked(const QString& message)
{
    if (m_leaving)
        return;
    if (!message.isEmpty())
        Utils::ShowError(message);
    // The added letter makes the stored marker differ from that of an ordinary leave.
    goToTableList(m_screenName + QLatin1Char('K'));
}

void LeaveFlow::goToTableList(const QString& marker)
{
    // Set first, so a press or a kick arriving during the steps below is ignored.
    m_leaving = true;
    // The player watches no more only once the table let go: a refused leave keeps the modes.
    services::AppState& state = services::AppState::instance();
    state.clientMode = 0;
    state.requestedClientMode = 0;
    // The table lets go of its handlers and tweens before the next scene is loaded.
    if (m_hooks.onAccepted)
        m_hooks.onAccepted();
    if (entry::ChatBox* chat = entry::ChatBox::instance())
        chat->closeChatPanel();
    services::AppState::instance().currentScreen = marker;
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->showLoadingCover();
    if (engine::Engine* eng = m_owner ? m_owner->engine() : nullptr)
        eng->scenes().load(QStringLiteral("TableList"));
}

} // namespace games::table
