#pragma once
// The demo's Tài xỉu round: one round for everyone who entered, run without pause while
// someone follows it: prepare, bets (the players' against their wallets, the bots' growing
// the pots), the balancing of the gates with its refunds, the seeded dice, the payout into the
// wallets and the end of the round, each pushed as it comes. Lives on the server thread.
#include "tools/demo_server/demo_world.h"
#include "tools/demo_server/table/room_timer.h"
#include "tools/demo_server/taixiu/taixiu_book.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <random>
#include <set>

namespace testsupport {
class ScriptedServer;
}

namespace demo {

class Wallet;

class TaiXiuClock {
public:
    enum class Phase { Prepare, Bet, SellGate, ShowResult };
    // Each phase's seconds, and how long a second lasts at the pace.
    struct Times {
        int prepare;
        int bet;
        int sellGate;
        int result;
        int secondMs;
    };
    static Times timesAt(Pace pace, int secondMs = 0);

    // Refusals of a bet, as the player reads them (the client words "NotEnoughAmount" itself).
    static inline const QString kNotBetting = QStringLiteral("Chưa đến lúc đặt cửa, xin chờ phiên sau.");
    static inline const QString kNoSuchGate = QStringLiteral("Cửa đặt không hợp lệ.");
    static inline const QString kNoAmount = QStringLiteral("Số tiền đặt không hợp lệ.");
    static inline const QString kNotEnough = QStringLiteral("NotEnoughAmount");

    TaiXiuClock(testsupport::ScriptedServer& server, TableSettings settings, std::shared_ptr<Wallet> wallet);
    ~TaiXiuClock();

    // The entry reply's fields (after the status byte); the connection follows from now on.
    QByteArray enter(quint64 clientId);
    void leave(quint64 clientId);
    // The connection is gone: it follows no more, and its bets of the round come back to it.
    void forget(quint64 clientId);
    // "TAIXIU.BET": taken from the wallet onto the gate, or the reason it is refused.
    std::optional<QString> bet(quint64 clientId, qint64 amount, int gate);

    int session() const { return m_session; }
    int followers() const { return int(m_followers.size()); }
    Phase phase() const { return m_phase; }

private:
    void tick();
    void begin(Phase phase);
    void botsBet();
    void balanceGates();
    void endRound();
    void pushPots() const;
    void push(const char* command, const QByteArray& fields) const;
    void pushTo(quint64 clientId, const char* command, const QByteArray& fields) const;
    static const char* phaseName(Phase phase);

    testsupport::ScriptedServer& m_server;
    Times m_times;
    std::shared_ptr<Wallet> m_wallet;
    std::mt19937 m_random;
    RoomTimer m_timer;
    std::set<quint64> m_followers;
    Phase m_phase = Phase::Prepare;
    int m_secondsLeft = 0;
    int m_session = 1;
    int m_gate = 0; // the round's result, once thrown
    TaiXiuBook m_book;
    QList<int> m_recent;
};

} // namespace demo
