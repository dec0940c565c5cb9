#pragma once

// A Tiến lên table of the demo server's own: one connection's player and one to three bots,
// match after match, at the pace of the settings. Lives on the server thread.

#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/tlmn/tlmn_match.h"

#include <QByteArray>

#include <memory>

namespace demo {

// The server states the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kStateTurn = 2;    // the player's turn: play, pass, unselect
inline constexpr int kStateWaiting = 3; // another seat's turn

class TlmnRoom : public TableRoom
{
public:
    explicit TlmnRoom(const RoomSetup& setup);
    ~TlmnRoom() override;

    frames::TableSnapshot snapshot() const;
    QByteArray tableData() const override;

    // "FIRE_CARD" and "PASS_TURN": each sends its reply (refused with the reason the player
    // sees) and then whatever the play sets off.
    void fire(const QByteArray& body);
    void pass();
    // "SORT_CARD": the reply, then the player's hand lowest first in "SET_CARDS".
    void sort();

    // Refused while the player is in a running match they have acted in.
    bool mayLeave() const override;

    bool playing() const;
    int matchesPlayed() const { return m_matchesPlayed; }

private:
    using PaceTimes = TurnPaceTimes;
    static PaceTimes timesOf(Pace pace);

    void onBegin() override { countdown(); }
    bool boardReading() const { return settings().tlmnReading == TlmnReading::Board; }
    void countdown();
    void startMatch();
    void beginTurn();
    void botTurn();
    void playerTimedOut();
    void afterPlay(int slot, const tlmn::Outcome& outcome);
    void afterPass(int slot, const tlmn::Outcome& outcome);
    void endMatch();
    frames::Board board() const;

    const PaceTimes m_times;
    std::unique_ptr<tlmn::Match> m_match;
    bool m_playerActed = false;
    int m_lastWinner = -1;
    int m_matchesPlayed = 0;
};

} // namespace demo
