/*
 * Asks the server which bonus buttons to show and switches them on from its reply, passes the VIP
 * question to the shell's settings and copies the invitation preference into the shell. The shell,
 * its settings and the lobby are looked up anew in each step and may be absent.
 */
#include "lobby/after_login/buttons.h"

#include "core/net/identification.h"
#include "core/protocol/in_packet.h"
#include "engine/node.h"
#include "engine/preferences.h"
#include "engine/widgets/button.h"
#include "entry/openers/settings_entry.h"
#include "entry/shell.h"
#include "lobby/after_login/send.h"
#include "lobby/lobby_control.h"
#include "lobby/lobby_log.h"

#include <QDebug>

namespace lobby {

void AfterLoginButtons::checkShowButton()
{
    const entry::LoadingControl* shell = entry::LoadingControl::instance();
    protocol::OutPacket p = afterlogin::request("BONUS_BUTTON.SHOW");
    p.WriteString(Utils::ProductVersionTag());
    p.WriteString(Utils::AppVersion());
    // Without a shell an empty string is still written, so the request keeps its three strings.
    p.WriteString(shell ? shell->countryCode : QString());
    afterlogin::send(p, &AfterLoginButtons::onBonusButtons);
}

void AfterLoginButtons::onBonusButtons(protocol::InPacket& reply)
{
    // The reads must keep this order, as the packet is read in sequence: transfer first, then
    // exchange.
    const qint32 transfer = reply.ReadInt();
    const qint32 exchange = reply.ReadInt();
    LobbyControl* lobby = LobbyControl::instance();
    if (!lobby)
        return;
    const LobbyLayout& l = lobby->layout();
    if (transfer == 1 && l.button_MoneyTransfer)
        l.button_MoneyTransfer->node()->setActive(true);
    if (exchange == 1 && l.button_DoiThuong)
        l.button_DoiThuong->node()->setActive(true);
}

void AfterLoginButtons::checkVipButton()
{
    if (entry::SettingsEntry* settings = entry::SettingsEntry::instance())
        settings->checkVipButton();
    else
        qCWarning(lcLobby) << "lobby: no shell settings to ask for the VIP button";
}

void AfterLoginButtons::readInvitePreference()
{
    // An unset preference reads as 0, which leaves bandInvitation false.
    if (entry::LoadingControl* shell = entry::LoadingControl::instance())
        shell->bandInvitation = engine::Preferences::getInt(QStringLiteral("invite"), 0) == 1;
}

} // namespace lobby
