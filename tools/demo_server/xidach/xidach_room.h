#pragma once

// A Xì dách table of the demo server's own: one connection's player and one to five bots, the
// owner dealing (a bot, or the player when the settings say so), match after match at the
// settings' pace. Lives on the server thread.

#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/xidach/xidach_frames.h"
#include "tools/demo_server/xidach/xidach_match.h"

#include <QElapsedTimer>

#include <memory>

namespace demo {

// The server states the table declares; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kXiDachStateBet = 2;     // the players bet against the dealer
inline constexpr int kXiDachStatePrepare = 3; // hits and stays: the players', then the dealer's

class XiDachRoom : public TableRoom
{
public:
    static constexpr int kMaxBots = 5;

    explicit XiDachRoom(const RoomSetup& setup);
    ~XiDachRoom() override;

    QByteArray tableData() const override;
    bool mayLeave() const override;

    // The player's requests: each sends its reply (refused with the reason they see), then what
    // it sets off.
    void placeBet(const QByteArray& body);
    void hit();
    void stay();

    bool playing() const;
    int matchesPlayed() const { return m_matchesPlayed; }
    const xidach::Match* match() const { return m_match.get(); }

protected:
    void onBegin() override;

private:
    struct PaceTimes {
        int countdownSeconds;
        int betSeconds;
        int turnSeconds;
        int thinkMs;
        int pauseMs;
        bool clocked; // the player's bet and turn run out
    };
    static PaceTimes timesOf(Pace pace);

    void countdown();
    void startMatch();
    void betsClosed();
    void playersStep();
    void dealerTurn();
    void dealerStep();
    void endMatch();
    // A card taken by `slot`: its face to the player only when it is theirs.
    void sendTaken(int slot, const xidach::Outcome& taken);
    void sendPoints(int slot);
    void sendDone(int slot);
    int shown(int slot, int card) const;
    std::vector<int> shownHand(int slot) const;
    xidach::Board board() const;
    bool playerBets() const;

    const PaceTimes m_times;
    std::unique_ptr<xidach::Match> m_match;
    int m_matchesPlayed = 0;
    QElapsedTimer m_turnStarted;
};

} // namespace demo
