#pragma once

#include "games/boards/common/chess_table_rules.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::boards {

// The wait room's readers. Each reads its frame whole before anyone uses it: a frame cut short
// or with a negative count is logged and gives nothing, so the screen stays as it was.

// A room of "LIST_ZONE_ROOM".
struct RoomRow {
    QString name;
    int players = 0;
    int tables = 0;
};
std::optional<std::vector<RoomRow>> readRooms(protocol::InPacket& reply);

// "LIST_BET_AMT": the amounts by bet id.
std::optional<std::vector<std::int32_t>> readBetAmounts(protocol::InPacket& reply);

// A table of "LIST_ZONE_TABLE" or of "TABLE_IN_ROOM_CHANGED" (which adds isFull).
struct TableRow {
    int tableId = 0;
    QString name;
    int betAmtId = 0;
    int slotCount = 0;
    bool waiting = false;
    bool locked = false;
    bool isFull = false;
};
std::optional<std::vector<TableRow>> readTables(protocol::InPacket& reply);
std::optional<TableRow> readTableChange(protocol::InPacket& push);

// "GET_TABLE_DATA": who sits at the table, its rules and its bet id.
struct SeatedPlayer {
    std::int64_t id = 0;
    QString name;
    QString avatarText;
    int avatarNumber = 0;
    std::int64_t chips = 0;
};
struct TableData {
    std::vector<SeatedPlayer> players;
    TableRules rules;
    int betAmtId = 0;
};
std::optional<TableData> readTableData(protocol::InPacket& reply);

// An invitation pushed to the wait room ("INVITE").
struct Invitation {
    QString inviter;
    int tableId = 0;
    QString password;
    int betAmtId = 0;
};
std::optional<Invitation> readInvitation(protocol::InPacket& push);

// "QUICK_PLAY": the table the server picked, with its rules and bet id.
struct QuickPick {
    QString placePath;
    TableRules rules;
    int betAmtId = 0;
};
std::optional<QuickPick> readQuickPick(protocol::InPacket& reply);

// "CREATE_RULE": the new table's id; none for a reply cut short or an id that is no number.
std::optional<int> readCreatedTable(protocol::InPacket& reply);

} // namespace games::boards
