#pragma once

#include "core/net/packet_handler.h"
#include "core/net/request_options.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace entry {

// How the chat's frames go out. A frame that cannot be built, or no connection to send it
// on, is logged and nothing is sent.
namespace ChatRequests {

// With a one-shot reply handler, sent with the options named (its owner, its error handler).
bool request(const std::function<QByteArray()>& build, net::PacketHandler onReply, net::RequestOptions options);
// Without a handler, register off and not tracked ("CHAT.SEND", "BROADCAST").
bool post(const std::function<QByteArray()>& build);

} // namespace ChatRequests

} // namespace entry
