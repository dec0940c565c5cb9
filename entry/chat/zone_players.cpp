#include "entry/chat/zone_players.h"

#include "core/protocol/in_packet.h"
#include "entry/shell_log.h"

namespace entry {

std::optional<QStringList> readZonePlayers(protocol::InPacket& reply)
{
    const int count = reply.ReadShort();
    if (count < 0) {
        qCWarning(lcShell).noquote() << QStringLiteral("LIST_ZONE_PLAYER: bad count ") + QString::number(count);
        return std::nullopt;
    }
    QStringList names;
    for (int i = 0; i < count; ++i) {
        reply.ReadLong();
        names.append(reply.ReadAsciiString());
        reply.ReadByte();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadShort();
        reply.ReadAsciiString();
        reply.ReadShort();
    }
    return names;
}

} // namespace entry
