/*
 * Decodes two table replies field by field. Each read moves the packet on, so the order of the
 * calls is the wire format, and values nobody needs are still read to reach the next ones. A
 * negative count ends the reading with nullopt, which callers can tell from a valid empty list or
 * a maximum bet of 0.
 */
#include "lobby/tablelist/zone_tables.h"

#include "core/net/log_hook.h"
#include "core/protocol/in_packet.h"
#include "lobby/lobby_log.h"

namespace lobby::tablelist {

namespace {

// True means the caller has to stop; zero is a valid count and just skips the loop.
bool badCount(const char* what, int count)
{
    if (count >= 0)
        return false;
    qCWarning(lcLobby) << "table list:" << what << "with a negative count" << count;
    return true;
}

} // namespace

std::optional<std::vector<TableEntry>> readFreeTables(protocol::InPacket& reply, int level, int capacity,
                                                      const std::vector<std::int32_t>& amounts)
{
    const std::int32_t count = reply.ReadInt();
    if (badCount("LIST_ZONE_TABLE", count))
        return std::nullopt;
    std::vector<TableEntry> fits;
    for (std::int32_t i = 0; i < count; ++i) {
        TableEntry table;
        // The cast keeps ids above 32767 positive: a short read as -1 becomes 65535.
        table.tableId = quint16(reply.ReadShort());
        table.tableName = reply.ReadString();
        table.tableType = reply.ReadByte();
        const int rowLevel = reply.ReadByte();
        table.slotCount = reply.ReadByte();
        table.hasPlayerFlag = reply.ReadByte() == 1;
        const int skip = reply.ReadByte();
        if (Utils::LogOn())
            Utils::Log(QString::number(i) + QStringLiteral("|tableName = ") + table.tableName + QStringLiteral("|slotCOunt = ")
                           + QString::number(table.slotCount) + QStringLiteral("|betAmtId = ")
                           + QString::number(rowLevel),
                       QStringLiteral("yellow"));
        // Tested only after the whole row has been read, so a dropped row leaves the packet at the
        // start of the next. With a capacity of 4, a table with 3 players is kept and one with 4
        // is full. The range tests on rowLevel also protect the amounts lookup below.
        if (skip == 1 || table.slotCount < 0 || table.slotCount >= capacity || rowLevel != level || rowLevel < 0
            || size_t(rowLevel) >= amounts.size())
            continue;
        table.betAmount = amounts[size_t(rowLevel)];
        if (Utils::LogOn())
            Utils::Log(QStringLiteral("tableType = ") + QString::number(table.tableType) + QStringLiteral("|slotCOunt = ")
                           + QString::number(table.slotCount),
                       QStringLiteral("yellow"));
        fits.push_back(table);
    }
    return fits;
}

std::optional<std::int32_t> readTableMaxBet(protocol::InPacket& reply)
{
    reply.ReadAsciiString();
    const int players = reply.ReadByte();
    if (badCount("GET_TABLE_DATA players", players))
        return std::nullopt;
    // Nothing about the players is kept, but all eight fields of each must be consumed, or the
    // attribute count would be read from the middle of a player.
    for (int i = 0; i < players; ++i) {
        reply.ReadLong();
        reply.ReadAsciiString();
        reply.ReadAsciiString();
        reply.ReadShort();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadLong();
        reply.ReadByte();
    }
    std::int32_t maxBet = 0;
    const int attributes = reply.ReadByte();
    if (badCount("GET_TABLE_DATA attributes", attributes))
        return std::nullopt;
    for (int i = 0; i < attributes; ++i) {
        const QString name = reply.ReadAsciiString();
        const QString value = reply.ReadString();
        if (Utils::LogOn())
            Utils::Log(QStringLiteral("ATT NAME = ") + name + QStringLiteral("|value = ") + value, QStringLiteral("yellow"));
        // "500" gives 500, while "abc", "-5" or a number too large for int gives 0. If the
        // attribute comes twice, the last one decides.
        if (name == u"maxBet") {
            bool ok = false;
            const int parsed = value.toInt(&ok);
            maxBet = ok && parsed >= 0 ? parsed : 0;
        }
    }
    reply.ReadByte();
    reply.ReadByte();
    return maxBet;
}

} // namespace lobby::tablelist
