#pragma once

#include "core/net/packet_handler.h"
#include "core/net/request_options.h"

#include <QString>
#include <functional>

namespace protocol {
class OutPacket;
}

namespace entry {

// Sends one request of the shell's social panels with a one-shot reply handler, with the
// options named (its owner, above all). `fields` writes the command's fields after its header.
// With no usable connection, or a field the wire cannot carry (a name outside ASCII, a text
// too long), the request is logged and dropped. True when it went out.
bool sendNoticeRequest(const QString& command, const std::function<void(protocol::OutPacket&)>& fields,
                       net::PacketHandler onReply, net::RequestOptions options);

} // namespace entry
