#pragma once

#include <QStringList>
#include <optional>

namespace protocol {
class InPacket;
}

namespace entry {

// The one reader of a "LIST_ZONE_PLAYER" reply: the players' names, read whole (a reply cut
// short throws ProtocolError). Each record carries more than the name; only the name is used.
// A negative count gives nothing.
std::optional<QStringList> readZonePlayers(protocol::InPacket& reply);

} // namespace entry
