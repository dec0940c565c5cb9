#pragma once

#include "core/net/packet_handler.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace engine {
class Object;
}

namespace entry {

// How the chat's frames go out. A frame that cannot be built, or no connection to send it
// on, is logged and nothing is sent.
namespace ChatRequests {

// With a one-shot reply handler bound to `owner`, register on and tracked; `onError` runs
// after the error reply is handled.
bool request(const std::function<QByteArray()>& build, net::PacketHandler onReply, const engine::Object* owner,
             net::ErrorHandler onError = {});
// Without a handler, register off and not tracked ("CHAT.SEND", "BROADCAST").
bool post(const std::function<QByteArray()>& build);

} // namespace ChatRequests

} // namespace entry
