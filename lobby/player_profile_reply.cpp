#include "lobby/player_profile_reply.h"

#include "core/services/app_state.h"
#include "core/services/money_manager.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "lobby/lobby_control.h"

namespace lobby {

void PlayerProfileReply::store(net::InPacket& reply)
{
    const QString name = reply.ReadAsciiString();
    const QString displayName = reply.ReadString();
    const QString avatarId = reply.ReadAsciiString();
    reply.ReadByte();
    reply.ReadAsciiString();
    reply.ReadString();
    const qint64 chips = reply.ReadLong();
    const qint64 man = reply.ReadLong();
    const QString phone = reply.ReadAsciiString();

    services::AppState& state = services::AppState::instance();
    state.myName = name;
    state.myDisplayName = displayName;
    state.myAvatarId = avatarId;
    state.myPhone = phone;
    state.raiseBalanceChanged(QStringLiteral("chip"), chips);
    state.raiseBalanceChanged(QStringLiteral("man"), man);
    if (services::MoneyManager* money = services::MoneyManager::instance())
        money->OnLoginUpdateCurrCoin();
    if (LobbyControl* lobby = LobbyControl::instance()) {
        const LobbyLayout& l = lobby->layout();
        if (engine::Text* label = l.lobbyTxtList[LobbyLayout::kNameTxt])
            label->setText(name.left(9));
        if (l.header)
            l.header->setActive(true);
    }
}

} // namespace lobby
