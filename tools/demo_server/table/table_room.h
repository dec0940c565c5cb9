#pragma once

// What every table room of the demo server shares: the connection it serves, its seats (the
// player and the bots), the bet, the ledger, a seeded random source and one pending step run at
// the room's pace. A game's room derives from it and adds its match. Lives on the server thread.

#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/room_timer.h"
#include "tools/demo_server/table/table_frames.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testsupport {
class ScriptedServer;
}

namespace demo {

struct RoomSeat {
    int slot = 0;
    QByteArray name;
    qint64 userId = 0;
    QByteArray avatar;
    qint64 manBalance = 0; // the second balance, which no table moves
    bool bot = true;
};

// What a room is opened with.
struct RoomSetup {
    testsupport::ScriptedServer& server;
    quint64 clientId;
    Visitor visitor;
    qint64 bet;
    TableSettings settings; // its bots already set to the seats a created table asked for
    quint32 seed;
    Ledger& ledger;
};

// The times of a room whose players take turns, at one pace.
struct TurnPaceTimes {
    int countdownSeconds;
    int turnSeconds;
    int thinkMs;
    int pauseMs;
    bool clocked; // the player's turn runs out
};

// A room's times at `pace`: one record each for the normal and fast paces and the instant one.
template <class Times>
Times timesAt(Pace pace, const Times& normal, const Times& fast, const Times& instant)
{
    switch (pace) {
    case Pace::Normal:
        return normal;
    case Pace::Fast:
        return fast;
    case Pace::Instant:
        break;
    }
    return instant;
}

class TableRoom
{
public:
    // The room seats the player and settings.bots bots (kept within 1..maxBots) at slots
    // 0..bots, the player at a slot drawn from the room's random source.
    TableRoom(const RoomSetup& setup, int maxBots);
    virtual ~TableRoom();
    TableRoom(const TableRoom&) = delete;
    TableRoom& operator=(const TableRoom&) = delete;

    // The body of the reply to "GET_TABLE_DATA_EX" as things stand.
    virtual QByteArray tableData() const = 0;
    // Starts the room's first match (or its count-down), once; called after the snapshot went out.
    void begin();
    // "ENTER_PARENT_PLACE" is refused while this is false.
    virtual bool mayLeave() const = 0;

    int mySlot() const { return m_mySlot; }
    int ownerSlot() const { return m_ownerSlot; }
    qint64 bet() const { return m_bet; }
    const std::vector<RoomSeat>& seats() const { return m_seats; }
    const TableSettings& settings() const { return m_settings; }

    // What a player says at the table ("BROADCAST") goes to everyone seated who reads: the
    // room's one connection, the bots reading nothing.
    void relayToTable(const QByteArray& frame) const { send(frame); }

protected:
    virtual void onBegin() = 0;

    void send(const QByteArray& frame) const;
    // The reply to one of the player's requests: success, or refused with the reason they see.
    void reply(quint16 code, const std::optional<std::string>& error) const;
    // Runs `step` after `ms` (at once when the pace is instant), replacing any step waiting.
    void after(int ms, std::function<void()> step);
    void cancelStep();
    // Whether a match may follow the `played` ones: not once the room has played its matches,
    // nor while the player cannot cover the bet (told so, and left seated); `betFree` (a
    // banker's seat) needs no bet.
    bool mayPlayAnother(int played, bool betFree = false) const;
    // The start count-down of `seconds` (sent only when there are some), then `start`.
    void countdownThen(int seconds, std::function<void()> start,
                       QByteArray (*turnFrame)(const frames::SetTurn&) = frames::setTurnFrame);
    bool instant() const { return m_settings.pace == Pace::Instant; }

    const RoomSeat* seatAt(int slot) const;
    const RoomSeat* me() const { return seatAt(m_mySlot); }
    // The seat as the shared seat record writes it, with its balance from the ledger.
    frames::SeatEntry seatEntry(const RoomSeat& seat) const;
    qint64 balanceOf(const RoomSeat& seat) const;
    // Moves `delta` chips to or from the seat at `slot` in the ledger; nothing for an empty slot.
    void addChips(int slot, qint64 delta);
    // Every seat's balance as the ledger holds it ("BALANCE_CHANGED", the player's own as -1).
    void sendBalances() const;
    // A snapshot holding the player's slot, whether a match is on and every seat; the game adds
    // its states, turn and board.
    frames::TableSnapshot seatedSnapshot(bool playing) const;
    void setOwnerSlot(int slot) { m_ownerSlot = slot; }

    Ledger& ledger() const { return m_ledger; }
    std::mt19937& random() { return m_random; }
    // A bot's thinking time at this pace, around `ms`: 0.7 to 1.3 of it.
    int thinkTime(int ms);

private:
    testsupport::ScriptedServer& m_server;
    const quint64 m_clientId;
    const qint64 m_bet;
    const TableSettings m_settings;
    Ledger& m_ledger;
    std::mt19937 m_random;
    std::vector<RoomSeat> m_seats;
    int m_mySlot = 0;
    int m_ownerSlot = 0;
    bool m_begun = false;
    RoomTimer m_timer;
};

} // namespace demo
