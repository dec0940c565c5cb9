#include "lobby/player_profile_reply.h"

#include "core/services/app_state.h"
#include "core/services/money_manager.h"
#include "engine/node.h"
#include "engine/widgets/text.h"
#include "entry/forms/account_requests.h"
#include "lobby/lobby_control.h"

namespace lobby {

void PlayerProfileReply::store(net::InPacket& reply)
{
    // The one reader of the profile reply (shared with the shell's profile reload).
    entry::accountrequests::applyProfile(reply);
    const QString name = services::AppState::instance().myName;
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
