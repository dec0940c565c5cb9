#pragma once

// A Xì tố or Poker table of the demo server's own: one connection's player and bots, hand after
// hand at the pace of the settings: antes or blinds, betting rounds (the bots bet by the
// strength of their hands), the next cards after each round, the showdown, the pots divided and
// the ledger settled. Lives on the server thread.

#include "tools/demo_server/table/table_room.h"
#include "tools/demo_server/xito_poker/xito_poker_frames.h"
#include "tools/demo_server/xito_poker/xito_poker_match.h"

#include <QByteArray>

#include <memory>

namespace demo {

// The server states both tables declare; 0 "waitStart" and 1 "viewTable" are the client's own.
inline constexpr int kPokerCheckTurn = 2;
inline constexpr int kPokerCallTurn = 3;
inline constexpr int kPokerLimitedTurn = 4;
inline constexpr int kPokerLastTurn = 5;
inline constexpr int kPokerWaitTurn = 6; // another seat's turn, or none of the player's

class XiToPokerRoom : public TableRoom
{
public:
    XiToPokerRoom(const RoomSetup& setup, xitopoker::Variant variant);
    ~XiToPokerRoom() override;

    xitopoker::Variant variant() const { return m_variant; }
    QByteArray tableData() const override;
    bool mayLeave() const override { return !playing(); }
    bool playing() const;
    int handsPlayed() const { return m_handsPlayed; }
    const xitopoker::Match* match() const { return m_match.get(); }
    static int stateOf(xitopoker::TurnKind kind);

    // The player's requests; each gets its reply (refused with the reason they see) before the
    // table hears what it did.
    void fold();
    void check();
    void call();
    void raise(const QByteArray& body);
    // Xì tố's all in at the last turn; refused anywhere else.
    void open();

private:
    using PaceTimes = TurnPaceTimes;
    static PaceTimes timesOf(Pace pace);

    void onBegin() override { countdown(); }
    void countdown();
    void startHand();
    void beginTurn();
    void botTurn();
    void playerTimedOut();
    void playerAct(const char* command, xitopoker::Act act, std::int64_t raiseBy);
    // Tells the table what the act did and goes on; false for a refused act.
    bool apply(int slot, xitopoker::Act act, std::int64_t raiseBy);
    void nextStreet();
    void endHand();
    xitopoker::BoardBlock board() const;

    const xitopoker::Variant m_variant;
    const PaceTimes m_times;
    std::unique_ptr<xitopoker::Match> m_match;
    int m_dealer = -1;
    int m_handsPlayed = 0;
};

} // namespace demo
