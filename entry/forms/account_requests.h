#pragma once

#include <QString>
#include <functional>

namespace engine {
class Object;
}
namespace protocol {
class InPacket;
}

// The two requests of the account panels. Both go over the current connection with a
// one-shot reply handler bound to `owner`; with no usable connection nothing is sent (false).
namespace entry::accountrequests {

// "PHONE.ACTIVE": the reply's page address goes to `onAddress`.
bool requestActivationPage(const engine::Object* owner, std::function<void(const QString& address)> onAddress);

// "PLAYER_PROFILE" for the logged-in player; the reply is stored by applyProfile.
bool requestProfileReload(const engine::Object* owner);

// Reads a profile reply and stores it in the app state; the balances go through the app
// state's balance change, so every shown balance moves with them.
void applyProfile(protocol::InPacket& reply);

} // namespace entry::accountrequests
