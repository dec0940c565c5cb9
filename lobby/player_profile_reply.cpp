#include "lobby/player_profile_reply.h"

#include "core/services/money_manager.h"
#include "entry/forms/account_requests.h"

namespace lobby {

void PlayerProfileReply::store(protocol::InPacket& reply)
{
    // The one reader of the profile reply (shared with the shell's profile reload).
    entry::accountrequests::applyProfile(reply);
    if (services::MoneyManager* money = services::MoneyManager::instance())
        money->OnLoginUpdateCurrCoin();
}

} // namespace lobby
