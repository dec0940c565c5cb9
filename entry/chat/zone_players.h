#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace entry {

// One player of a "LIST_ZONE_PLAYER" reply, as far as any screen shows it.
struct ZonePlayer {
    QString name;
    std::int64_t chips = 0;
    QString avatarText;
    int avatarNumber = 0;
};

// The one reader of a "LIST_ZONE_PLAYER" reply, read whole (a reply cut short throws
// ProtocolError). A negative count gives nothing.
std::optional<std::vector<ZonePlayer>> readZonePlayerRecords(protocol::InPacket& reply);
// The same reply's names alone.
std::optional<QStringList> readZonePlayers(protocol::InPacket& reply);

} // namespace entry
