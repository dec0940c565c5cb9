/*
 * Turns a zone's player list from its packet into records, or into names alone by way of the same
 * reader, so the field order is kept in one place.
 */
#include "entry/chat/zone_players.h"

#include "core/protocol/in_packet.h"
#include "entry/shell_log.h"

namespace entry {

std::optional<std::vector<ZonePlayer>> readZonePlayerRecords(protocol::InPacket& reply)
{
    const int count = reply.ReadShort();
    // Zero is a valid count and gives an empty list, not nullopt.
    if (count < 0) {
        qCWarning(lcShell).noquote() << QStringLiteral("LIST_ZONE_PLAYER: bad count ") + QString::number(count);
        return std::nullopt;
    }
    std::vector<ZonePlayer> players;
    for (int i = 0; i < count; ++i) {
        ZonePlayer player;
        // Fields carry no tags, so the unused ones must still be read: dropping one read would
        // shift all that follow.
        reply.ReadLong();
        player.name = reply.ReadAsciiString();
        reply.ReadByte();
        player.chips = reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadShort();
        player.avatarText = reply.ReadAsciiString();
        player.avatarNumber = reply.ReadShort();
        players.push_back(std::move(player));
    }
    return players;
}

std::optional<QStringList> readZonePlayers(protocol::InPacket& reply)
{
    const std::optional<std::vector<ZonePlayer>> players = readZonePlayerRecords(reply);
    if (!players)
        return std::nullopt;
    QStringList names;
    for (const ZonePlayer& player : *players)
        names.append(player.name);
    return names;
}

} // namespace entry
