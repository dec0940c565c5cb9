#pragma once

// The shared table commands read into values. Each reader reads its whole block and throws
// ProtocolError for a cut-short one; a handler reads everything with readWhole() first and
// changes the table only when the read went through, so a bad frame changes nothing.
//
//   const auto turn = readWhole("SET_TURN", frame, &SetTurn::read);
//   if (!turn) return;
#include "games/table/games_log.h"
#include "core/protocol/protocol_error.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol {
class InPacket;
}

namespace games::table {

// One player at a table: the snapshot's seat entry and "SLOT_IN_TABLE_CHANGED" carry these
// eleven fields, each in its own order.
struct SeatRecord {
    int slotId = -1;
    std::int64_t userId = 0;
    QString nick;
    int extraShort = 0;
    QString avatar;
    bool extraFlag = false;
    std::int64_t balance = 0;
    std::int64_t manBalance = 0;
    std::int64_t extraAmount = 0;
    int extraByte = 0;
    bool isOwner = false;

    // The snapshot's order: slot, user id, nick, short, avatar, flag, balance, man, amount, byte, owner.
    static SeatRecord read(protocol::InPacket& frame);
    // "SLOT_IN_TABLE_CHANGED"'s order: nick, slot, balance, amount, byte, short, avatar, flag,
    // owner, user id, man. An empty nick: the slot became free.
    static SeatRecord readChange(protocol::InPacket& frame);
};

// Whose turn it is: "SET_TURN", and the tail of the snapshot. Slot -2 is the start count-down.
struct SetTurn {
    static constexpr int kCountdownSlot = -2;
    int slotId = -1;
    int seconds = 0;
    int elapsed = 0;

    static SetTurn read(protocol::InPacket& frame);
    // The reading where the count-down (slot -2) carries no seconds gone: two fields for it,
    // three for any other slot.
    static SetTurn readShortCountdown(protocol::InPacket& frame);
};

// The table snapshot: the own slot (-1 watching), whether a match runs, the players, the
// turn and the state entered.
struct TableBlock {
    int mySlot = -1;
    bool playing = false;
    std::vector<SeatRecord> seats; // as received, negative slots included
    SetTurn turn;
    int stateId = -1;

    static TableBlock read(protocol::InPacket& frame);
};

// The per-slot values of the full state and of "START_MATCH" that the card tables skip.
void skipSlotValues(protocol::InPacket& frame);

// "GAMEOVER": each slot's grade (or pulse flag) and its money, won when positive.
struct GameOverEntry {
    int slotId = -1;
    int grade = 0;
    std::int64_t money = 0;
};
struct GameOver {
    std::vector<GameOverEntry> entries;
    static GameOver read(protocol::InPacket& frame);
};
// The reading of "GAMEOVER" that ends with a text; the middle byte is what the table makes of
// it (a grade, a placing, a ranking or a pulse flag).
struct GameOverWithNote {
    GameOver over;
    QString note;
    static GameOverWithNote read(protocol::InPacket& frame);
};

// "SET_PLAYER_ATTR": an attribute of a slot's player, named by its icon ("done", "freeze", a
// point key...), with a text and an action code; what they mean is the table's.
struct PlayerAttr {
    int slotId = -1;
    QString icon;
    QString content;
    int action = 0;
    static PlayerAttr read(protocol::InPacket& frame);
};

// "ENTER_STATE": the id of the state entered.
struct EnterState {
    int stateId = -1;
    static EnterState read(protocol::InPacket& frame);
};

// "KICK_PLAYER": status 2 the player is put out, -1 a message to show.
struct KickPlayer {
    static constexpr int kPutOut = 2;
    static constexpr int kMessage = -1;
    int status = 0;
    QString content;
    static KickPlayer read(protocol::InPacket& frame);
};

// "OWNER_CHANGED": the new owner's slot.
struct OwnerChanged {
    int slotId = -1;
    static OwnerChanged read(protocol::InPacket& frame);
};

// Runs `read` on the frame; nothing (logged) when the frame is cut short or malformed.
template <class Read>
auto readWhole(const char* command, protocol::InPacket& frame, Read read) -> std::optional<decltype(read(frame))>
{
    try {
        return read(frame);
    } catch (const protocol::ProtocolError& error) {
        qCWarning(lcGames) << "table:" << command << "unreadable, ignored:" << error.what();
        return std::nullopt;
    }
}

} // namespace games::table
