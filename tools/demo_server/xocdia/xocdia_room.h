#pragma once

// A Xóc đĩa table of the demo server's own: one connection's player and six bots filling the
// seven seats, a bot the banker. Round after round at the settings' pace: the start count-down,
// "START_MATCH" with the board, the shake, the bets' time (the bots bet, one of them offers the
// player a side bet every other round), the banker's balancing of the gates (every other round
// a sale of the heavier main gate, which the player or a bot may buy), the coins, the payout on
// the ledger and the result into the history. The player's bets, cancels, purchase and side
// bets are judged against the ledger. Now and then (from the room's seed) a bot is put out and
// another sits down, and the bank passes to another bot. Lives on the server thread.

#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/xocdia/xocdia_frames.h"
#include "tools/demo_server/xocdia/xocdia_round.h"

#include <optional>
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
    // The round being played, while one is.
    const xocdia::Round* round() const { return m_round ? &*m_round : nullptr; }

    // The player's requests, each answered with its reply.
    void placeBet(const QByteArray& body);
    void unbet();
    void sellGate(const QByteArray& body);
    void buyGate(const QByteArray& body);
    void sideBet(const QByteArray& body);

protected:
    void onBegin() override;

private:
    struct PaceTimes {
        int countdownSeconds;
        int shakeMs;
        int betSeconds;
        int sellSeconds;
        int buySeconds;
        int resultMs; // the payout's time, before "GAMEOVER"
        int pauseMs;
    };
    static PaceTimes timesOf(Pace pace);

    void countdown();
    void startMatch();
    void openBets();
    void balanceGates();
    void bankerSells();
    void sell(int gate);
    void botMayBuy();
    void reveal();
    void endMatch();
    void botsBet();
    void botOffersSideBet();
    void notice(int slot, const char* icon, const QByteArray& content) const;
    // At the instant pace: one more of the player's requests; the bets or the purchase close
    // once the settings' count is reached.
    void counted();
    bool waitsForPlayer() const { return instant() && settings().xocdiaInstantRequests > 0; }
    qint64 balanceAt(int slot) const;
    // What happens round the table between two rounds.
    void betweenRounds();
    void enter(int state);
    xocdia::Board board() const;

    const PaceTimes m_times;
    int m_state = 0;
    int m_matchesPlayed = 0;
    std::vector<int> m_results;
    std::set<int> m_away; // bots put out, until they sit down again
    std::optional<xocdia::Round> m_round;
    // A bot's side bet offered to the player, until answered or the round ends.
    std::optional<xocdia::SideBet> m_offer;
    int m_requests = 0; // the player's requests in this state, at the instant pace
};

} // namespace demo
