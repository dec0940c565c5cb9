/*
 * Turns the wait room's server frames into plain structs. Every public reader runs its steps
 * inside whole, which turns a frame that ends early into an empty result, so a half-filled struct
 * never reaches the caller. Fields are read strictly in wire order, and values nobody needs are
 * still read, because each read moves the packet on to the next field. Table rows and rule pairs
 * have helpers of their own, since more than one command carries them.
 */
#include "games/boards/common/wait_room_frames.h"

#include "core/protocol/in_packet.h"
#include "core/protocol/protocol_error.h"
#include "games/table/games_log.h"

#include <functional>

namespace games::boards {

namespace {

// Runs a whole read; a frame cut short is logged under the command's name and gives nothing.
template <class T>
std::optional<T> whole(const char* command, const std::function<std::optional<T>()>& read)
{
    // Only ProtocolError is caught; other exceptions pass through. Callers must name T themselves,
    // because it can't be deduced from a lambda.
    try {
        return read();
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcGames) << "wait room:" << command << "cut short:" << error.what();
        return std::nullopt;
    }
}

// Returns true when the frame must be refused. Without this check a count of -1 would skip the
// loop and pass for an empty list; a count of 0 is valid and does give an empty list.
bool badCount(const char* command, int count)
{
    if (count >= 0)
        return false;
    qCWarning(lcGames) << "wait room:" << command << "with a negative count" << count;
    return true;
}

// Table ids and counts are unsigned on the wire, as in every zone list.
int unsignedShort(protocol::InPacket& in)
{
    // The cast undoes the sign: a short read as -25536 becomes 40000.
    return quint16(in.ReadShort());
}

// Leaves isFull false, as only readTableChange has a further byte for it. The flags are true for
// exactly 1; another value counts as false.
TableRow readRow(protocol::InPacket& in)
{
    TableRow row;
    row.tableId = unsignedShort(in);
    row.name = in.ReadString();
    in.ReadByte(); // the table's type
    row.betAmtId = in.ReadByte();
    row.slotCount = in.ReadByte();
    row.waiting = in.ReadByte() == 1;
    row.locked = in.ReadByte() == 1;
    return row;
}

// Must be called inside whole, which catches the error of a frame that ends among the pairs. A
// refused count has been logged by the time this returns nothing, so callers just pass the empty
// result on.
std::optional<TableRules> readRulePairs(protocol::InPacket& in, const char* command)
{
    const int count = in.ReadByte();
    if (badCount(command, count))
        return std::nullopt;
    TableRules rules;
    for (int i = 0; i < count; ++i) {
        // The key is read in a statement of its own because the order in which function arguments
        // are evaluated is not fixed; with both reads in one call, the value could be taken first.
        QString key = in.ReadAsciiString();
        rules.emplace_back(std::move(key), in.ReadString());
    }
    return rules;
}

} // namespace

std::optional<std::vector<RoomRow>> readRooms(protocol::InPacket& reply)
{
    return whole<std::vector<RoomRow>>("LIST_ZONE_ROOM", [&]() -> std::optional<std::vector<RoomRow>> {
        const int count = reply.ReadByte();
        if (badCount("LIST_ZONE_ROOM", count))
            return std::nullopt;
        std::vector<RoomRow> rooms;
        for (int i = 0; i < count; ++i) {
            RoomRow room;
            // Read and dropped, like the short between the two counts; without these reads the
            // later fields would start at the wrong byte.
            reply.ReadByte();
            room.name = reply.ReadString();
            room.players = unsignedShort(reply);
            reply.ReadShort();
            room.tables = unsignedShort(reply);
            rooms.push_back(std::move(room));
        }
        return rooms;
    });
}

std::optional<std::vector<std::int32_t>> readBetAmounts(protocol::InPacket& reply)
{
    return whole<std::vector<std::int32_t>>("LIST_BET_AMT", [&]() -> std::optional<std::vector<std::int32_t>> {
        const int count = reply.ReadByte();
        if (badCount("LIST_BET_AMT", count))
            return std::nullopt;
        std::vector<std::int32_t> amounts;
        // The order of the amounts matters, since betAmountAt uses the bet id as an index into it.
        for (int i = 0; i < count; ++i)
            amounts.push_back(reply.ReadInt());
        return amounts;
    });
}

std::optional<std::vector<TableRow>> readTables(protocol::InPacket& reply)
{
    return whole<std::vector<TableRow>>("LIST_ZONE_TABLE", [&]() -> std::optional<std::vector<TableRow>> {
        // This count is a full int, where the other lists here use a byte. If it promises more
        // rows than the frame holds, the read throws and the rows read so far are dropped.
        const std::int32_t count = reply.ReadInt();
        if (badCount("LIST_ZONE_TABLE", count))
            return std::nullopt;
        std::vector<TableRow> tables;
        for (std::int32_t i = 0; i < count; ++i)
            tables.push_back(readRow(reply));
        return tables;
    });
}

std::optional<TableRow> readTableChange(protocol::InPacket& push)
{
    return whole<TableRow>("TABLE_IN_ROOM_CHANGED", [&]() -> std::optional<TableRow> {
        TableRow row = readRow(push);
        row.isFull = push.ReadByte() == 1;
        return row;
    });
}

std::optional<TableData> readTableData(protocol::InPacket& reply)
{
    return whole<TableData>("GET_TABLE_DATA", [&]() -> std::optional<TableData> {
        // The leading string is not used, but the player count comes after it.
        reply.ReadAsciiString();
        const int count = reply.ReadByte();
        if (badCount("GET_TABLE_DATA", count))
            return std::nullopt;
        TableData data;
        for (int i = 0; i < count; ++i) {
            SeatedPlayer player;
            player.id = reply.ReadLong();
            player.name = reply.ReadAsciiString();
            player.avatarText = reply.ReadAsciiString();
            player.avatarNumber = reply.ReadShort();
            player.chips = reply.ReadLong();
            // Two longs and a byte close each player's record and have to be consumed before the
            // next player begins.
            reply.ReadLong();
            reply.ReadLong();
            reply.ReadByte();
            data.players.push_back(std::move(player));
        }
        // The rules follow the last player. If they are refused, the players already read are
        // dropped with them.
        std::optional<TableRules> rules = readRulePairs(reply, "GET_TABLE_DATA");
        if (!rules)
            return std::nullopt;
        data.rules = std::move(*rules);
        reply.ReadByte();
        data.betAmtId = reply.ReadByte();
        return data;
    });
}

// There is no count to check, so only a frame cut short makes this return nothing.
std::optional<Invitation> readInvitation(protocol::InPacket& push)
{
    return whole<Invitation>("INVITE", [&]() -> std::optional<Invitation> {
        Invitation invitation;
        invitation.inviter = push.ReadAsciiString();
        push.ReadByte();
        invitation.tableId = unsignedShort(push);
        invitation.password = push.ReadString();
        push.ReadByte();
        invitation.betAmtId = push.ReadByte();
        return invitation;
    });
}

std::optional<QuickPick> readQuickPick(protocol::InPacket& reply)
{
    return whole<QuickPick>("QUICK_PLAY", [&]() -> std::optional<QuickPick> {
        QuickPick pick;
        pick.placePath = reply.ReadAsciiString();
        reply.ReadString();
        std::optional<TableRules> rules = readRulePairs(reply, "QUICK_PLAY");
        if (!rules)
            return std::nullopt;
        pick.rules = std::move(*rules);
        reply.ReadByte();
        pick.betAmtId = reply.ReadByte();
        return pick;
    });
}

std::optional<int> readCreatedTable(protocol::InPacket& reply)
{
    return whole<int>("CREATE_RULE", [&]() -> std::optional<int> {
        const QString id = reply.ReadAsciiString();
        bool ok = false;
        // The id arrives as text: "12" gives 12, while "abc" or an empty string fails to convert.
        // "-3" converts but is refused by the sign check, and 0 is accepted.
        const int tableId = id.toInt(&ok);
        if (!ok || tableId < 0) {
            qCWarning(lcGames) << "wait room: CREATE_RULE gave no table id:" << id;
            return std::nullopt;
        }
        return tableId;
    });
}

} // namespace games::boards
