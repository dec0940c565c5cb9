#pragma once

// A Xóc đĩa table of the demo server's own: one connection's player and six bots filling the
// seven seats, a bot the banker. Round after round at the settings' pace: the start count-down,
// "START_MATCH" with the board, the shake, the bets' time, the banker's balancing of the
// gates and the result into the history. Now and then (from the room's seed) a bot is put out
// and another sits down, and the bank passes to another bot. Lives on the server thread.

#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"

#include <set>
#include <vector>

namespace demo {

// The server states the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kXocDiaStateShake = 2;
inline constexpr int kXocDiaStateBet = 3;
inline constexpr int kXocDiaStateSellGate = 4;
inline constexpr int kXocDiaStateBuyGate = 5;

class XocDiaRoom : public TableRoom
{
public:
    static constexpr int kMaxBots = 6;
    static constexpr std::size_t kKeptResults = 20;

    explicit XocDiaRoom(const RoomSetup& setup);
    ~XocDiaRoom() override;

    QByteArray tableData() const override;
    bool mayLeave() const override;

    bool playing() const { return m_state != 0; }
    int state() const { return m_state; }
    int matchesPlayed() const { return m_matchesPlayed; }
    const std::vector<int>& results() const { return m_results; }
    const std::set<int>& away() const { return m_away; }

protected:
    void onBegin() override;

private:
    struct PaceTimes {
        int countdownSeconds;
        int shakeMs;
        int betSeconds;
        int sellSeconds;
        int pauseMs;
    };
    static PaceTimes timesOf(Pace pace);

    void countdown();
    void startMatch();
    void openBets();
    void balanceGates();
    void endMatch();
    // What happens round the table between two rounds.
    void betweenRounds();
    void enter(int state);
    xocdia::Board board() const;

    const PaceTimes m_times;
    int m_state = 0;
    int m_matchesPlayed = 0;
    std::vector<int> m_results;
    std::set<int> m_away; // bots put out, until they sit down again
};

} // namespace demo
