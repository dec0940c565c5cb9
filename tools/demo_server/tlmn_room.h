#pragma once

// A Tiến lên table of the demo server's own: one connection's player and one to three bots,
// match after match, at the pace of the settings. Lives on the server thread.

#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table_frames.h"
#include "tools/demo_server/tlmn_match.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class QTimer;

namespace testsupport {
class ScriptedServer;
}

namespace demo {

// The server states the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kStateTurn = 2;    // the player's turn: play, pass, unselect
inline constexpr int kStateWaiting = 3; // another seat's turn

struct RoomSeat {
    int slot = 0;
    QByteArray name;
    qint64 userId = 0;
    QByteArray avatar;
    bool bot = true;
};

class TlmnRoom
{
public:
    TlmnRoom(testsupport::ScriptedServer& server, quint64 clientId, const Visitor& visitor, qint64 bet,
             const TableSettings& settings, quint32 seed, Ledger& ledger);
    ~TlmnRoom();
    TlmnRoom(const TlmnRoom&) = delete;
    TlmnRoom& operator=(const TlmnRoom&) = delete;

    // The reply to "GET_TABLE_DATA_EX" as things stand.
    frames::TableSnapshot snapshot() const;
    // Starts the first match's count-down, once; call after the snapshot has gone out.
    void begin();

    // "FIRE_CARD" and "PASS_TURN": each sends its reply (refused with the reason the player
    // sees) and then whatever the play sets off.
    void fire(const QByteArray& body);
    void pass();

    // "ENTER_PARENT_PLACE" is refused while the player is in a running match they have acted in.
    bool mayLeave() const;

    int mySlot() const { return m_mySlot; }
    qint64 bet() const { return m_bet; }
    const std::vector<RoomSeat>& seats() const { return m_seats; }
    bool playing() const;
    int matchesPlayed() const { return m_matchesPlayed; }

private:
    struct PaceTimes {
        int countdownSeconds;
        int turnSeconds;
        int thinkMs;
        int pauseMs;
        bool clocked; // the player's turn runs out
    };
    static PaceTimes timesOf(Pace pace);

    void send(const QByteArray& frame) const;
    void reply(quint16 code, const std::optional<std::string>& error) const;
    // Runs `step` after `ms` (at once when the pace is instant), replacing any step waiting.
    void after(int ms, std::function<void()> step);

    void countdown();
    void startMatch();
    void beginTurn();
    void botTurn();
    void playerTimedOut();
    void afterPlay(int slot, const tlmn::Outcome& outcome);
    void afterPass(int slot, const tlmn::Outcome& outcome);
    void endMatch();
    frames::Board board() const;
    frames::SeatEntry seatEntry(const RoomSeat& seat) const;
    const RoomSeat* seatAt(int slot) const;

    testsupport::ScriptedServer& m_server;
    const quint64 m_clientId;
    const qint64 m_bet;
    const TableSettings m_settings;
    const PaceTimes m_times;
    Ledger& m_ledger;
    std::mt19937 m_random;
    std::vector<RoomSeat> m_seats;
    int m_mySlot = 0;
    int m_ownerSlot = 0;
    std::unique_ptr<tlmn::Match> m_match;
    bool m_playerActed = false;
    int m_lastWinner = -1;
    int m_matchesPlayed = 0;
    bool m_begun = false;
    std::unique_ptr<QTimer> m_timer;
    std::function<void()> m_next;
};

} // namespace demo
