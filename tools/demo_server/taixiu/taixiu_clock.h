#pragma once
// The demo's Tài xỉu round: one round for everyone who entered, run without pause while
// someone follows it: prepare, bets (the bots' growing the pots), the selling of the gates, the
// seeded dice and the end of the round, each pushed to the followers as it comes. Lives on the
// server thread.
#include "tools/demo_server/demo_world.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <random>
#include <set>

class QTimer;

namespace testsupport {
class ScriptedServer;
}

namespace demo {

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
    static Times timesAt(Pace pace);

    TaiXiuClock(testsupport::ScriptedServer& server, TableSettings settings);
    ~TaiXiuClock();

    // The entry reply's fields (after the status byte); the connection follows from now on.
    QByteArray enter(quint64 clientId);
    void leave(quint64 clientId);
    int session() const { return m_session; }
    int followers() const { return int(m_followers.size()); }

private:
    void tick();
    void begin(Phase phase);
    void botsBet();
    void push(const char* command, const QByteArray& fields) const;
    static const char* phaseName(Phase phase);

    testsupport::ScriptedServer& m_server;
    Times m_times;
    std::mt19937 m_random;
    std::unique_ptr<QTimer> m_timer;
    std::set<quint64> m_followers;
    Phase m_phase = Phase::Prepare;
    int m_secondsLeft = 0;
    int m_session = 1;
    qint32 m_bettors[2] = {0, 0};
    qint64 m_pots[2] = {0, 0};
    QList<int> m_recent;
};

} // namespace demo
